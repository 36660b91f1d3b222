/*
 * Reads lines, markers and other primitives that carry their points in the record itself, with no
 * reference to a vertex buffer. The kinds that start with a graphic primitive header pass over it
 * first and then use the same point readers as the plain kinds. Kinds of which nothing is kept are
 * still followed to their last byte, so that the cursor ends at the next record.
 */
#include "tessellation/reading/CATRM_CGRDrivers.hxx"

namespace tovan::internal {
namespace {

//! Every graphic primitive starts with this.
void SkipGPHeader(CATRM_CGRRecordCursor& cursor)
{
    cursor.Skip(4);
    const auto blockSize = cursor.Read<std::uint16_t>();
    // The values 0, 1 and 65535 announce no block; 12, for example, means that 12 more bytes
    // follow.
    if (const bool isSize = blockSize > 1 && blockSize < UINT16_MAX; isSize)
        cursor.Skip(blockSize);
}

std::vector<CATCGRSchema_Point> ReadPolyline(CATRM_CGRRecordCursor& cursor)
{
    const std::uint32_t pointCount = cursor.ReadCompact();
    cursor.SkipCompacts(1);
    return cursor.ReadPoints(pointCount);
}

CATCGRSchema_Point ReadMarker(CATRM_CGRRecordCursor& cursor)
{
    cursor.SkipCompacts(2);
    return cursor.ReadPoint();
}

} // namespace

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Line3D& line, CATRM_CGRDriverContext&)
{
    line.myPoints = ReadPolyline(cursor);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Line3DGP& line, CATRM_CGRDriverContext&)
{
    SkipGPHeader(cursor);
    line.myPoints = ReadPolyline(cursor);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Marker3D& marker, CATRM_CGRDriverContext&)
{
    marker.myPoint = ReadMarker(cursor);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Marker3DGP& marker, CATRM_CGRDriverContext&)
{
    SkipGPHeader(cursor);
    marker.myPoint = ReadMarker(cursor);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Fixed3DArrowGP&, CATRM_CGRDriverContext&)
{
    SkipGPHeader(cursor);
    cursor.Skip(24);
    cursor.SkipCompacts(2);
    // The first compact only tells whether there is a block; the size is stored only if there is
    // one.
    if (const bool hasBlock = cursor.ReadCompact() != 0; hasBlock)
        cursor.Skip(cursor.ReadCompact());
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_FixedPlaneGP&, CATRM_CGRDriverContext&)
{
    SkipGPHeader(cursor);
    cursor.Skip(41);
}

void CATRM_SkipCGRBoundingGP3D(CATRM_CGRRecordCursor& cursor)
{
    SkipGPHeader(cursor);
    cursor.Skip(40);
}

CATCGRSchema_CylinderGP3D CATRM_ReadCGRCylinderGP3D(CATRM_CGRRecordCursor& cursor)
{
    CATCGRSchema_CylinderGP3D cylinder;
    CATRM_SkipCGRBoundingGP3D(cursor);
    // The count comes well ahead of the points that it counts, with the parameter and the axis in
    // between.
    const std::uint32_t pointCount = cursor.ReadCompact();
    cylinder.myParameter = cursor.ReadCompact();
    cylinder.myAxis = cursor.ReadPoint();
    cylinder.myCirclePoints = cursor.ReadPoints(pointCount);
    cylinder.myVector2 = cursor.ReadPoint();
    cylinder.myVector3 = cursor.ReadPoint();
    return cylinder;
}

} // namespace tovan::internal

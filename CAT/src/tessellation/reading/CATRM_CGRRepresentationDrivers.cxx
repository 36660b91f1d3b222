/*
 * Reads the representations, which form the inner nodes of the record tree or wrap a few
 * primitives. Bags take their children through shared references, which either bring a new record
 * or name an earlier one. Children of any kind go through the tag lookup, while the untagged
 * reader is called where the kind is fixed. Fields must be taken in stream order, also where the
 * result is dropped.
 */
#include "tessellation/reading/CATRM_CGRDrivers.hxx"

namespace tovan::internal {
namespace {

//! The shared index of a record that is not shared after all.
constexpr std::uint32_t NotShared = 0xFFFFFFFF;

//! The only value of a presence byte that announces an optional field.
constexpr std::uint8_t Present = 1;

CATCGRSchema_Handle<> ReadSharedReference(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    // A flag of zero and an explicit index of this value mean the same: the record stands here and
    // takes no place in the list.
    const std::uint32_t index = cursor.ReadFlag() ? cursor.ReadCompact() : NotShared;
    if (index == NotShared)
        return CATRM_CGRCreateEntity(cursor, context);
    // With three entries in the list, index 3 brings a new record, index 1 repeats the second
    // entry, and index 4 fails. The new index is claimed before the record is read, so shared
    // records inside it get later ones.
    if (context.IsNewShared(cursor, index))
        return context.AddSharedRecord([&] { return CATRM_CGRCreateEntity(cursor, context); });
    return context.UseSharedRecord(cursor, index);
}

CATCGRSchema_Matrix ReadMatrixByColumns(CATRM_CGRRecordCursor& cursor)
{
    CATCGRSchema_Matrix matrix;
    for (std::size_t column = 0; column < matrix.size(); ++column) {
        // The second value read thus goes to row 1 of column 0, not to column 1 of row 0.
        for (auto& row : matrix)
            row[column] = cursor.Read<float>();
    }
    return matrix;
}

void ReadBag(CATRM_CGRRecordCursor& cursor, CATCGRSchema_BagRep& bag, CATRM_CGRDriverContext& context)
{
    bag.myHeader = CATRM_ReadCGRBagRepBase(cursor, context);
    // This is stricter than ReadFlag: after a byte of 2, for example, no matrix is read.
    if (cursor.ReadByte() == Present)
        bag.myTransformation = ReadMatrixByColumns(cursor);
    for (std::size_t left = cursor.ReadCount(); left > 0; --left)
        bag.myChildren.push_back(ReadSharedReference(cursor, context));
}

} // namespace

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_BagRep& bag, CATRM_CGRDriverContext& context)
{
    ReadBag(cursor, bag, context);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_BagRepWithToleranceScale& bag,
                       CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    ReadBag(cursor, bag, context);
    bag.myToleranceScale = cursor.Read<float>();
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Filter3DBagRep& bag, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    ReadBag(cursor, bag, context);
    cursor.SkipCompacts(1);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Semantic3DBagRep& bag,
                       CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    ReadBag(cursor, bag, context);
    cursor.Skip(1);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Vis3DFixedSizeNodeGroupRep& group,
                       CATRM_CGRDriverContext& context)
{
    // Like the plain bag, and unlike the other kinds built on it, this one has no compact in
    // front.
    ReadBag(cursor, group, context);
    group.myFixedSize = cursor.Read<float>();
    if (cursor.ReadByte() == Present)
        group.myFixedPoint = cursor.ReadPoint();
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Custom3DRep& rep, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    rep.myHeader = CATRM_ReadCGRBagRepBase(cursor, context);
    for (std::size_t left = cursor.ReadCount(); left > 0; --left) {
        rep.myChildren.push_back(CATRM_CGRCreateEntity(cursor, context));
        // Attributes alternate with the children here, whereas an extended primitive set stores
        // them after the last child.
        rep.myChildAttributes.push_back(cursor.ReadGraphicAttributes());
    }
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Axis3DSystemRep& axes,
                       CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    axes.myRep = CATRM_ReadCGRRecord<CATCGRSchema_Custom3DRep>(cursor, context);
    cursor.SkipCompacts(2);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Cylinder3DRep& rep, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    rep.myHeader = CATRM_ReadCGRBagRepBase(cursor, context);
    const std::size_t valueCount = cursor.ReadCount();
    cursor.Skip(valueCount * sizeof(float));
    // There is one cylinder more than there are pairs of values: four values give three cylinders,
    // and no values still give one.
    for (std::size_t left = valueCount / 2 + 1; left > 0; --left)
        rep.myCylinders.push_back(CATRM_ReadCGRCylinderGP3D(cursor));
    // The line is read to move the cursor past it and then dropped.
    CATRM_ReadCGRRecord<CATCGRSchema_Line3DGP>(cursor, context);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_MonoWireRep& wire, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    wire.myHeader = CATRM_ReadCGRBagRepBase(cursor, context);
    cursor.Skip(12);
    for (std::size_t left = cursor.ReadCount(); left > 0; --left) {
        wire.myEdges.push_back(CATRM_ReadCGRRecord<CATCGRSchema_Line3DGP>(cursor, context));
        wire.myEdgeAttributes.push_back(cursor.ReadGraphicAttributes());
    }
    for (std::size_t left = cursor.ReadCount(); left > 0; --left)
        wire.myMarkers.push_back(CATRM_ReadCGRRecord<CATCGRSchema_Marker3DGP>(cursor, context));
    // These bytes are taken only when there is at least one marker.
    if (!wire.myMarkers.empty())
        cursor.Skip(8);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Line3DRep& rep, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    // The header is dropped but must be read in full: a shared block in it takes an index, and
    // without that entry later shared indices would no longer match the list.
    CATRM_ReadCGRBagRepBase(cursor, context);
    rep.myLine = CATRM_ReadCGRRecord<CATCGRSchema_Line3DGP>(cursor, context);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Point3DRep& rep, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    CATRM_ReadCGRBagRepBase(cursor, context);
    cursor.Skip(1);
    rep.myMarker = CATRM_ReadCGRRecord<CATCGRSchema_Marker3DGP>(cursor, context);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_2DTo3DRep&, CATRM_CGRDriverContext& context)
{
    CATRM_ReadCGRBagRepBase(cursor, context);
    cursor.Skip(1);
    cursor.SkipCompacts(2);
    cursor.Skip(12);
    cursor.SkipCompacts(3);
}

} // namespace tovan::internal

/*
 * Reads meshes: a vertex buffer, then levels of detail and primitive sets whose faces and edges
 * index into it. The vertex count decides how many bytes an index takes, so the buffer is read
 * first and a vertex scope then holds the width for the bodies nested in the representation. Faces
 * and edges ask the context for that width. A wrong one would move the cursor off the record
 * boundaries and garble what follows.
 */
#include "tessellation/reading/CATRM_CGRDrivers.hxx"

#include <tovan/base/Base_Flags.hxx>

namespace tovan::internal {
namespace {

enum class FaceContent : std::uint8_t
{
    Triangles = 0x01,
    Strips = 0x02,
    Fans = 0x04,
    Normal = 0x08
};

enum class PrimitiveSetKind : std::uint8_t
{
    Simple = 1,
    Extended = 2
};

//! The first byte of a level of detail that may use all vertices; any other announces how many it uses.
constexpr std::uint8_t UsesAllVertices = 1;

// Counts come first, then the normal, then the lists. Triangles, strips and fans have a count only
// when the content byte flags them, while the index count is always there. With 0x09, for example,
// the triangle count, the index count and the normal are read, both length lists are empty, and
// the indices follow.
void ReadFace(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Face& face, CATRM_CGRWidth lengthWidth,
              CATRM_CGRWidth indexWidth)
{
    const Base_Flags<FaceContent> content(cursor.ReadByte());
    const auto readCountOf = [&](FaceContent kind) { return content.Has(kind) ? cursor.ReadCompact() : 0; };
    face.myTriangleCount = readCountOf(FaceContent::Triangles);
    const std::uint32_t stripCount = readCountOf(FaceContent::Strips);
    const std::uint32_t fanCount = readCountOf(FaceContent::Fans);
    const std::uint32_t indexCount = cursor.ReadCompact();
    if (content.Has(FaceContent::Normal))
        face.myNormal = cursor.ReadPoint();
    face.myStripLengths = cursor.ReadNarrows(stripCount, lengthWidth);
    face.myFanLengths = cursor.ReadNarrows(fanCount, lengthWidth);
    face.myIndices = cursor.ReadNarrows(indexCount, indexWidth);
}

CATCGRSchema_Handle<CATCGRSchema_Face> ReadLevelFace(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    std::optional<CATRM_CGRDriverContext::VertexScope> ownVertices;
    // The count is read before the scope changes the width, since older formats store it at the
    // width in force outside. If a level uses 200 of 300 vertices, the indices of its face take
    // one byte instead of two.
    if (cursor.ReadByte() != UsesAllVertices)
        ownVertices.emplace(context, cursor.ReadNarrow(context.VersionedCountWidth()));
    return CATRM_ReadCGRRecord<CATCGRSchema_Face>(cursor, context);
}

CATCGRSchema_List<> ReadChildren(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    CATCGRSchema_List<> children;
    for (std::size_t left = cursor.ReadCount(); left > 0; --left)
        children.push_back(CATRM_CGRCreateEntity(cursor, context));
    return children;
}

CATCGRSchema_Handle<CATCGRSchema_PrimitiveSet> ReadPrimitiveSet(CATRM_CGRRecordCursor& cursor,
                                                                CATRM_CGRDriverContext& context)
{
    const std::uint8_t kind = cursor.ReadByte();
    switch (static_cast<PrimitiveSetKind>(kind)) {
    case PrimitiveSetKind::Simple:
        return CATRM_ReadCGRRecord<CATCGRSchema_SimplePrimitiveSet>(cursor, context);
    case PrimitiveSetKind::Extended:
        return CATRM_ReadCGRRecord<CATCGRSchema_ExtendedPrimitiveSet>(cursor, context);
    }
    cursor.Fail("unknown kind of primitive set " + std::to_string(kind));
}

} // namespace

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_PolygonalRep& rep, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    rep.myHeader = CATRM_ReadCGRBagRepBase(cursor, context);
    std::uint32_t vertexCount = 0;
    if (const bool hasVertices = cursor.ReadFlag(); hasVertices) {
        rep.myVertexBuffer = CATRM_ReadCGRRecord<CATCGRSchema_VertexBuffer>(cursor, context);
        vertexCount = static_cast<std::uint32_t>(rep.myVertexBuffer->myPositions.myCount);
    }

    // Opened after the header and the buffer, so shared blocks that the header registered stay in
    // the list when this scope ends. Without vertices the index width is none, and lists of that
    // width are read as empty without taking a byte.
    const CATRM_CGRDriverContext::VertexScope vertices(context, vertexCount);
    cursor.Skip(4);
    for (int left = cursor.ReadByte(); left > 0; --left)
        rep.myLODs.push_back(CATRM_ReadCGRRecord<CATCGRSchema_PolygonalLOD>(cursor, context));
    for (int left = cursor.ReadByte(); left > 0; --left)
        rep.myPrimitiveSets.push_back(ReadPrimitiveSet(cursor, context));
    cursor.SkipCompacts(1);
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_PolygonalLOD& level, CATRM_CGRDriverContext& context)
{
    const auto face = ReadLevelFace(cursor, context);
    level.myLevelValue = cursor.Read<float>();
    // The colour is stored behind the face and the level value, so it is put on a face that is
    // already built. Without a valid colour the attributes of the face stay as they were.
    if (const auto color = cursor.ReadGraphicAttributes().ValidColor())
        face->mySurfaceAttributes = CATCGRSchema_SurfaceAttributes{*color};

    // The stream holds a bare face here; the set around it is made up to fit the level's list of
    // face sets.
    const auto faces = Base_MakeHandle<CATCGRSchema_Faces>();
    faces->myChildren = {face};
    level.myFaceSets = {faces};
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_SimplePrimitiveSet& set,
                       CATRM_CGRDriverContext& context)
{
    set.myChildren = ReadChildren(cursor, context);
    set.myAttributes = cursor.ReadGraphicAttributes();
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_ExtendedPrimitiveSet& set,
                       CATRM_CGRDriverContext& context)
{
    set.myChildren = ReadChildren(cursor, context);
    // The attributes come as one run after the last child, and their number is not stored: it is
    // that of the children.
    set.myChildAttributes.resize(set.myChildren.size());
    for (CATCGRSchema_GraphicAttributeSet& attributes : set.myChildAttributes)
        attributes = cursor.ReadGraphicAttributes();
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Face& face, CATRM_CGRDriverContext& context)
{
    ReadFace(cursor, face, context.VersionedCountWidth(), context.IndexWidth());
}

void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_Edge3D& edge, CATRM_CGRDriverContext& context)
{
    edge.myIndices = cursor.ReadNarrows(cursor.ReadCompact(), context.IndexWidth());
}

// Keeps nothing of the mesh. The body is still decoded, because its length follows only from the
// counts and flags inside it.
void CATRM_ReadCGRBody(CATRM_CGRRecordCursor& cursor, CATCGRSchema_MeshGP&, CATRM_CGRDriverContext& context)
{
    CATRM_SkipCGRBoundingGP3D(cursor);
    CATCGRSchema_Face face; // It precedes its vertices, so their number cannot decide any width.
    ReadFace(cursor, face, CATRM_CGRWidth::Compact, CATRM_CGRWidth::Compact);
    if (const bool hasVertices = cursor.ReadFlag(); hasVertices)
        CATRM_ReadCGRRecord<CATCGRSchema_VertexBuffer>(cursor, context);
    cursor.Skip(1);
}

} // namespace tovan::internal

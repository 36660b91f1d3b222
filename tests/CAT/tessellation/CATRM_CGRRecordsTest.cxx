/*
 * Writes record streams piece by piece, reads them back and compares the resulting objects with
 * matchers. Successful reads go through ReadRecords, which also fails when bytes are left after
 * the top record, so a field read too short or too long shows up even where its value is not
 * compared. Many streams are a bag whose children follow one another, where a wrong width in one
 * child spoils the start of the next. The refusal tests call CATRM_ReadCGRRecords directly and
 * look at the exception.
 */
#include "CAT/tessellation/TessellationFixture.hxx"

#include <functional>
#include <numeric>

namespace tovan::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

using Points = std::vector<CATCGRSchema_Point>;

//! Writes the children of a bag one after the other, each inline.
using ChildWriter = std::function<void(TessellationWriter&)>;

// The bag's count is taken from the list, so each function has to write exactly one record. A
// second one would be read as the start of the next child.
Bytes BagOf(const std::vector<ChildWriter>& children)
{
    TessellationWriter writer;
    writer.Bag(children.size());
    for (const ChildWriter& child : children)
        child(writer.Inline());
    return writer.Data();
}

// The result refers into the record, so the bag's handle has to live as long as the list is used.
// A temporary handle will do only within a single statement.
const CATCGRSchema_List<>& ChildrenOf(const CATCGRSchema_Handle<>& bag)
{
    return As<CATCGRSchema_BagRep>(bag).myChildren;
}

// A block size of 0 is written once and nothing follows it. Any other size is written twice and
// then followed by that many bytes: for 3, the counts 3 and 3 and three zeros.
void WriteArrow(TessellationWriter& writer, RecordTag tag, std::uint32_t blockSize)
{
    writer.Tag(tag).GPHeader(2).Zeros(24).Compact(0).Compact(0).Compact(blockSize);
    if (blockSize != 0)
        writer.Compact(blockSize).Zeros(blockSize);
}

// The children stand in the same order as the matchers of the expected list, so a new kind has to
// be added at the same place in both.
TEST(CGRRecords, ReadsEveryKindOfRepresentationAndPrimitive)
{
    const RepresentationHeader red{.myIdentifier = 7, .myAttributes = {ValidColorFlags, 0xFF0000FF}};
    const std::vector<ChildWriter> children = {
        [&](auto& w) {
            // Identifier 7 and the colour 0xFF0000FF come from the header, and the latter is
            // expected as {1, 0, 0, 1}.
            w.Cylinder({{1, 0, 0}, {0, 1, 0}}, {0, 0, 5}, 5, red);
        },
        [](auto& w) {
            w.Tag(RecordTag::Line3DRep).Compact(0).Header().Line3DGPBody({{1, 2, 3}, {4, 5, 6}});
        },
        [](auto& w) {
            w.Tag(RecordTag::Point3DRep).Compact(0).Header().U8(0).Marker3DGPBody({7, 8, 9});
        },
        [](auto& w) { WriteArrow(w, RecordTag::Fixed3D2ArrowGP, 3); },
        [](auto& w) { WriteArrow(w, RecordTag::Fixed3DArrowGP, 0); },
        [](auto& w) { w.Tag(RecordTag::TwoDTo3DRep).Header().U8(0).Compact(0).Compact(0).Zeros(12).Zeros(3); },
        [](auto& w) { w.Tag(RecordTag::Semantic3DBag).Compact(0).BagBody(1).Inline().Bag(0).U8(0); },
        [](auto& w) { w.Tag(RecordTag::Filter3DBag).Compact(0).BagBody(0).Compact(0); },
        [](auto& w) { w.Tag(RecordTag::BagWithToleranceScale).Compact(0).BagBody(0).F32(0.5f); },
        [](auto& w) {
            // The byte 1 announces the fixed point that follows it, which is why the point is
            // expected as an optional value.
            w.Tag(RecordTag::Vis3DFixedSizeNodeGroup).BagBody(0).F32(12).U8(1).Point({1, 2, 3});
        },
        [](auto& w) {
            // The single child, a line, is expected inside a custom representation that the axis
            // system holds in myRep.
            w.Tag(RecordTag::Axis3DSystemRep).Compact(0).Compact(0).Header().Compact(1);
            w.Tag(RecordTag::Line3D).Compact(1).Compact(0).Point({3, 2, 1}).Attributes({}).Compact(0).Compact(0);
        },
        [](auto& w) {
            // One edge with attributes of its own, then one marker. Each of the two lists starts
            // with its count.
            w.Tag(RecordTag::MonoWireRep).Compact(0).Header().Zeros(12);
            w.Compact(1).Line3DGPBody({{0, 0, 1}}).Attributes({ValidColorFlags, 0x00FF00FF});
            w.Compact(1).Marker3DGPBody({5, 5, 5}).Zeros(8);
        },
        [](auto& w) {
            // The children of a custom representation follow without an inline mark, and each is
            // followed by its attributes. That gives five children and five entries in
            // myChildAttributes.
            w.Custom(5);
            w.Tag(RecordTag::Marker3D).Compact(0).Compact(0).Point({1, 1, 1}).Attributes({});
            w.Tag(RecordTag::Line3DGP).Line3DGPBody({{2, 2, 2}}).Attributes({});
            w.Tag(RecordTag::Marker3DGP).Marker3DGPBody({3, 3, 3}).Attributes({});
            w.Tag(RecordTag::FixedPlaneGP).GPHeader(UINT16_MAX).Zeros(41).Attributes({});
            w.Tag(RecordTag::Edge3D).Compact(4).Attributes({}); // Outside a mesh, indices take no bytes.
        },
    };
    const auto bag = ReadRecords(BagOf(children));

    using C = CATCGRSchema_CylinderGP3D;
    // The matchers go by position and by exact kind. The first record is expected to hold three
    // cylinders: the circle points are checked on the first of them, the axis on the second, and
    // the third only has to exist.
    const auto expected = ElementsAre(
        IsRecord<CATCGRSchema_Cylinder3DRep>(
            testing::AllOf(Field(&CATCGRSchema_Cylinder3DRep::myHeader,
                                 FieldsAre(FieldsAre(ValidColorFlags, CATCGRSchema_RGBAColor{1, 0, 0, 1}), 7)),
                           Field(&CATCGRSchema_Cylinder3DRep::myCylinders,
                                 ElementsAre(Field(&C::myCirclePoints, Points{{1, 0, 0}, {0, 1, 0}}),
                                             Field(&C::myAxis, CATCGRSchema_Vector{0, 0, 5}), testing::_)))),
        IsRecord<CATCGRSchema_Line3DRep>(
            Field(&CATCGRSchema_Line3DRep::myLine,
                  testing::Pointee(Field(&CATCGRSchema_Line3DGP::myPoints, Points{{1, 2, 3}, {4, 5, 6}})))),
        IsRecord<CATCGRSchema_Point3DRep>(
            Field(&CATCGRSchema_Point3DRep::myMarker,
                  testing::Pointee(Field(&CATCGRSchema_Marker3DGP::myPoint, CATCGRSchema_Point{7, 8, 9})))),
        IsRecord<CATCGRSchema_Fixed3D2ArrowGP>(), IsRecord<CATCGRSchema_Fixed3DArrowGP>(),
        IsRecord<CATCGRSchema_2DTo3DRep>(),
        IsRecord<CATCGRSchema_Semantic3DBagRep>(
            Field(&CATCGRSchema_Semantic3DBagRep::myChildren, ElementsAre(IsRecord<CATCGRSchema_BagRep>()))),
        IsRecord<CATCGRSchema_Filter3DBagRep>(),
        IsRecord<CATCGRSchema_BagRepWithToleranceScale>(
            Field(&CATCGRSchema_BagRepWithToleranceScale::myToleranceScale, 0.5f)),
        IsRecord<CATCGRSchema_Vis3DFixedSizeNodeGroupRep>(testing::AllOf(
            Field(&CATCGRSchema_Vis3DFixedSizeNodeGroupRep::myFixedSize, 12.0f),
            Field(&CATCGRSchema_Vis3DFixedSizeNodeGroupRep::myFixedPoint, Optional(CATCGRSchema_Point{1, 2, 3})))),
        IsRecord<CATCGRSchema_Axis3DSystemRep>(
            Field(&CATCGRSchema_Axis3DSystemRep::myRep,
                  testing::Pointee(Field(&CATCGRSchema_Custom3DRep::myChildren,
                                         ElementsAre(IsRecord<CATCGRSchema_Line3D>(
                                             Field(&CATCGRSchema_Line3D::myPoints, Points{{3, 2, 1}}))))))),
        IsRecord<CATCGRSchema_MonoWireRep>(testing::AllOf(
            Field(&CATCGRSchema_MonoWireRep::myEdges,
                  ElementsAre(testing::Pointee(Field(&CATCGRSchema_Line3DGP::myPoints, Points{{0, 0, 1}})))),
            Field(&CATCGRSchema_MonoWireRep::myEdgeAttributes,
                  ElementsAre(FieldsAre(ValidColorFlags, CATCGRSchema_RGBAColor{0, 1, 0, 1}))),
            Field(&CATCGRSchema_MonoWireRep::myMarkers, SizeIs(1)))),
        IsRecord<CATCGRSchema_Custom3DRep>(testing::AllOf(
            Field(&CATCGRSchema_Custom3DRep::myChildren,
                  ElementsAre(IsRecord<CATCGRSchema_Marker3D>(), IsRecord<CATCGRSchema_Line3DGP>(),
                              IsRecord<CATCGRSchema_Marker3DGP>(
                                  Field(&CATCGRSchema_Marker3D::myPoint, CATCGRSchema_Point{3, 3, 3})),
                              IsRecord<CATCGRSchema_FixedPlaneGP>(),
                              IsRecord<CATCGRSchema_Edge3D>(Field(&CATCGRSchema_Edge3D::myIndices, IsEmpty())))),
            Field(&CATCGRSchema_Custom3DRep::myChildAttributes, SizeIs(5)))));
    EXPECT_THAT(ChildrenOf(bag), expected);
}

TEST(CGRRecords, ReadsABagMatrixByColumns)
{
    // Filled with 1 to 16 in stream order, so that each element tells where it came from.
    std::array<float, 16> columns{};
    std::iota(columns.begin(), columns.end(), 1.0f);
    TessellationWriter writer;
    writer.Bag(0, columns);
    // The first four floats, 1 to 4, form the first column. Row r, column c therefore comes from
    // element 4 * c + r: row 0, column 3 is element 12, which is 13.
    const CATCGRSchema_Matrix rows = {{{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}}};
    EXPECT_THAT(ReadRecords(writer),
                IsRecord<CATCGRSchema_BagRep>(Field(&CATCGRSchema_BagRep::myTransformation, Optional(rows))));

    // No floats follow the byte 2, so a reader that took it for a matrix would run past the end.
    TessellationWriter withoutMatrix;
    withoutMatrix.Tag(RecordTag::Bag).Header().U8(2).Compact(0); // Only 1 announces a matrix.
    EXPECT_THAT(ReadRecords(withoutMatrix),
                IsRecord<CATCGRSchema_BagRep>(Field(&CATCGRSchema_BagRep::myTransformation, std::nullopt)));
}

TEST(CGRRecords, ReadsEitherByteOrderWithNarrowIntegersMostSignificantFirst)
{
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        SCOPED_TRACE(order == std::endian::little ? "little-endian" : "big-endian");
        TessellationWriter writer(order);
        // Each byte of the identifier differs, so a wrong order cannot go unnoticed. In the
        // colour, 0x80 becomes 128 / 255 for green and alpha.
        const RepresentationHeader header{.myIdentifier = 0x01020304, .myAttributes = {ValidColorFlags, 0xFF800080}};
        // With 300 vertices an index no longer fits in one byte. 299 is 0x012B and 258 is 0x0102;
        // with their bytes exchanged they would read as 11009 and 513.
        std::vector<Point3> positions(300);
        positions[299] = {1.5f, -2, 1e6f};
        writer.Mesh({header, VertexBuffer{positions}, {{{.myTriangles = {0, 299, 258}}}}});

        // Only the big-endian stream is read with swapping on, and both have to give the same
        // values. The narrow indices keep their byte order in either stream, so they must not be
        // swapped along with the rest.
        const auto mesh = ReadRecords(writer.Data(), TessellationWriter::CurrentLevel, order == std::endian::big);
        const auto& rep = As<CATCGRSchema_PolygonalRep>(mesh);
        EXPECT_EQ(rep.myHeader.myIdentifier, 0x01020304U);
        EXPECT_EQ(rep.myHeader.myAttributes.myColor, (CATCGRSchema_RGBAColor{1, 128 / 255.0f, 0, 128 / 255.0f}));
        EXPECT_EQ(rep.myVertexBuffer->Positions().back(), (CATCGRSchema_Point{1.5f, -2, 1e6f}));
        const auto& faces = As<CATCGRSchema_ExtendedPrimitiveSet>(rep.myPrimitiveSets.at(0));
        EXPECT_THAT(As<CATCGRSchema_Face>(faces.myChildren.at(0)).myIndices, ElementsAre(0, 299, 258));
    }

    // The count 1 is written in its long form, although the short one would do, and still has to
    // give one point.
    TessellationWriter longCount(std::endian::little);
    longCount.Tag(RecordTag::Line3D).Compact(1, true).Compact(0).Point({1, 2, 3});
    EXPECT_THAT(ReadRecords(longCount),
                IsRecord<CATCGRSchema_Line3D>(Field(&CATCGRSchema_Line3D::myPoints, SizeIs(1))));
}

// The two values that decide how many bytes an index, and at older levels a count, takes in the
// stream.
struct IndexCase
{
    std::uint32_t myVertexCount;
    std::uint32_t myLevel;
};

TEST(CGRRecords, StoresIndicesAsWideAsTheVertexCountNeedsAndOlderCountsSoToo)
{
    // The highest indices are 199, which fits in one byte, 299, which needs two, 69999, which
    // needs more than two, and 16777215, which just fills 24 bits. 300 and 70000 vertices are
    // tried at both 1101909 and 1101910, as the older level stores its counts differently.
    const IndexCase cases[] = {{0, 1101910},     {200, 1101910},   {300, 1101909},     {300, 1101910},
                               {70000, 1101909}, {70000, 1101910}, {16777216, 1101910}};
    for (const auto& [vertexCount, level] : cases) {
        SCOPED_TRACE(std::to_string(vertexCount) + " vertices at level " + std::to_string(level));
        // For no vertices, the subtraction would wrap round to 4294967295.
        const std::uint32_t last = vertexCount == 0 ? 0 : vertexCount - 1;
        TessellationWriter writer(std::endian::little, level);
        writer.MeshHeadAtOrigin(vertexCount).LevelCount(0).SetCount(1);
        writer.ExtendedSet({{{.myTriangles = {last, 0, last}, .myStrips = {{1, 2, last}}, .myFans = {{last, 1}}}}});
        writer.MeshTail();

        const auto mesh = ReadRecords(writer, level);
        const auto& rep = As<CATCGRSchema_PolygonalRep>(mesh);
        const auto& face = As<CATCGRSchema_Face>(rep.myPrimitiveSets.at(0)->myChildren.at(0));
        // Checked before the empty case, because the number of triangles is kept even when their
        // indices take no bytes.
        EXPECT_EQ(face.myTriangleCount, 1U);
        if (vertexCount == 0) { // Then no index takes a byte.
            EXPECT_THAT(face.myIndices, IsEmpty());
            continue;
        }
        EXPECT_THAT(face.myStripLengths, ElementsAre(3));
        EXPECT_THAT(face.myFanLengths, ElementsAre(2));
        // The face keeps a single list: three indices for each triangle, then the strips, then the
        // fans. For 200 vertices that is 199, 0, 199, then 1, 2, 199, then 199, 1. The strip and
        // fan lengths are needed to take it apart again.
        EXPECT_THAT(face.myIndices, ElementsAre(last, 0, last, 1, 2, last, last, 1));
    }
}

TEST(CGRRecords, ReadsPackedVerticesAndSkipsTheirOtherArrays)
{
    // From the second vertex on, each shares three, two, one and finally no leading coordinates
    // with the one before, so the compressed form meets every degree of repetition.
    const std::vector<Point3> positions = {{1, 2, 3}, {1, 2, 3}, {1, 2, 5}, {1, 4, 6}, {7, 8, 9}};
    for (const bool isCompressed : {false, true}) {
        TessellationWriter writer;
        // There are five normal codes but only four components: code 12 stands for the zero vector
        // and has none. The extra, texture and trailing arrays are not kept, but a wrong length
        // for any of them would leave the reader at the wrong byte.
        const VertexBuffer vertices{.myPositions = positions,
                                    .myIsCompressed = isCompressed,
                                    .myNormalCodes = {0, 5, 6, 11, 12},
                                    .myNormalComponents = {0, 0, 16384, 0},
                                    .myExtraWidth = 2,
                                    .myHasTexture = true,
                                    .myHasTrailingArray = true};
        writer.MeshHead({}, vertices).LevelCount(0).SetCount(0).MeshTail();

        const auto mesh = ReadRecords(writer);
        const auto& buffer = *As<CATCGRSchema_PolygonalRep>(mesh).myVertexBuffer;
        EXPECT_EQ(buffer.Positions(), (Points(positions.begin(), positions.end())));
        const auto normals = buffer.Normals();
        // Has to stop the test on failure, since the elements are accessed without a check below.
        ASSERT_THAT(normals, SizeIs(5));
        EXPECT_EQ(normals[0], (CATCGRSchema_Vector{1, 0, 0}));
        // These components are rounded results and need a tolerance, while the other normals are
        // compared exactly.
        EXPECT_NEAR(normals[1][0], 0.500015, 1e-6);
        EXPECT_NEAR(normals[1][2], -0.866017, 1e-6);
        EXPECT_EQ(normals[2], (CATCGRSchema_Vector{1, 0, 0}));
        EXPECT_EQ(normals[3], (CATCGRSchema_Vector{0, 0, -1}));
        EXPECT_EQ(normals[4], (CATCGRSchema_Vector{0, 0, 0}));
    }
}

TEST(CGRRecords, GivesEachLevelOfDetailOneFaceOverItsOwnVertices)
{
    TessellationWriter writer;
    writer.MeshHead({}, VertexBuffer{std::vector<Point3>(300)}).LevelCount(2);
    // This level brings no vertex count of its own, so its index 299 belongs to the 300 vertices
    // of the mesh. The next one gives 3, and its indices are stored for 3 vertices only.
    writer.Level({.myTriangles = {0, 1, 299}}, 0.5f, std::nullopt, {FillerColorFlags, 0});
    writer.Level({.myTriangles = {0, 1, 2}}, 0.25f, 3, {ValidColorFlags, 0x0000FFFF});
    writer.SetCount(0).MeshTail();

    const auto mesh = ReadRecords(writer);
    const auto& rep = As<CATCGRSchema_PolygonalRep>(mesh);
    ASSERT_THAT(rep.myLODs, SizeIs(2));
    // The return type is spelled out to hand back a reference and not a copy of the face. It stays
    // valid as long as the mesh handle does.
    const auto face = [&](std::size_t level) -> const CATCGRSchema_Face& {
        return As<CATCGRSchema_Face>(rep.myLODs[level]->myFaceSets.at(0)->myChildren.at(0));
    };
    EXPECT_EQ(rep.myLODs[0]->myLevelValue, 0.5);
    EXPECT_THAT(face(0).myIndices, ElementsAre(0, 1, 299));
    // Filler flags mean that the level has no colour, so the attributes are absent and not black.
    // The second level has valid flags and gives {0, 0, 1, 1}.
    EXPECT_EQ(face(0).mySurfaceAttributes, std::nullopt);
    EXPECT_EQ(rep.myLODs[1]->myLevelValue, 0.25);
    EXPECT_THAT(face(1).myIndices, ElementsAre(0, 1, 2));
    EXPECT_THAT(face(1).mySurfaceAttributes, Optional(FieldsAre(CATCGRSchema_RGBAColor{0, 0, 1, 1})));
}

TEST(CGRRecords, SharesRecordsAndBlocksByTheirIndex)
{
    TessellationWriter writer;
    // The block takes index 0 and its inner part index 1, which makes 2 the next free index.
    writer.Bag(4, {}, {.myBlock = SharedBlock{.myIndex = 0, .myInnerIndex = 1}}); // Two entries of the list.
    // An index equal to the length of the list announces a new record, which follows at once. When
    // 2 comes again, it refers back and no record follows.
    writer.Shared(2).Tag(RecordTag::Marker3D).Compact(0).Compact(0).Point({1, 2, 3});
    writer.Shared(2);
    writer.Shared(0);
    writer.Inline().Bag(0, {}, {.myBlock = SharedBlock{.myIndex = 1, .myIsNew = false}});

    const auto bag = ReadRecords(writer);
    const auto& children = ChildrenOf(bag);
    ASSERT_THAT(children, SizeIs(4));
    EXPECT_THAT(children[0], IsRecord<CATCGRSchema_Marker3D>());
    // Both children are the same object, not two equal ones.
    EXPECT_EQ(children[1], children[0]);
    EXPECT_EQ(children[2], nullptr); // A block is no record.
    EXPECT_THAT(children[3], IsRecord<CATCGRSchema_BagRep>());

    // Neither a block without an index nor a record marked 0xFFFFFFFF enters the list. Index 0 is
    // therefore still new afterwards; otherwise the last bag would not be read and its bytes would
    // be left over.
    TessellationWriter unshared;
    unshared.Bag(2, {}, {.myBlock = SharedBlock{}});
    unshared.Shared(0xFFFFFFFF).Bag(0);
    unshared.Shared(0).Bag(0);
    EXPECT_THAT(ChildrenOf(ReadRecords(unshared)), ElementsAre(IsRecord<CATCGRSchema_BagRep>(), testing::NotNull()));
}

TEST(CGRRecords, ForgetsWhatAMeshSharesWhenItEnds)
{
    TessellationWriter writer;
    writer.Bag(2).Inline();
    // The block inside the mesh takes index 0. If it outlived the mesh, the second child would
    // come out null and the bag written for it would be left unread.
    writer.MeshHead({}, std::nullopt).LevelCount(0).SetCount(1).SimpleSetHead(1);
    writer.Custom(0, {.myBlock = SharedBlock{.myIndex = 0}}).SimpleSetTail().MeshTail();
    writer.Shared(0).Bag(0); // The list is empty again, so this is a new entry.

    EXPECT_THAT(ChildrenOf(ReadRecords(writer)),
                ElementsAre(IsRecord<CATCGRSchema_PolygonalRep>(), IsRecord<CATCGRSchema_BagRep>()));
}

TEST(CGRRecords, ReadsTheTrianglesOfCustomMeshesWithoutKeepingThem)
{
    TessellationWriter writer;
    // Index 300 does not fit in one byte, so the reader has to derive the width from the 301
    // vertices. The marker after the mesh shows that it stopped at the right byte.
    writer.Custom(2).MeshGP({.myTriangles = {0, 1, 300}}, {std::vector<Point3>(301)}).Attributes({});
    writer.Tag(RecordTag::Marker3D).Compact(0).Compact(0).Point({1, 2, 3}).Attributes({});
    const auto custom = ReadRecords(writer);
    EXPECT_THAT(As<CATCGRSchema_Custom3DRep>(custom).myChildren,
                ElementsAre(IsRecord<CATCGRSchema_MeshGP>(), IsRecord<CATCGRSchema_Marker3D>()));
}

//! A bag of \a count bags, each of which but the first holds the one before twice.
Bytes DoublingBags(std::uint32_t count)
{
    // The count has to be at least 1, as the first bag is written in any case.
    TessellationWriter writer;
    writer.Bag(count);
    writer.Shared(0).Bag(0);
    // The stream grows by one short record a step, but a walk doubles: the bags expand to 1, 3, 7
    // and so on, and bag 29 to 1073741823.
    for (std::uint32_t index = 1; index < count; ++index)
        writer.Shared(index).Bag(2).Shared(index - 1).Shared(index - 1);
    return writer.Data();
}

// Depth 3 gives two bags of one child and an empty one inside them. Depths 0 and 1 both give a
// single empty bag.
Bytes NestedBags(std::size_t depth)
{
    TessellationWriter writer;
    for (std::size_t level = 1; level < depth; ++level)
        writer.Bag(1).Inline();
    writer.Bag(0);
    return writer.Data();
}

TEST(CGRRecords, RefusesWhatCannotBeReadOnAndWhatWouldMakeAWalkEndless)
{
    // Puts the given byte where the kind of the mesh's only primitive set is expected.
    const auto meshWithSetKind = [](std::uint8_t kind) {
        TessellationWriter writer;
        writer.MeshHead({}, std::nullopt).LevelCount(0).SetCount(1).U8(kind).MeshTail();
        return writer.Data();
    };
    const auto cut = [](Bytes bytes) {
        bytes.pop_back();
        return bytes;
    };
    // Where records contain themselves, directly or as 0 in 1 in 0, the outer record has to hold
    // its index before its children are read. Otherwise the inner reference would pass for a new
    // entry. Index 1 is refused because the list is still empty and only 0 could come next.
    const std::pair<Bytes, std::string> cases[] = {
        {BagOf({[](auto& w) { w.Bag(0); }, [](auto& w) { w.U8(0x04); }}), "unknown record tag 4"},
        {meshWithSetKind(3), "unknown kind of primitive set 3"},
        {TessellationWriter().Bag(1).Shared(1).Bag(0).Data(), "shared index 1 is beyond the list"},
        {TessellationWriter().Bag(1).Shared(0).Bag(1).Shared(0).Data(), "a record contains itself"},
        {TessellationWriter().Bag(1).Shared(0).Bag(1).Shared(1).Bag(1).Shared(0).Data(), "a record contains itself"},
        {cut(TessellationWriter().Mesh({}).Data()), "more bytes"},
        {DoublingBags(30), "repeated too often"},
        {NestedBags(CATRM_CGRDriverContext::MaxDepth + 1), "nested too deeply"},
    };
    for (const auto& [records, problem] : cases)
        EXPECT_THAT([&bytes = records] { CATRM_ReadCGRRecords(bytes, {TessellationWriter::CurrentLevel}); },
                    IsRefused(problem));

    // The counterparts that have to pass: 12 doubling bags expand to 8178 in all, and a depth of
    // exactly MaxDepth is still allowed.
    EXPECT_THAT(ChildrenOf(ReadRecords(DoublingBags(12))), SizeIs(12));
    EXPECT_NE(ReadRecords(NestedBags(CATRM_CGRDriverContext::MaxDepth)), nullptr);
}

TEST(CGRRecords, RefusesDynamicTessellationAtAnyDepth)
{
    // Only the tag is written, with no body, so the refusal has to come from the tag itself.
    // Reading on would end in an error about missing bytes.
    for (const Bytes& records : {BagOf({[](auto& w) { w.Tag(RecordTag::DynamicTessellation); }}),
                                 TessellationWriter().Tag(RecordTag::DynamicTessellation).Data()}) {
        EXPECT_THAT([&] { CATRM_ReadCGRRecords(records, {TessellationWriter::CurrentLevel}); },
                    testing::ThrowsMessage<CATRM_DynamicTessellationException>(
                        testing::StrEq("Unsupported Dynamic Tesselation")));
    }
}

} // namespace
} // namespace tovan::test

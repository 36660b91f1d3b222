/*
 * Writes tessellation records into memory, reads them back, converts them and checks the resulting
 * shapes. TessellationWriter lays down the bytes, and the fixture's `Convert` passes them through
 * `ReadRecords` and `CATModelG_ConvertTessellation` into a fresh representation. Names,
 * appearances and the copy budget are fixture members, so a test that changes them does so before
 * it calls `Convert`. Tests that expect warnings open a LogCapture before converting. Colours do
 * double duty: they are checked themselves, and they keep meshes in separate shapes so that a test
 * can tell them apart.
 */
#include "CAT/tessellation/TessellationFixture.hxx"
#include "support/GeometryMatchers.hxx"
#include "support/LogCapture.hxx"
#include "tessellation/mesh/CATModelG_MeshConverter.hxx"

#include <chrono>

namespace tovan::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;
using testing::SizeIs;

using Triangle = X3DGeometry3D_IndexedFaceSet::Triangle;
using Matrix = std::array<float, 16>;

// Colour words hold red in the highest byte and alpha in the lowest, as `HasColor` unpacks them:
// 0xFF0000FF becomes (1, 0, 0, 1).
constexpr std::uint32_t Red = 0xFF0000FF;
constexpr std::uint32_t Blue = 0x0000FFFF;

//! Columns of a placement: three axes and an origin, and the scale factor last.
Matrix Placement(const Point3& x, const Point3& y, const Point3& z, const Point3& origin, float scale = 1)
{
    // The scale factor multiplies the axes but not the origin. With the origin (1, 0, 0) and the
    // factor 2, the point (1, 0, 0) goes to 1 + 2 * 1 = 3 in x, as the "scale factor" case below
    // expects.
    return {x[0], x[1], x[2], 0, y[0], y[1], y[2], 0, z[0], z[1], z[2], 0, origin[0], origin[1], origin[2], scale};
}

const Matrix Identity = Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {});

// The identifier is the key under which a test may enter a name in `myBodyNames`; no test enters
// one for the default 0.
MeshRecord Triangle012(std::uint32_t color = Red, std::uint32_t identifier = 0)
{
    return {.myHeader = {.myIdentifier = identifier},
            .myVertices = VertexBuffer{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
            .myFaces = {{{.myTriangles = {0, 1, 2}}, {ValidColorFlags, color}}}};
}

class MeshConverterTest : public testing::Test
{
protected:
    std::vector<ModelData_PolyVertexSet> Convert(const Bytes& records, bool inheritsAppearance = false)
    {
        ModelData_PolyRepresentation target;
        // The records that were read are a temporary which lives until the end of this statement,
        // so the conversion must be finished with them when it returns.
        CATModelG_ConvertTessellation(*ReadRecords(records),
                                      {myBodyNames, myAppearances, inheritsAppearance, myCopyBudget}, target, {});
        return target.Shapes();
    }

    std::vector<ModelData_PolyVertexSet> Convert(const TessellationWriter& writer) { return Convert(writer.Data()); }

    // Keeps the order of the coordinates, so the indices of the shape's triangles can be used on
    // the result.
    static std::vector<gp_Pnt> PointsOf(const ModelData_PolyVertexSet& shape)
    {
        std::vector<gp_Pnt> points;
        for (const gp_XYZ& point : shape.myFaceSet.myCoordinates)
            points.emplace_back(point);
        return points;
    }

    static auto HasColor(std::uint32_t word)
    {
        const auto channel = [word](int byte) { return static_cast<float>((word >> (8 * byte)) & 0xFF) / 255.0f; };
        const ModelData_Color color{channel(3), channel(2), channel(1), channel(0)};
        // `Pointee` does not match a null pointer, so a shape with the default appearance fails
        // this matcher for every colour.
        return Field(&ModelData_PolyVertexSet::myAppearance,
                     Pointee(Field(&ModelData_Appearance::myColor, testing::Eq(color))));
    }

    static auto HasDefaultAppearance() { return Field(&ModelData_PolyVertexSet::myAppearance, testing::IsNull()); }

    static auto HasTriangleCount(std::size_t count)
    {
        return Field(&ModelData_PolyVertexSet::myFaceSet,
                     Field(&X3DGeometry3D_IndexedFaceSet::myTriangles, SizeIs(count)));
    }

    std::unordered_map<std::uint64_t, std::string> myBodyNames;
    ModelData_AppearanceRepository myAppearances;
    // Bytes that repeated placements of shared records may take up; a test lowers it to reach the
    // limit with tiny meshes.
    std::size_t myCopyBudget = CATModelG_MaxCopiedBytes;
};

TEST_F(MeshConverterTest, CutsFacesIntoTrianglesOverPointsOfTheirOwn)
{
    constexpr int Count = 13;
    std::vector<Point3> positions;
    positions.reserve(Count);
    for (int index = 0; index < Count; ++index) {
        const auto x = static_cast<float>(index);
        // Every vertex has a different position, so a point in the result shows which vertex it
        // was copied from.
        positions.push_back({x, x * x, 0});
    }
    TessellationWriter writer;
    // The first three faces have no colour and end up in one shape. Between them they cover plain
    // triangles, a strip, a fan, a fan of two vertices that is too short for a triangle, and a
    // triangle that names one vertex twice.
    writer.Mesh({.myVertices = VertexBuffer{positions, true},
                 .myFaces = {{{.myTriangles = {0, 1, 2}, .myStrips = {{3, 4, 5, 6}}}},
                             {{.myFans = {{7, 8, 9, 10}, {1, 2}}}},
                             {{.myTriangles = {10, 12, 10}}},
                             {{}, {ValidColorFlags, Blue}}}});

    const auto shapes = Convert(writer);
    ASSERT_THAT(shapes, ElementsAre(HasDefaultAppearance())); // The face without triangles makes no shape.
    const auto& faceSet = shapes[0].myFaceSet;
    // The strip 3, 4, 5, 6 yields (3, 4, 5) and then (5, 4, 6): the second is turned so that both
    // face the same way. The fan keeps 7 as the first corner of each triangle.
    EXPECT_THAT(faceSet.myTriangles, ElementsAre(Triangle{0, 1, 2}, Triangle{3, 4, 5}, Triangle{5, 4, 6},
                                                 Triangle{7, 8, 9}, Triangle{7, 9, 10}, Triangle{11, 12, 11}));
    std::vector<gp_Pnt> expected;
    // Points are copied per face. Vertex 10 is used by the second and the third face and so
    // appears twice, at 10 and 11, while vertex 11 is used by none and is left out. The last
    // triangle therefore reads (11, 12, 11).
    for (const std::uint32_t index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 12})
        expected.emplace_back(positions[index][0], positions[index][1], 0);
    EXPECT_EQ(PointsOf(shapes[0]).size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_THAT(PointsOf(shapes[0])[index], IsAt(expected[index])) << "point " << index;
}

TEST_F(MeshConverterTest, MergesTheFacesOfEachValidColourIntoOneShape)
{
    const std::vector<Point3> positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const FaceRecord face{.myTriangles = {0, 1, 2}};
    TessellationWriter writer;
    writer.Bag(2).Inline();
    // Attributes belong to faces by position. If the empty face were dropped before the pairing,
    // the red face would turn blue and the counts below would not hold.
    writer.Mesh({.myVertices = VertexBuffer{positions},
                 .myFaces = {{{}, {ValidColorFlags, Blue}}, // Without triangles, but in its place.
                             {face, {ValidColorFlags, Red}},
                             {face, {FillerColorFlags, 0x000000FF}},
                             {face, {ValidColorFlags, Blue}}}});
    writer.Inline().Mesh({.myVertices = VertexBuffer{positions}, .myFaces = {{face, {ValidColorFlags, Red}}}});

    // Red gets two triangles because shapes are merged across the meshes of the bag, not just
    // within one mesh. The colour under `FillerColorFlags` is ignored, so that face takes the
    // default appearance.
    EXPECT_THAT(Convert(writer),
                testing::UnorderedElementsAre(testing::AllOf(HasDefaultAppearance(), HasTriangleCount(1)),
                                              testing::AllOf(HasColor(Red), HasTriangleCount(2)),
                                              testing::AllOf(HasColor(Blue), HasTriangleCount(1))));
}

TEST_F(MeshConverterTest, GivesEverythingTheDefaultAppearanceUnderAnInheritedOne)
{
    TessellationWriter writer;
    writer.Bag(2).Inline().Mesh(Triangle012(Red)).Inline();
    writer.Cylinder({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, {0, 0, 1}, 0, {.myAttributes = {ValidColorFlags, Blue}});
    // One triangle from the mesh and twelve from the cylinder, which has four for each of its
    // three circle points. Red and blue are both disregarded, so everything merges into one shape.
    EXPECT_THAT(Convert(writer.Data(), true),
                ElementsAre(testing::AllOf(HasDefaultAppearance(), HasTriangleCount(13))));
}

TEST_F(MeshConverterTest, NamesTheShapesOfNamedBodiesAndMergesNoneOfThem)
{
    myBodyNames = {{5, "Pad"}, {6, ""}};
    TessellationWriter writer;
    // All three meshes are red, so only the names can keep them apart. Body 5 gets a shape of its
    // own. The mesh of body 6 is merged with the last one, whose identifier has no entry, although
    // `myBodyNames` does have an entry for 6.
    writer.Bag(3).Inline().Mesh(Triangle012(Red, 5)).Inline().Mesh(Triangle012(Red, 6)).Inline().Mesh(Triangle012(Red));

    EXPECT_THAT(Convert(writer),
                ElementsAre(testing::AllOf(Field(&ModelData_PolyVertexSet::myName, Base_UTF16String("Pad")),
                                           HasTriangleCount(1)),
                            testing::AllOf(Field(&ModelData_PolyVertexSet::myName, Base_UTF16String()), HasColor(Red),
                                           HasTriangleCount(2))));
}

struct PlacementCase
{
    const char* myName;
    Matrix myMatrix;
    gp_Pnt myCorners[3]; //!< Of the triangle (0, 0, 0), (1, 0, 0), (0, 1, 0), which faces +z.
    // The placed image of the triangle's +z side. A mirror in x leaves it at +z, yet the moved
    // corners (0, 0, 0), (-1, 0, 0), (0, 1, 0) taken in their old order would face -z. The
    // converter has to reverse the order of the corners whenever the matrix mirrors.
    gp_Dir myNormal;
};

TEST_F(MeshConverterTest, PlacesMeshesByTheMatricesOfPlainBagsAndKeepsThemFacingOutwards)
{
    const PlacementCase cases[] = {
        {"translation",
         Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 20, 30}),
         {{10, 20, 30}, {11, 20, 30}, {10, 21, 30}},
         {0, 0, 1}},
        {"rotation", Placement({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {}), {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, {0, 0, 1}},
        {"mirror", Placement({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}), {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}, {0, 0, 1}},
        {"mirror in z",
         Placement({1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 5}),
         {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}},
         {0, 0, -1}},
        {"scale factor",
         Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 2),
         {{1, 0, 0}, {3, 0, 0}, {1, 2, 0}},
         {0, 0, 1}},
        {"scaled axes", Placement({3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {}), {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {0, 0, 1}},
        {"mirror and scale factor",
         Placement({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, 2),
         {{0, 0, 0}, {-2, 0, 0}, {0, 2, 0}},
         {0, 0, 1}},
    };
    for (const PlacementCase& placement : cases) {
        SCOPED_TRACE(placement.myName);
        TessellationWriter writer;
        writer.Bag(1, placement.myMatrix).Inline().Mesh(Triangle012());
        const auto shapes = Convert(writer);
        ASSERT_THAT(shapes, SizeIs(1));
        const auto points = PointsOf(shapes[0]);
        // Corner positions are compared in the order of the points, while the facing is computed
        // through the triangle's indices. A mirrored triangle keeps its points in place and
        // changes only its indices, so both checks are needed.
        const auto [first, second, third] = shapes[0].myFaceSet.myTriangles.at(0);
        for (std::size_t corner = 0; corner < 3; ++corner)
            EXPECT_THAT(points.at(corner), IsAt(placement.myCorners[corner], 1e-6));
        const gp_Vec normal = gp_Vec(points[first], points[second]).Crossed(gp_Vec(points[first], points[third]));
        EXPECT_TRUE(gp_Dir(normal).IsEqual(placement.myNormal, 1e-9)) << "the triangle has turned over";
    }
}

TEST_F(MeshConverterTest, NestsPlacementsAndAppliesThoseOfPlainBagsOnly)
{
    TessellationWriter writer;
    // The count must equal the number of members written after it: here two bags and one mesh,
    // each introduced by `Inline`.
    writer.Bag(3);
    writer.Inline().Bag(1, Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 0, 0}));
    // The inner matrix acts first. The corner (1, 0, 0) is turned to (0, 1, 0) and then moved by
    // the outer bag to (10, 1, 0). In the opposite order the origin would land at (0, 10, 0)
    // instead of (10, 0, 0).
    writer.Inline().Bag(1, Placement({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {})).Inline().Mesh(Triangle012(Red));
    writer.Inline()
        .Tag(RecordTag::BagWithToleranceScale)
        .Compact(0)
        .BagBody(1, Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 7}));
    // The bag with a tolerance scale carries a shift of 7 in z, but its mesh is expected at z = 0,
    // since only plain bags place their members. The number after the mesh completes that bag's
    // record.
    writer.Inline().Mesh(Triangle012(Blue)).F32(1);
    writer.Inline().Mesh(Triangle012(0x00FF00FF)); // Placed by no bag at all.

    const auto shapes = Convert(writer);
    ASSERT_THAT(shapes, SizeIs(3));
    // Finds a shape by its colour, which works because each of the three meshes has a colour of
    // its own and the order of the shapes is left open.
    const auto pointsOf = [&](std::uint32_t color) {
        const auto shape =
            std::ranges::find_if(shapes, [&](const auto& s) { return testing::Matches(HasColor(color))(s); });
        return PointsOf(*shape);
    };
    EXPECT_THAT(pointsOf(Red), ElementsAre(IsAt({10, 0, 0}, 1e-6), IsAt({10, 1, 0}, 1e-6), IsAt({9, 0, 0}, 1e-6)));
    EXPECT_THAT(pointsOf(Blue), ElementsAre(IsAt({0, 0, 0}), IsAt({1, 0, 0}), IsAt({0, 1, 0})));
    EXPECT_THAT(pointsOf(0x00FF00FF), ElementsAre(IsAt({0, 0, 0}), IsAt({1, 0, 0}), IsAt({0, 1, 0})));
}

TEST_F(MeshConverterTest, LeavesOutTheMeshesOfABagWhoseMatrixIsNoPlacement)
{
    // Three ways to be unusable: an axis of zero length that flattens the mesh, a scale factor of
    // 0, and an origin that is not finite.
    const Matrix flat = Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {});
    const Matrix noScale = Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, 0);
    const Matrix infinite = Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {INFINITY, 0, 0});
    for (const Matrix& matrix : {flat, noScale, infinite}) {
        // Opened anew for each matrix, so that the single line expected below belongs to this
        // conversion alone.
        const LogCapture log;
        TessellationWriter writer;
        writer.Bag(2).Inline().Bag(1, matrix).Inline().Mesh(Triangle012(Red));
        // A sibling with a usable matrix shows that only the members of the rejected bag are lost,
        // not the rest of the outer bag.
        writer.Inline().Bag(1, Identity).Inline().Mesh(Triangle012(Blue));
        EXPECT_THAT(Convert(writer), ElementsAre(HasColor(Blue)));
        EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("matrix is no placement")));
    }
}

TEST_F(MeshConverterTest, ConvertsASharedMeshOnceAndPlacesItWhereverItIsMet)
{
    TessellationWriter writer;
    writer.Bag(3);
    // `Shared(0)` followed by a mesh defines the record; the later `Shared(0)` without one refers
    // back to it. The definition therefore has to be written first.
    writer.Inline().Bag(1, Placement({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 0, 0})).Shared(0).Mesh(Triangle012());
    writer.Inline().Bag(1, Placement({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 20, 0})).Shared(0);
    writer.Shared(0);

    const auto shapes = Convert(writer);
    ASSERT_THAT(shapes, SizeIs(1));
    // Each placement has three points of its own: first shifted by 10 in x, then mirrored in x and
    // shifted by 20 in y, and last as it was written, because the reference stands directly in the
    // outer bag. In the second, (1, 0, 0) goes to (-1, 20, 0).
    EXPECT_THAT(PointsOf(shapes[0]),
                ElementsAre(IsAt({10, 0, 0}), IsAt({11, 0, 0}), IsAt({10, 1, 0}), IsAt({0, 20, 0}), IsAt({-1, 20, 0}),
                            IsAt({0, 21, 0}), IsAt({0, 0, 0}), IsAt({1, 0, 0}), IsAt({0, 1, 0})));
    EXPECT_THAT(shapes[0].myFaceSet.myTriangles,
                ElementsAre(Triangle{0, 1, 2}, Triangle{3, 5, 4}, Triangle{6, 7, 8})); // The mirrored copy turns.
}

TEST_F(MeshConverterTest, KeepsTheFirstPlacementOfEveryRecordOnceCopiesHaveSpentTheirBudget)
{
    const LogCapture log;
    myBodyNames = {{5, "Pad"}};
    // One byte is less than any copy needs, so the first repetition already exceeds it.
    myCopyBudget = 1;
    TessellationWriter writer;
    // The blue mesh is first met after the repetition of the red one has used up the budget. It
    // must still be converted, because a first placement does not count as a copy.
    writer.Bag(4).Shared(0).Mesh(Triangle012(Red, 5)).Shared(0).Shared(1).Mesh(Triangle012(Blue)).Shared(1);

    EXPECT_THAT(Convert(writer),
                ElementsAre(testing::AllOf(Field(&ModelData_PolyVertexSet::myName, Base_UTF16String("Pad")),
                                           HasTriangleCount(1)),
                            testing::AllOf(HasColor(Blue), HasTriangleCount(1))));
    // Two repetitions are left out, yet the warning is given once for the whole conversion.
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("repeated too often")));
}

TEST_F(MeshConverterTest, MakesTheFirstCylinderOfARecordAClosedPrism)
{
    const std::vector<Point3> circle = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& [attributes, isColored] : {std::pair{GraphicAttributes{ValidColorFlags, Red}, true},
                                                std::pair{GraphicAttributes{FillerColorFlags, Red}, false}}) {
        TessellationWriter writer;
        writer.Cylinder(circle, {0, 0, 5}, 3, {.myAttributes = attributes});
        const auto shapes = Convert(writer);
        ASSERT_THAT(shapes, SizeIs(1));
        if (isColored)
            EXPECT_THAT(shapes[0], HasColor(Red));
        else
            EXPECT_THAT(shapes[0], HasDefaultAppearance());
        const auto& prism = shapes[0].myFaceSet;
        // Two points for each of the four circle points, plus the two centres of the caps. Each
        // circle point is followed by its copy moved along the axis, so even indices lie on the
        // base and odd ones on the top; the centres come last, at 8 and 9.
        EXPECT_THAT(prism.myCoordinates, SizeIs(10));
        EXPECT_THAT(PointsOf(shapes[0])[1], IsAt({1, 0, 5}));
        EXPECT_THAT(PointsOf(shapes[0])[3], IsAt({0, 1, 5}));
        EXPECT_THAT(PointsOf(shapes[0])[9], IsAt({0, 0, 5}));
        // Eight triangles for the sides, two per circle point, and then four for each cap.
        ASSERT_THAT(prism.myTriangles, SizeIs(16));
        EXPECT_EQ(prism.myTriangles.front(), (Triangle{0, 2, 1}));
        // The first triangle of the top cap: (0, 1, 5), (0, 0, 5), (1, 0, 5) in this order faces
        // +z, out of the prism.
        EXPECT_EQ(prism.myTriangles[8], (Triangle{3, 9, 1}));
        // The last triangle of the base cap leads from the last circle point back to the first,
        // which closes the ring. Its order makes it face -z, again outwards.
        EXPECT_EQ(prism.myTriangles.back(), (Triangle{6, 8, 0}));
    }

    // A single circle point encloses nothing, so no shape comes out at all.
    TessellationWriter oneCirclePoint;
    oneCirclePoint.Cylinder({{1, 0, 0}}, {0, 0, 5});
    EXPECT_THAT(Convert(oneCirclePoint), IsEmpty());
}

TEST_F(MeshConverterTest, LeavesOutTrianglesThatLackAVertexAndConvertsNoCustomMesh)
{
    const LogCapture log;
    TessellationWriter writer;
    writer.Bag(2).Inline();
    // With four vertices the valid indices are 0 to 3. The middle triangle (1, 3, 4) asks for a
    // fifth one and is dropped, while those before and after it are kept.
    writer.Mesh({.myVertices = VertexBuffer{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
                 .myFaces = {{{.myTriangles = {0, 1, 2, 1, 3, 4, 3, 2, 1}}}}});
    writer.Inline().Custom(1).MeshGP({.myTriangles = {0, 1, 2}}, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}).Attributes({});

    EXPECT_THAT(Convert(writer), ElementsAre(Field(&ModelData_PolyVertexSet::myFaceSet,
                                                   Field(&X3DGeometry3D_IndexedFaceSet::myTriangles,
                                                         ElementsAre(Triangle{0, 1, 2}, Triangle{3, 2, 1})))));
    // The only warning is about the dropped triangle; the custom mesh is passed over without one.
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("damaged triangles")));
}

TEST_F(MeshConverterTest, SpendsOnEachFaceNoTimeThatGrowsWithTheVertexBuffer)
{
    // If each face cleared or scanned something the size of the vertex buffer, this would come to
    // 100,000 * 4,000,000 = 4e11 steps, far beyond the limit of ten seconds. Work that follows the
    // face's own corners stays tiny.
    constexpr std::uint32_t vertexCount = 4'000'000;
    constexpr std::uint32_t faceCount = 100'000;
    TessellationWriter writer;
    writer.MeshHeadAtOrigin(vertexCount).LevelCount(0).SetCount(1);
    std::vector<ColoredFace> faces(faceCount);
    // The corners are spread over the whole buffer, so a face cannot be handled as a short range
    // of vertices. The largest product is 99,999 * 37 = 3,699,963, which is still a valid index,
    // so no triangle is dropped as damaged.
    for (std::uint32_t face = 0; face < faceCount; ++face)
        faces[face].myFace.myTriangles = {face, vertexCount - 1 - face, face * 37};
    writer.ExtendedSet(faces).MeshTail();

    // The clock starts after the records are written, so it covers reading and conversion but not
    // the building of the input.
    const auto start = std::chrono::steady_clock::now();
    const auto shapes = Convert(writer);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    ASSERT_THAT(shapes, ElementsAre(HasTriangleCount(faceCount)));
    EXPECT_THAT(shapes[0].myFaceSet.myCoordinates, SizeIs(3 * faceCount - 1)); // The first face uses vertex 0 twice.
    EXPECT_LT(spent.count(), 10.0) << "a face took time in proportion to the vertex buffer";
}

} // namespace
} // namespace tovan::test

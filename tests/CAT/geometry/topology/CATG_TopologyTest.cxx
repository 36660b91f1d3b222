/*
 * Builds small bodies, faces, wires and vertices as entities, converts them to OCCT shapes and
 * checks the result by validity, volume, area, edge tolerance and reported failures. Many tests
 * first make a sound box and then spoil one thing in it, which has to happen before Convert is
 * called. Some examine the converted shape itself, others what Algo_Shape::FixShape makes of it.
 * Failures pile up in myGenerator during a test, so loops compare against an earlier count or
 * expect none at all. A loop that builds several boxes must also clear myEdges and myVertices in
 * between.
 */
#include "CAT/geometry/topology/BoxFixture.hxx"
#include "geometry/topology/CATG_FacePCurves.hxx"
#include "geometry/topology/CATG_PCurveRange.hxx"

#include <tovan/topology/Algo_Shape.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <numbers>

namespace tovan::test {
namespace {

using CATG_TopologyTest = BoxFixture;

//! A map known at its ends alone, where 0 goes to 0 and \a edgeEnd to \a linkEnd.
std::unique_ptr<CATSchema_MapX> MapOfTwoSamples(double edgeEnd, double linkEnd)
{
    // Between the samples only interpolation is possible, so a carried parameter is an estimate.
    // With the ends 2 and 1, the edge parameter 1 goes to 0.5.
    auto map = std::make_unique<CATSchema_SetOfPointsMapX>();
    map->myEdgeRange = {0, edgeEnd};
    map->myLinkRange = {0, linkEnd};
    map->myEdgeSamples = {0, edgeEnd};
    map->myLinkSamples = {0, linkEnd};
    return map;
}

// The volume is signed: a closed shape whose faces look inwards gives a negative value. Several
// tests rely on that to tell orientation.
double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return properties.Mass();
}

double Area(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shape, properties);
    return properties.Mass();
}

// Gives 0 for a shape without edges, so a check against an upper bound says nothing unless the
// edges are known to exist. An edge shared by two faces is visited twice, which does not change
// the maximum.
double LargestEdgeTolerance(const TopoDS_Shape& shape)
{
    double largest = 0;
    for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next())
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Edge(edges.Current())));
    return largest;
}

TEST_F(CATG_TopologyTest, ABoxBecomesAValidSolidOfItsVolume)
{
    for (const bool isOneLoopBackwards : {false, true}) {
        SCOPED_TRACE(isOneLoopBackwards);
        // EdgeBetween would otherwise hand back edges of the first box, with pcurves of its faces
        // still among their end points. MakeBox appends its vertices, so the indices 0 to 7 would
        // also still name the old ones.
        myEdges.clear();
        myVertices.clear();
        const TopoDS_Shape converted = Convert<TopoDS_HShape>(MakeBox(isOneLoopBackwards)).Shape();
        const TopoDS_Shape body = Algo_Shape::FixShape(converted, Tolerance);

        EXPECT_TRUE(BRepCheck_Analyzer(body).IsValid());
        EXPECT_NEAR(Volume(body), 1, 1e-9);
        EXPECT_NEAR(Area(body), 6, 1e-9);
        // An edge tolerance above the converter's own would mean that a gap had been covered up
        // rather than avoided.
        EXPECT_LE(LargestEdgeTolerance(body), Tolerance);
        // The map holds each solid once, so this counts distinct solids and not visits.
        TopTools_IndexedMapOfShape solids;
        TopExp::MapShapes(body, TopAbs_SOLID, solids);
        EXPECT_EQ(solids.Extent(), 1);
        EXPECT_TRUE(myLog.Lines().empty()) << testing::PrintToString(myLog.Lines());
    }
}

TEST_F(CATG_TopologyTest, AFaceOnAReversedSurfaceEntersTheShellTurnedRound)
{
    // Only the volume of the shape as converted shows it: the repair would turn the face round.
    const TopoDS_Shape converted = Convert<TopoDS_HShape>(MakeBox(false, true)).Shape();
    // The volume adds a signed share per face, measured from the origin. The sides x = 1, y = 1
    // and z = 1 give 1/3 each and the others nothing, so with the side x = 1 the wrong way round
    // the sum would be 1/3.
    EXPECT_NEAR(Volume(converted), 1, 1e-9);
    const TopoDS_Shape body = Algo_Shape::FixShape(converted, Tolerance);
    EXPECT_TRUE(BRepCheck_Analyzer(body).IsValid());
    EXPECT_NEAR(Volume(body), 1, 1e-9);
}

TEST_F(CATG_TopologyTest, AFaceOnAPartOfABSplineCarriesThatPart)
{
    // MakeSide looks its corners up in myVertices, which MakeBox fills in other tests. Only the
    // bounds of the surface are read here, so it does not matter that these corners of the unit
    // cube lie away from the saddle.
    for (int vertex = 0; vertex < 8; ++vertex)
        myVertices.push_back(&MakeVertex(vertex));
    auto& saddle = MakeSaddle();
    // The corners 0, 1, 3 and 2 go to the corners of [2, 3] x [2, 4].
    const auto uvOf = [](int corner) { return gp_XY(2 + (corner & 1), 2 + 2 * ((corner >> 1) & 1)); };
    auto& face = MakeSide({0, 1, 3, 2}, saddle, uvOf);
    // Links are handed out as const. The cast lets the test add a box to the loop after the first
    // conversion.
    auto& loop = const_cast<CATSchema_Loop&>(*face.FindFirstLinked<CATSchema_Loop>());
    const auto boundsOf = [&](const CATSchema_Face& entity) {
        double uMin = 0;
        double uMax = 0;
        double vMin = 0;
        double vMax = 0;
        BRep_Tool::Surface(TopoDS::Face(Convert<TopoDS_HShape>(entity).Shape()))->Bounds(uMin, uMax, vMin, vMax);
        return std::array{uMin, uMax, vMin, vMax};
    };
    // Without a box the face keeps the whole spline, [1, 3] x [2, 4], although its loop covers
    // only half of it in u.
    EXPECT_EQ(boundsOf(face), (std::array<double, 4>{1, 3, 2, 4})) << "without a box of its loop";

    // The two entries are opposite corners, each a u and a v given as span and local value: (2, 2)
    // and (3, 4), all in span 1.
    loop.myUVBox = CATSchema_LoopUVBox{{{1, 2}, {1, 2}}, {{1, 3}, {1, 4}}};
    // A new face entity over the same loop, so that the result cannot be the one already made for
    // the first face.
    auto& boxed = Make<CATSchema_Face>(saddle, loop);
    EXPECT_EQ(boundsOf(boxed), (std::array<double, 4>{2, 3, 2, 4}));
}

TEST_F(CATG_TopologyTest, AnEndCarriedBetweenTheSamplesOfAMapMovesToItsVertex)
{
    // The bottom is made before the front, so on this edge reference 0 is the bottom's pcurve and
    // reference 1 the front's.
    auto& body = MakeBox(false);
    // The end of the edge from corner 0 to corner 1 is given on the pcurve of one face only; a map of two samples
    // that misses the middle carries it halfway along the pcurve of the other face.
    CATSchema_PointOnEdgeCurve& end = *myEdges.at({0, 1}).myEnd;
    auto& edgeCurve = Make<CATSchema_IntCurve>(*end.myReferences[0], *end.myReferences[1]);
    // The edge curve shares the parameter of its link 0, and the map leads to link 1. The end at 1
    // is therefore right on the bottom, but comes to 0.5 on the front where the vertex lies at 1.
    edgeCurve.myMaps.push_back(MapOfTwoSamples(2, 1));
    end.myReferences = {&edgeCurve};
    end.myParameters = {{1, 1}};

    const TopoDS_Shape shape = Algo_Shape::FixShape(Convert<TopoDS_HShape>(body).Shape(), Tolerance);
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    EXPECT_NEAR(Volume(shape), 1, 1e-9);
    // Widening the tolerance to bridge the missing half of the edge would also give a closed
    // shape; this bound rules that out.
    EXPECT_LE(LargestEdgeTolerance(shape), Tolerance);
}

TEST_F(CATG_TopologyTest, AnEndCarriedBeyondTheStoredStretchOfALineIsKept)
{
    // The front's pcurve of the edge from corner 0 to corner 1 is a line of which a document stores far less than
    // the edge, and the edge's end reaches it through a map of two samples. A line of other than unit speed is a
    // bounded segment once converted; one map carries the end right, the other short of it.
    const struct
    {
        double mySpeed;
        double myLinkEnd;
        // In each case the stored stretch covers a quarter of the edge: 0.25 at speed 1, 0.125 at
        // speed 2. The edge parameter 1 is carried to 1, 0.9 and 0.5, while the right values are
        // 1, 1 and 0.5.
        double myStretchEnd;
    } cases[] = {{1, 2, 0.25}, {1, 1.8, 0.25}, {2, 1, 0.125}};
    for (const auto& [speed, linkEnd, stretchEnd] : cases) {
        SCOPED_TRACE(testing::Message() << speed << " " << linkEnd);
        myEdges.clear();
        myVertices.clear();
        auto& body = MakeBox(false);
        CATSchema_PointOnEdgeCurve& end = *myEdges.at({0, 1}).myEnd;
        auto* front = const_cast<CATSchema_PLine*>(end.myReferences[1]->As<CATSchema_PLine>());
        ASSERT_TRUE(front);
        // The direction is no longer of unit length, so corner 1 lies at parameter 1 / speed. The
        // start stays at 0, and its stored parameter needs no change.
        front->myDirection2d *= speed;
        front->myStartParameter = 0;
        front->myEndParameter = stretchEnd;
        auto& edgeCurve = Make<CATSchema_IntCurve>(*end.myReferences[0], *front);
        edgeCurve.myMaps.push_back(MapOfTwoSamples(2, linkEnd));
        end.myReferences = {&edgeCurve};
        end.myParameters = {{1, 1}};

        const TopoDS_Shape shape = Algo_Shape::FixShape(Convert<TopoDS_HShape>(body).Shape(), Tolerance);
        // The failures are not reset between the cases, so this also requires that the earlier
        // ones left none.
        EXPECT_TRUE(myGenerator.Failures().empty());
        EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
        EXPECT_NEAR(Volume(shape), 1, 1e-9);
        EXPECT_LE(LargestEdgeTolerance(shape), Tolerance);
    }
}

TEST_F(CATG_TopologyTest, AnEndCarriedPastAFullTurnOfACircleIsKept)
{
    // The face of the plane z = 0 between the chord and the arc of the unit circle from -60 to 60 degrees. The arc
    // starts at 300 degrees of its pcurve, and its end reaches it through a map of two samples at 420 degrees.
    const auto vertexAt = [&](double angle) -> CATSchema_Vertex& {
        auto& point = Make<CATSchema_CartesianPoint>();
        point.myPoint = {std::cos(angle), std::sin(angle), 0};
        return Make<CATSchema_Vertex>(Make<CATSchema_MacroPoint>(point));
    };
    CATSchema_Vertex& low = vertexAt(-M_PI / 3);
    CATSchema_Vertex& high = vertexAt(M_PI / 3);
    auto& plane = MakePlane();

    auto& circle = Make<CATSchema_PCircle>(plane);
    circle.myRadius = 1;
    circle.myParameterLength = 1;
    circle.myStartParameter = -M_PI / 3;
    circle.myEndParameter = M_PI / 3;
    auto& edgeCurve = Make<CATSchema_IntCurve>(MakeCircle(WorldAxes, 1), circle);
    // The map is the identity, but known at its two ends alone, so the end still arrives as an
    // interpolated value.
    edgeCurve.myMaps.push_back(MapOfTwoSamples(3 * M_PI, 3 * M_PI));
    auto& arcStart = Make<CATSchema_PointOnEdgeCurve>(circle);
    // The pcurve stores the same arc one turn lower, from -60 to 60 degrees. The range from 300 to
    // 420 degrees crosses the seam; bringing the end back into one turn would give 60 degrees,
    // before the start.
    arcStart.myParameters = {{1, 5 * M_PI / 3}};
    auto& arcEnd = Make<CATSchema_PointOnEdgeCurve>(edgeCurve);
    arcEnd.myParameters = {{1, 7 * M_PI / 3}};
    auto& arc = Make<CATSchema_Edge>(low, arcStart, high, arcEnd);

    const double chordLength = std::sqrt(3.0);
    // The line starts at the upper vertex (0.5, sqrt(3) / 2) and runs down at unit speed, so its
    // parameter reaches the lower vertex at the length of the chord.
    auto& line = MakePLine(plane, {0.5, chordLength / 2}, {0, -1});
    auto& chordStart = Make<CATSchema_PointOnEdgeCurve>(line);
    chordStart.myParameters = {{1, 0}};
    auto& chordEnd = Make<CATSchema_PointOnEdgeCurve>(line);
    chordEnd.myParameters = {{1, chordLength}};
    auto& chord = Make<CATSchema_Edge>(high, chordStart, low, chordEnd);

    // A loop lists its edges first, then their pcurves in the same order, then the surface. The
    // senses go with the edges alone.
    auto& loop = Make<CATSchema_Loop>(arc, chord, circle, line, plane);
    loop.myEdgeSenses = {CATSchema_Sense::Positive, CATSchema_Sense::Positive};
    const TopoDS_Shape face = Convert<TopoDS_HShape>(Make<CATSchema_Face>(plane, loop)).Shape();
    EXPECT_TRUE(myGenerator.Failures().empty());
    EXPECT_TRUE(BRepCheck_Analyzer(face).IsValid());
    // The area of a circular segment, (a - sin a) / 2 for radius 1. With a = 120 degrees that is
    // about 0.614.
    EXPECT_NEAR(Area(face), (2 * M_PI / 3 - std::sin(2 * M_PI / 3)) / 2, 1e-9);
    EXPECT_LE(LargestEdgeTolerance(face), Tolerance);
}

TEST_F(CATG_TopologyTest, AFaceWhosePCurveIsEndlessCostsThatFace)
{
    auto& body = MakeBox(false);
    // The ends of the edge from corner 0 to corner 1 are given on the pcurve of the other face alone, and the stored
    // range of the bottom's pcurve is empty: nothing bounds it.
    EdgeEntities& edge = myEdges.at({0, 1});
    // The pcurve has to be fetched before the loop below erases the first reference from both end
    // points, after which index 0 names the front's pcurve.
    auto* line = const_cast<CATSchema_PLine*>(edge.myEnd->myReferences[0]->As<CATSchema_PLine>());
    ASSERT_TRUE(line);
    line->myEndParameter = line->myStartParameter;
    for (CATSchema_PointOnEdgeCurve* end : {edge.myStart, edge.myEnd}) {
        end->myReferences.erase(end->myReferences.begin());
        end->myParameters.erase(end->myParameters.begin());
    }

    const TopoDS_Shape converted = Convert<TopoDS_HShape>(body).Shape();
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(converted, TopAbs_FACE, faces);
    EXPECT_EQ(faces.Extent(), 5);
    std::vector<std::string> failures;
    for (const Base_GeneratorV2::Failure& failure : myGenerator.Failures())
        failures.push_back(failure.myText);
    // Only the presence of this cause is required, not the full list. The count of faces above
    // shows that the failure costs no other face.
    EXPECT_THAT(failures, testing::Contains("A pcurve runs far outside its surface"));
}

TEST_F(CATG_TopologyTest, AFaceThatFailsCostsOnlyItselfAndTheOthersFaceOutwards)
{
    for (std::size_t lostIndex = 0; lostIndex < 6; ++lostIndex) {
        SCOPED_TRACE(lostIndex);
        myEdges.clear();
        myVertices.clear();
        // Failures of earlier rounds stay in the generator, so the texts compared below start from
        // this count.
        const std::size_t earlier = myGenerator.Failures().size();
        auto& body = MakeBox(false);
        // The links lead from body to lump to volume to shell.
        auto* shell = const_cast<CATSchema_Shell*>(body.Link(0)->Link(0)->Link<CATSchema_Shell>(0));
        // Keeps only the surface and drops the loop, so the face has no boundary to convert.
        const_cast<CATSchema_Face*>(shell->Link<CATSchema_Face>(lostIndex))->myReferences.resize(1);

        const TopoDS_Shape converted = Convert<TopoDS_HShape>(body).Shape();
        TopTools_IndexedMapOfShape solids;
        TopExp::MapShapes(converted, TopAbs_SOLID, solids);
        EXPECT_EQ(solids.Extent(), 0) << "An open shell is no solid's boundary";
        const TopoDS_Shape mended = Algo_Shape::FixShape(converted, Tolerance);
        int faces = 0;
        for (TopExp_Explorer explorer(mended, TopAbs_FACE); explorer.More(); explorer.Next(), ++faces) {
            BRepGProp_Face properties(TopoDS::Face(explorer.Current()));
            double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
            properties.Bounds(uMin, uMax, vMin, vMax);
            gp_Pnt point;
            gp_Vec normal;
            properties.Normal((uMin + uMax) / 2, (vMin + vMax) / 2, point, normal);
            // The vector goes from the centre of the box to the middle of the face, and
            // BRepGProp_Face gives the normal with the face's orientation applied. For the bottom,
            // (0, 0, -0.5) and (0, 0, -1) give 0.5; a face turned inwards would give a negative
            // value.
            EXPECT_GT(normal.Dot(gp_Vec(gp_Pnt(0.5, 0.5, 0.5), point)), 0)
                << "Seen from its back at " << point.X() << " " << point.Y() << " " << point.Z();
        }
        EXPECT_EQ(faces, 5);
        std::vector<std::string> failures;
        for (std::size_t index = earlier; index < myGenerator.Failures().size(); ++index)
            failures.push_back(myGenerator.Failures()[index].myText);
        EXPECT_THAT(failures,
                    testing::ElementsAre("Failed to convert face", "CATIA Shell linked object conversion failed"));
    }
}

TEST_F(CATG_TopologyTest, AFaceOrEdgeWithoutItsSenseFailsWithItsMessage)
{
    auto& body = MakeBox(false);
    auto* shell = const_cast<CATSchema_Shell*>(body.Link(0)->Link(0)->Link<CATSchema_Shell>(0));
    // The senses are matched to the links by position, so removing the last one affects the sixth
    // face. Likewise the loop below loses the sense of its fourth edge.
    shell->mySenses.pop_back();
    const CATSchema_Face* face = shell->Link<CATSchema_Face>(0);
    auto* loop = const_cast<CATSchema_Loop*>(face->Link<CATSchema_Loop>(1));
    loop->myEdgeSenses.pop_back();

    const TopoDS_Shape converted = Convert<TopoDS_HShape>(body).Shape();
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(converted, TopAbs_FACE, faces);
    // Only the face without a sense is lost. The face that misses an edge still converts.
    EXPECT_EQ(faces.Extent(), 5);
    std::vector<std::pair<const Base_HandledObject*, std::string>> failures;
    for (const Base_GeneratorV2::Failure& failure : myGenerator.Failures())
        failures.emplace_back(failure.myEntity, failure.myText);
    // The entity is compared along with the text, so the failure must be pinned to the very link
    // whose sense is missing.
    EXPECT_THAT(failures, testing::Contains(std::pair{shell->Link(5), "CATIA Shell linked object conversion failed"}));
    EXPECT_THAT(failures, testing::Contains(std::pair{loop->Link(3), "Failed to convert edge"}));
}

TEST_F(CATG_TopologyTest, TopologyThatDoesNotConvertSaysWhatFailed)
{
    const auto& noPoint = Make<CATSchema_Vertex>();
    const auto& noUsablePoint = Make<CATSchema_Vertex>(Make<CATSchema_MacroPoint>());
    // The lists are compared whole and in order, the cause before what it brings down. For the
    // edge, each vertex first gives its own message and then "Failed to convert point", and the
    // edge comes last. The lump does not end in "No body contents converted", because its second
    // link still converts.
    const struct
    {
        const char* myWhat;
        const CATSchema_Entity& myEntity;
        std::vector<std::string> myFailures;
    } cases[] = {
        {"a body of nothing", Make<CATSchema_Body>(), {"No body contents converted"}},
        {"a vertex without a macro point", noPoint, {"No MacroPoint in vertex"}},
        {"a vertex whose macro point gives no point", noUsablePoint, {"Failed to convert vertex"}},
        {"an edge whose vertices fail",
         Make<CATSchema_Edge>(noPoint, noUsablePoint),
         {"No MacroPoint in vertex", "Failed to convert point", "Failed to convert vertex", "Failed to convert point",
          "Failed to convert edge"}},
        {"a body whose only link fails",
         Make<CATSchema_Body>(noPoint),
         {"No MacroPoint in vertex", "CATIA Body linked object conversion failed", "No body contents converted"}},
        {"a lump whose first link fails",
         Make<CATSchema_Lump>(noPoint, MakeBox(false)),
         {"No MacroPoint in vertex", "CATIA Body linked object conversion failed"}},
        {"a face whose only loop has no edge",
         Make<CATSchema_Face>(MakePlane(), Make<CATSchema_Loop>()),
         {"Failed to convert loop", "Failed to convert loop", "Failed to convert face"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.myWhat);
        EXPECT_EQ(FailuresOf(test.myEntity), test.myFailures);
    }
}

TEST_F(CATG_TopologyTest, ASolidStoredInsideOutIsTurnedRound)
{
    auto& body = MakeBox(false);
    auto* shell = const_cast<CATSchema_Shell*>(body.Link(0)->Link(0)->Link<CATSchema_Shell>(0));
    std::ranges::fill(shell->mySenses, CATSchema_Sense::Positive);
    const TopoDS_Shape converted = Convert<TopoDS_HShape>(body).Shape();
    // The converter keeps the stored senses as they are, hence -1. Turning the solid round is left
    // to the repair.
    EXPECT_NEAR(Volume(converted), -1, 1e-9);
    EXPECT_NEAR(Volume(Algo_Shape::FixShape(converted, Tolerance)), 1, 1e-9);
}

//! A face of the plane z = 0 in the square [0, 2] x [0, 2], with a round hole of radius 0.5 that touches the lower
//! side at (1, 0). As documents have it, one loop bounds both: it runs round the hole, in two halves, when it comes
//! to that point. The face has the sense -1, and its loop runs clockwise in (u, v).
class CATG_LoopTest : public GeometryFixture
{
protected:
    CATSchema_Vertex& MakeVertexAt(const gp_XY& point)
    {
        auto& cartesian = Make<CATSchema_CartesianPoint>();
        cartesian.myPoint = {point.X(), point.Y(), 0};
        return Make<CATSchema_Vertex>(Make<CATSchema_MacroPoint>(cartesian));
    }

    //! An edge along the pcurve from \a start to \a end, which runs in the sense of the loop.
    void AddEdge(CATSchema_Vertex& from, CATSchema_Vertex& to, const CATSchema_PCurve& pcurve, double start, double end)
    {
        // Both end points are given on the pcurve itself, so no map is needed to find the range of
        // the edge.
        auto& first = Make<CATSchema_PointOnEdgeCurve>(pcurve);
        first.myParameters = {{1, start}};
        auto& last = Make<CATSchema_PointOnEdgeCurve>(pcurve);
        last.myParameters = {{1, end}};
        myEdges.push_back(&Make<CATSchema_Edge>(from, first, to, last));
        myPCurves.push_back(&pcurve);
    }

    void AddSide(CATSchema_Vertex& from, CATSchema_Vertex& to, const gp_XY& start, const gp_XY& end)
    {
        // The direction is the whole way from start to end, so the parameter 1 falls on the end
        // whatever the length of the side.
        AddEdge(from, to, MakePLine(myPlane, start, end - start), 0, 1);
    }

    CATSchema_Face& MakeFace()
    {
        // The first corner is the point where the hole touches the side. The others follow
        // clockwise, and the side from (2, 0) back to (1, 0) closes the square.
        const std::array<gp_XY, 5> corners{{{1, 0}, {0, 0}, {0, 2}, {2, 2}, {2, 0}}};
        std::array<CATSchema_Vertex*, corners.size()> vertices{};
        std::ranges::transform(corners, vertices.begin(),
                               [this](const gp_XY& corner) { return &MakeVertexAt(corner); });
        // The loop starts with this side so that the hole comes in the middle of it: one side, two
        // halves of the circle, then the remaining four, seven edges in all.
        AddSide(*vertices[4], *vertices[0], corners[4], corners[0]);
        auto& hole = Make<CATSchema_PCircle>(myPlane);
        hole.mySurfaceParameter = {{1, 1}, {1, 0.5}};
        hole.myRadius = 0.5;
        hole.myParameterLength = 0.5;
        CATSchema_Vertex& top = MakeVertexAt({1, 1});
        // The circle about (1, 0.5) starts at -90 degrees, which is (1, 0), and runs
        // counterclockwise over (1, 1) back to it. That is against the sense of the square, as a
        // hole requires. The vertex at (1, 0) is the same object in all four edges that meet
        // there.
        AddEdge(*vertices[0], top, hole, -pi / 2, pi / 2);
        AddEdge(top, *vertices[0], hole, pi / 2, 3 * pi / 2);
        for (std::size_t index = 0; index + 1 < corners.size(); ++index)
            AddSide(*vertices[index], *vertices[index + 1], corners[index], corners[index + 1]);

        auto& loop = Make<CATSchema_Loop>();
        loop.myReferences.assign(myEdges.begin(), myEdges.end());
        loop.myReferences.insert(loop.myReferences.end(), myPCurves.begin(), myPCurves.end());
        loop.myReferences.push_back(&myPlane);
        loop.myEdgeSenses.assign(myEdges.size(), CATSchema_Sense::Positive);
        auto& face = Make<CATSchema_Face>(myPlane, loop);
        face.mySense = CATSchema_Sense::Negative;
        return face;
    }

    static constexpr double pi = std::numbers::pi;

    CATSchema_Plane& myPlane = MakePlane();
    // MakeFace appends to both lists and does not clear them, so it can be called once per test.
    // Their orders must agree, since the loop pairs edges with pcurves by position.
    std::vector<const CATSchema_Entity*> myEdges;
    std::vector<const CATSchema_Entity*> myPCurves;
};

TEST_F(CATG_LoopTest, ALoopThatRunsRoundATangentHoleBecomesTwoWires)
{
    const TopoDS_Shape face = Convert<TopoDS_HShape>(MakeFace()).Shape();
    int wires = 0;
    // The iterator goes over the direct children of the face, which are its wires.
    for (TopoDS_Iterator children(face); children.More(); children.Next())
        ++wires;
    EXPECT_EQ(wires, 2);

    Handle(ShapeBuild_ReShape) history;
    const TopoDS_Shape fixed = Algo_Shape::FixShape(face, Tolerance, &history);
    EXPECT_TRUE(BRepCheck_Analyzer(fixed).IsValid());
    EXPECT_TRUE(history.IsNull()) << "The repair of invalid bodies had to step in";
    // The square of area 4 less the hole, pi * 0.5 * 0.5. A hole taken as material would not give
    // this.
    EXPECT_NEAR(Area(fixed), 4 - pi / 4, 1e-9);
}

//! An edge curve whose link 0 is a line in space and whose link 1 is a pcurve P, with the map t = 2 s + 3 from P's
//! parameter s to its own; the edge's end points are given on the line.
class CATG_PCurveRangeTest : public GeometryFixture
{
protected:
    // The ends 5 and 9 on the line correspond to s = (5 - 3) / 2 = 1 and (9 - 3) / 2 = 3 on the
    // pcurve. The body can use myEdgeCurve and the end points because the member initializers have
    // run by then.
    CATG_PCurveRangeTest()
    {
        auto map = std::make_unique<CATSchema_LinearMapX>();
        map->myScale = 2;
        map->myShift = 3;
        myEdgeCurve.myMaps.push_back(std::move(map));
        myStart.myParameters = {{1, 5}};
        myEnd.myParameters = {{1, 9}};
    }

    // The members are initialised in the order of their declaration, and the later ones link the
    // earlier ones. Moving one up would link a reference that is not bound yet.
    CATSchema_Plane& myPlane = MakePlane();
    CATSchema_PLine& myPCurve = MakePLine(myPlane, {0, 0}, {1, 0});
    CATSchema_Line& myLine = Make<CATSchema_Line>();
    CATSchema_IntCurve& myEdgeCurve = Make<CATSchema_IntCurve>(myLine, myPCurve);
    CATSchema_PointOnEdgeCurve& myStart = Make<CATSchema_PointOnEdgeCurve>(myLine);
    CATSchema_PointOnEdgeCurve& myEnd = Make<CATSchema_PointOnEdgeCurve>(myLine);
    CATSchema_Edge& myEdge = Make<CATSchema_Edge>(myEdgeCurve, myStart, myEnd);
};

TEST_F(CATG_PCurveRangeTest, CarriesTheEndsThroughTheMapsOfTheEdgeCurve)
{
    const CATG_PCurveRange range = CATG_ComputePCurveRange(myEdge, myPCurve, &myEdgeCurve);
    EXPECT_EQ(range.myEnds, (std::array<double, 2>{1, 3}));
    // The rank tells how an end was found: 3 on the pcurve itself, 2 through an exact map, 0 not
    // at all. A value interpolated between samples ranks below 2.
    EXPECT_EQ(range.myRanks, (std::array<int, 2>{2, 2}));
}

TEST_F(CATG_PCurveRangeTest, TakesAParameterOnThePCurveItselfOverACarriedOne)
{
    // The end now has two descriptions that disagree on purpose: 9 on the line, which would be
    // carried to 3, and 4 on the pcurve.
    myEnd.myReferences.push_back(&myPCurve);
    myEnd.myParameters.push_back({1, 4});
    const CATG_PCurveRange range = CATG_ComputePCurveRange(myEdge, myPCurve, &myEdgeCurve);
    EXPECT_EQ(range.myEnds, (std::array<double, 2>{1, 4}));
    EXPECT_EQ(range.myRanks, (std::array<int, 2>{2, 3}));
}

TEST_F(CATG_PCurveRangeTest, PrefersAnExactValueToOneInterpolatedBetweenSamples)
{
    auto& sampledCurve = Make<CATSchema_IntCurve>(myLine, myPCurve);
    sampledCurve.myMaps.push_back(MapOfTwoSamples(10, 20));
    // The sampled curve comes first, so taking the first match would give 10 instead of 1. No edge
    // curve is passed in the call, so both maps are reached through the references of the start
    // point.
    myStart.myReferences = {&sampledCurve, &myEdgeCurve};
    myStart.myParameters = {{1, 5}, {1, 5}};
    const CATG_PCurveRange range = CATG_ComputePCurveRange(myEdge, myPCurve, nullptr);
    EXPECT_EQ(range.myEnds[0], 1);
    EXPECT_EQ(range.myRanks[0], 2);
}

TEST_F(CATG_PCurveRangeTest, GoesThroughEachSharedTreeOfEdgeCurvesOnce)
{
    // Each level links the one below twice, and no map carries the line's parameter up to the pcurve: a search that
    // went through each shared tree again would not end.
    const CATSchema_EdgeCurve* below = &Make<CATSchema_IntCurve>(Make<CATSchema_Line>(), myLine);
    // From 64 levels with two links each, 2^64 routes lead down to the bottom, though only a few
    // dozen distinct curves exist.
    for (int level = 0; level < 64; ++level)
        below = &Make<CATSchema_IntCurve>(*below, *below);
    const CATG_PCurveRange range =
        CATG_ComputePCurveRange(myEdge, myPCurve, &Make<CATSchema_IntCurve>(*below, myPCurve));
    EXPECT_EQ(range.myRanks, (std::array<int, 2>{0, 0}));
}

//! Vertices whose macro points describe them in each of the ways that documents do.
class CATG_VertexTest : public GeometryFixture
{
protected:
    //! The x axis.
    CATSchema_Line& myLine = MakeXAxis();

    CATSchema_Line& MakeXAxis()
    {
        auto& line = Make<CATSchema_Line>();
        line.myDirection = {1, 0, 0};
        return line;
    }

    // The line is reached through an edge curve that has the same parameter, so the point lies at
    // x = parameter.
    CATSchema_PointOnEdgeCurve& PointOnEdgeCurve(double parameter)
    {
        auto& point = Make<CATSchema_PointOnEdgeCurve>(Make<CATSchema_SimCurve>(myLine));
        point.myParameters = {{1, parameter}};
        return point;
    }

    // Goes the whole way through a vertex in a volume, so what is tested is the point of the
    // converted vertex.
    gp_Pnt PointOf(const CATSchema_MacroPoint& macroPoint)
    {
        const TopoDS_Shape vertex =
            Convert<TopoDS_HShape>(Make<CATSchema_VertexInVolume>(Make<CATSchema_Vertex>(macroPoint))).Shape();
        return BRep_Tool::Pnt(TopoDS::Vertex(vertex));
    }
};

TEST_F(CATG_VertexTest, LiesWhereItsMacroPointSays)
{
    auto& cartesian = Make<CATSchema_CartesianPoint>();
    cartesian.myPoint = {1, 2, 3};
    EXPECT_THAT(PointOf(Make<CATSchema_MacroPoint>(cartesian)), IsAt(gp_Pnt(1, 2, 3)));

    // Points on edge curves come before any other description, and do not quite agree.
    EXPECT_THAT(PointOf(Make<CATSchema_MacroPoint>(cartesian, PointOnEdgeCurve(0), PointOnEdgeCurve(2))),
                IsAt(gp_Pnt(1, 0, 0)));

    auto& onCurve = Make<CATSchema_PointOnCurve>(myLine);
    onCurve.myParameter = {1, 4};
    EXPECT_THAT(PointOf(Make<CATSchema_MacroPoint>(onCurve)), IsAt(gp_Pnt(4, 0, 0)));

    auto& surface = MakePlane();
    auto& onSurface = Make<CATSchema_PointOnSurface>(surface);
    onSurface.myU = 5;
    onSurface.myV = 6;
    EXPECT_THAT(PointOf(Make<CATSchema_MacroPoint>(onSurface)), IsAt(gp_Pnt(5, 6, 0)));
}

TEST_F(CATG_VertexTest, ALinkThatCannotBeEvaluatedCostsOnlyItsPointAndIsReported)
{
    // The parameter is far beyond what can be evaluated on the line. The other point alone then
    // places the vertex at x = 2.
    CATSchema_PointOnEdgeCurve& unreachable = PointOnEdgeCurve(1e200);
    EXPECT_THAT(PointOf(Make<CATSchema_MacroPoint>(PointOnEdgeCurve(2), unreachable)), IsAt(gp_Pnt(2, 0, 0)));
    ASSERT_EQ(myGenerator.Failures().size(), 1);
    // The failure names the edge curve that could not be evaluated, not the point that refers to
    // it.
    EXPECT_EQ(myGenerator.Failures().front().myEntity, unreachable.Link(0));
    EXPECT_EQ(myGenerator.Failures().front().myText, "Failed to evaluate point for PoEC");
}

//! A wire of one edge along the x axis, whose end points lie at x = 5 and x = 2 of the line.
class CATG_WireTest : public GeometryFixture
{
protected:
    CATSchema_Vertex& MakeVertexAt(double x)
    {
        auto& point = Make<CATSchema_CartesianPoint>();
        point.myPoint = {x, 0, 0};
        return Make<CATSchema_Vertex>(Make<CATSchema_MacroPoint>(point));
    }

    TopoDS_Edge ConvertWithSenses(CATSchema_Sense inWire, CATSchema_Sense onCurve)
    {
        auto& line = Make<CATSchema_Line>();
        line.myDirection = {1, 0, 0};
        auto& edgeCurve = Make<CATSchema_SimCurve>(line);
        auto& start = Make<CATSchema_PointOnEdgeCurve>(edgeCurve);
        start.myParameters = {{1, 5}};
        auto& end = Make<CATSchema_PointOnEdgeCurve>(edgeCurve);
        // The end parameter is smaller than the start, which an OCCT edge cannot hold as it is.
        end.myParameters = {{1, 2}};
        auto& edge = Make<CATSchema_Edge>(edgeCurve, MakeVertexAt(5), start, MakeVertexAt(2), end);
        auto& wire = Make<CATSchema_Wire>(edge);
        // The first sense places the edge in the wire, the second relates it to its curve.
        wire.myEdgeSenses = {{inWire, onCurve}};
        const TopoDS_Shape shape = Convert<TopoDS_HShape>(wire).Shape();
        TopoDS_Iterator edges(shape);
        return TopoDS::Edge(edges.Value());
    }

    //! The start of the edge as the wire runs, by its vertex and by its curve.
    static std::pair<gp_Pnt, gp_Pnt> StartOf(const TopoDS_Edge& edge)
    {
        double first = 0;
        double last = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        // The range of a reversed edge still runs upwards, so as the wire goes it starts at the
        // last parameter. The vertex is taken with the orientation as well; otherwise the two
        // points would describe opposite ends.
        const double start = edge.Orientation() == TopAbs_REVERSED ? last : first;
        return {BRep_Tool::Pnt(TopExp::FirstVertex(edge, true)), curve->Value(start)};
    }
};

TEST_F(CATG_WireTest, PutsABackwardRangeInOrderAsTheSecondSenseAsks)
{
    using enum CATSchema_Sense;
    // A second sense of +1 swaps the vertices, so that the edge runs from 2 to 5; one of -1 reverses the curve, so
    // that it runs from 5 to 2. A first sense of -1 then turns the edge round in the wire.
    const std::array cases{std::tuple{Positive, Positive, 2.0}, std::tuple{Positive, Negative, 5.0},
                           std::tuple{Negative, Positive, 5.0}, std::tuple{Negative, Negative, 2.0}};
    // For two negative senses, the reversed curve runs from 5 to 2, and turning the edge round
    // makes it start at 2. Vertex and curve are checked apart, since swapping just one of them
    // would leave the edge inconsistent.
    for (const auto& [inWire, onCurve, startX] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(inWire) << static_cast<int>(onCurve));
        const TopoDS_Edge edge = ConvertWithSenses(inWire, onCurve);
        double first = 0;
        double last = 0;
        BRep_Tool::Range(edge, first, last);
        EXPECT_LT(first, last);
        const auto [vertex, onLine] = StartOf(edge);
        EXPECT_THAT(vertex, IsAt(gp_Pnt(startX, 0, 0)));
        EXPECT_THAT(onLine, IsAt(gp_Pnt(startX, 0, 0)));
    }
}

//! A wire on the plane z = 0 whose edges lie on the pcurve (t, 0) for t in [0, 1], each between two parameters.
class CATG_WireOnPCurveTest : public CATG_WireTest
{
protected:
    // The pcurve has a single span on [0, 1], in which the local value equals x, so each vertex
    // can be placed by it. Every call makes new vertices, so neighbouring edges do not share one.
    CATSchema_Edge& MakeEdge(CATSchema_CurveParameter start, CATSchema_CurveParameter end)
    {
        auto& pcurve = Make<CATSchema_PNURBS>(myPlane);
        pcurve.myKnotVector = {1, 0, {0, 1}, {2, 2}};
        pcurve.myPoles = {{0, 0}, {1, 0}};
        pcurve.myStart = {1, 0};
        pcurve.myEnd = {1, 1};
        pcurve.myEndParameter = 1;
        auto& edgeCurve = Make<CATSchema_SimCurve>(pcurve);
        auto& first = Make<CATSchema_PointOnEdgeCurve>(edgeCurve);
        first.myParameters = {start};
        auto& last = Make<CATSchema_PointOnEdgeCurve>(edgeCurve);
        last.myParameters = {end};
        return Make<CATSchema_Edge>(edgeCurve, MakeVertexAt(start.myLocal), first, MakeVertexAt(end.myLocal), last);
    }

    CATSchema_Plane& myPlane = MakePlane();
};

TEST_F(CATG_WireOnPCurveTest, ARangeThatTheCurveCannotGiveCostsOnlyItsEdge)
{
    // In turn: a range of no length, an end at 2 where the curve stops at 1, and an end in span 3
    // of a curve with one span.
    const std::array cases{std::tuple{CATSchema_CurveParameter{1, 0.5}, CATSchema_CurveParameter{1, 0.5},
                                      "Failed to make 3d curve for edge pcurve"},
                           std::tuple{CATSchema_CurveParameter{1, 0.5}, CATSchema_CurveParameter{1, 2},
                                      "Failed to make 3d curve for edge pcurve"},
                           std::tuple{CATSchema_CurveParameter{1, 0.5}, CATSchema_CurveParameter{3, 0},
                                      "The range of an edge names a span that its curve lacks"}};
    for (const auto& [start, end, failure] : cases) {
        SCOPED_TRACE(end.myLocal);
        const std::size_t earlier = myGenerator.Failures().size();
        // The first edge is sound, so the one edge that remains shows that the wire outlives the
        // failure of the second.
        auto& wire = Make<CATSchema_Wire>(MakeEdge({1, 0}, {1, 0.5}), MakeEdge(start, end));
        wire.myEdgeSenses = {{CATSchema_Sense::Positive, CATSchema_Sense::Positive},
                             {CATSchema_Sense::Positive, CATSchema_Sense::Positive}};
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(Convert<TopoDS_HShape>(wire).Shape(), TopAbs_EDGE, edges);
        EXPECT_EQ(edges.Extent(), 1);
        ASSERT_EQ(myGenerator.Failures().size(), earlier + 1);
        EXPECT_EQ(myGenerator.Failures().back().myText, failure);
    }
}

TEST_F(CATG_WireOnPCurveTest, AnEdgeWithoutItsSensesFailsAlone)
{
    auto& wire = Make<CATSchema_Wire>(MakeEdge({1, 0}, {1, 0.5}), MakeEdge({1, 0.5}, {1, 1}));
    // One pair of senses for two edges: the second edge has none and must not borrow those of the
    // first.
    wire.myEdgeSenses = {{CATSchema_Sense::Positive, CATSchema_Sense::Positive}};
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(Convert<TopoDS_HShape>(wire).Shape(), TopAbs_EDGE, edges);
    EXPECT_EQ(edges.Extent(), 1);
    ASSERT_EQ(myGenerator.Failures().size(), 1);
    EXPECT_EQ(myGenerator.Failures().front().myEntity, wire.Link(1));
    EXPECT_EQ(myGenerator.Failures().front().myText, "Failed to convert edge");
}

} // namespace
} // namespace tovan::test

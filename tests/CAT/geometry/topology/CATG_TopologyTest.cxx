#include "CAT/geometry/GeometryFixture.hxx"
#include "geometry/topology/CATG_FacePCurves.hxx"

#include <tovan/topology/Algo_Shape.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <map>

namespace tovan::test {
namespace {

//! Builds the entities of the box [0, 1]^3 the way a document holds them: planes, loops of lines in (u, v), edges
//! whose end points name their parameters on the pcurves of both faces.
class CATG_TopologyTest : public GeometryFixture
{
protected:
    //! Four corner numbers of a side, whose bits are x, y and z.
    using Side = std::array<int, 4>;

    static gp_XYZ Corner(int index) { return gp_XYZ(index & 1, (index >> 1) & 1, (index >> 2) & 1); }

    CATSchema_Vertex& MakeVertex(int index)
    {
        auto& point = Make<CATSchema_CartesianPoint>();
        point.myPoint = Corner(index);
        return Make<CATSchema_Vertex>(Make<CATSchema_MacroPoint>(point));
    }

    struct EdgeEntities
    {
        CATSchema_Edge* myEdge;
        CATSchema_PointOnEdgeCurve* myStart;
        CATSchema_PointOnEdgeCurve* myEnd;
    };

    //! The edge from the lower to the higher corner number, made once.
    EdgeEntities& EdgeBetween(int from, int to)
    {
        const auto key = std::minmax(from, to);
        const auto found = myEdges.find(key);
        if (found != myEdges.end())
            return found->second;
        auto& start = Make<CATSchema_PointOnEdgeCurve>();
        auto& end = Make<CATSchema_PointOnEdgeCurve>();
        auto& edge = Make<CATSchema_Edge>(*myVertices[key.first], start, *myVertices[key.second], end);
        return myEdges[key] = {&edge, &start, &end};
    }

    //! A face whose loop runs round the corners in the given order, which is counterclockwise seen from outside.
    CATSchema_Face& MakeSide(const Side& corners, bool isListedBackwards = false)
    {
        const gp_XYZ origin = Corner(corners[0]);
        const gp_XYZ xAxis = Corner(corners[1]) - origin;
        const gp_XYZ yAxis = Corner(corners[3]) - origin;
        auto& plane = MakePlane({origin, xAxis, yAxis});
        const auto uvOf = [&](int corner) {
            const gp_XYZ offset = Corner(corner) - origin;
            return gp_XY(offset.Dot(xAxis), offset.Dot(yAxis));
        };

        auto& loop = Make<CATSchema_Loop>();
        std::vector<const CATSchema_Entity*> edges;
        std::vector<const CATSchema_Entity*> pcurves;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const int from = corners[index];
            const int to = corners[(index + 1) % corners.size()];
            EdgeEntities& edge = EdgeBetween(from, to);
            const int start = std::min(from, to);
            const int end = std::max(from, to);
            auto& line = MakePLine(plane, uvOf(start), uvOf(end) - uvOf(start));
            line.myStartParameter = 0;
            line.myEndParameter = 1;
            edge.myStart->myReferences.push_back(&line);
            edge.myStart->myParameters.push_back({1, 0});
            edge.myEnd->myReferences.push_back(&line);
            edge.myEnd->myParameters.push_back({1, 1});
            edges.push_back(edge.myEdge);
            pcurves.push_back(&line);
            loop.myEdgeSenses.push_back(from == start ? CATSchema_Sense::Positive : CATSchema_Sense::Negative);
        }
        if (isListedBackwards) {
            std::ranges::reverse(edges);
            std::ranges::reverse(pcurves);
            std::ranges::reverse(loop.myEdgeSenses);
        }
        loop.myReferences = edges;
        loop.myReferences.insert(loop.myReferences.end(), pcurves.begin(), pcurves.end());
        loop.myReferences.push_back(&plane);
        return Make<CATSchema_Face>(plane, loop);
    }

    CATSchema_Body& MakeBox(bool isOneLoopBackwards)
    {
        for (int index = 0; index < 8; ++index)
            myVertices.push_back(&MakeVertex(index));
        constexpr std::array<Side, 6> sides{
            {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}}};
        auto& shell = Make<CATSchema_Shell>();
        for (const Side& side : sides) {
            shell.myReferences.push_back(&MakeSide(side, isOneLoopBackwards && shell.myReferences.empty()));
            shell.mySenses.push_back(CATSchema_Sense::Negative);
        }
        auto& volume = Make<CATSchema_Volume>(shell);
        return Make<CATSchema_Body>(Make<CATSchema_Lump>(volume));
    }

    std::vector<CATSchema_Vertex*> myVertices;
    std::map<std::pair<int, int>, EdgeEntities> myEdges;
};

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
        myEdges.clear();
        myVertices.clear();
        const TopoDS_Shape converted = Convert<TopoDS_HShape>(MakeBox(isOneLoopBackwards)).Shape();
        const TopoDS_Shape body = Algo_Shape::FixShape(converted, Tolerance);

        EXPECT_TRUE(BRepCheck_Analyzer(body).IsValid());
        EXPECT_NEAR(Volume(body), 1, 1e-9);
        EXPECT_NEAR(Area(body), 6, 1e-9);
        EXPECT_LE(LargestEdgeTolerance(body), Tolerance);
        TopTools_IndexedMapOfShape solids;
        TopExp::MapShapes(body, TopAbs_SOLID, solids);
        EXPECT_EQ(solids.Extent(), 1);
        EXPECT_TRUE(myLog.Lines().empty()) << testing::PrintToString(myLog.Lines());
    }
}

TEST_F(CATG_TopologyTest, ASolidStoredInsideOutIsTurnedRound)
{
    auto& body = MakeBox(false);
    auto* shell = const_cast<CATSchema_Shell*>(body.Link(0)->Link(0)->Link<CATSchema_Shell>(0));
    std::ranges::fill(shell->mySenses, CATSchema_Sense::Positive);
    const TopoDS_Shape converted = Convert<TopoDS_HShape>(body).Shape();
    EXPECT_NEAR(Volume(converted), -1, 1e-9);
    EXPECT_NEAR(Volume(Algo_Shape::FixShape(converted, Tolerance)), 1, 1e-9);
}

} // namespace
} // namespace tovan::test

#include <tovan/topology/Algo_Shape.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <numbers>

namespace tovan::test {
namespace {

constexpr double Tolerance = 1e-3;

class Algo_ShapeTest : public testing::Test
{
protected:
    TopoDS_Vertex MakeVertex(const gp_Pnt& point) const
    {
        TopoDS_Vertex vertex;
        myBuilder.MakeVertex(vertex, point, Tolerance);
        return vertex;
    }

    //! An edge with its curve in space and its pcurve on the cone, both over [0, length].
    TopoDS_Edge MakeEdge(const Handle(Geom_Curve)& curve, const gp_Pnt2d& start, const gp_Dir2d& direction,
                         double length, const TopoDS_Vertex& from, const TopoDS_Vertex& to) const
    {
        TopoDS_Edge edge;
        myBuilder.MakeEdge(edge, curve, Tolerance);
        myBuilder.UpdateEdge(edge, new Geom2d_Line(start, direction), myCone, {}, Tolerance);
        myBuilder.Range(edge, 0, length);
        myBuilder.Add(edge, from.Oriented(TopAbs_FORWARD));
        myBuilder.Add(edge, to.Oriented(TopAbs_REVERSED));
        return edge;
    }

    //! A quarter of the cone from its base circle to its apex, whose loop, as a document has it, has no edge at the
    //! apex: the two lines along the cone meet there in space, but their pcurves end apart. The wire runs round the
    //! face either as it is made, or made the other way round and reversed in the face.
    TopoDS_Face MakeQuarterToApex(bool isWireReversed) const
    {
        const double apex = -std::numbers::sqrt2;
        const double quarter = std::numbers::pi / 2;
        const TopoDS_Vertex onX = MakeVertex({1, 0, 0});
        const TopoDS_Vertex onY = MakeVertex({0, 1, 0});
        const TopoDS_Vertex top = MakeVertex({0, 0, -1});
        const TopoDS_Edge arc = MakeEdge(new Geom_Circle(gp_Ax2(), 1), {0, 0}, {1, 0}, quarter, onX, onY);
        const TopoDS_Edge down =
            MakeEdge(new Geom_Line(gp_Pnt(0, 1, 0), gp_Dir(0, -1, -1)), {quarter, 0}, {0, -1}, -apex, onY, top);
        const TopoDS_Edge up =
            MakeEdge(new Geom_Line(gp_Pnt(0, 0, -1), gp_Dir(1, 0, 1)), {0, apex}, {0, 1}, -apex, top, onX);

        TopoDS_Wire wire;
        myBuilder.MakeWire(wire);
        if (isWireReversed) {
            for (const TopoDS_Edge& edge : {arc, down, up})
                myBuilder.Add(wire, edge);
        } else {
            for (const TopoDS_Edge& edge : {up, down, arc})
                myBuilder.Add(wire, edge.Reversed());
        }
        TopoDS_Face face;
        myBuilder.MakeFace(face, myCone, Tolerance);
        myBuilder.Add(face, isWireReversed ? wire.Reversed() : wire);
        return face;
    }

    BRep_Builder myBuilder;
    Handle(Geom_Surface) myCone = new Geom_ConicalSurface(gp_Ax3(), std::numbers::pi / 4, 1);
};

TEST_F(Algo_ShapeTest, ClosesALoopAtAnApexWithAnEdgeOfItsOwn)
{
    for (const bool isWireReversed : {false, true}) {
        SCOPED_TRACE(isWireReversed);
        const TopoDS_Face face = MakeQuarterToApex(isWireReversed);
        ASSERT_FALSE(BRepCheck_Analyzer(face).IsValid());

        const TopoDS_Shape fixed = Algo_Shape::FixShape(face, Tolerance);
        EXPECT_TRUE(BRepCheck_Analyzer(fixed).IsValid());
        int degenerate = 0;
        for (TopExp_Explorer edges(fixed, TopAbs_EDGE); edges.More(); edges.Next())
            degenerate += BRep_Tool::Degenerated(TopoDS::Edge(edges.Current())) ? 1 : 0;
        EXPECT_EQ(degenerate, 1);
        EXPECT_TRUE(fixed.IsSame(face)) << "The repair of invalid bodies had to step in";
    }
}

//! A square on the plane z = 0 with corners (0, 0) and (1, 1).
TopoDS_Face MakeSquare()
{
    return BRepBuilderAPI_MakeFace(
        BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), true));
}

//! The square, with the pcurve of its first edge moved off the edge while the edge claims to agree with it.
TopoDS_Shape MakeStrayingPCurve()
{
    const TopoDS_Face face = MakeSquare();
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current());
    double first = 0;
    double last = 0;
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    const auto moved = Handle(Geom2d_Curve)::DownCast(pcurve->Translated(gp_Pnt2d(0, 0), gp_Pnt2d(0.1, 0.1)));
    BRep_Builder().UpdateEdge(edge, moved, face, BRep_Tool::Tolerance(edge));
    return face;
}

//! A loop that runs round a bow tie, crossing itself.
TopoDS_Shape MakeBowTie()
{
    return BRepBuilderAPI_MakeFace(
        gp_Pln(), BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), true));
}

//! A solid bounded by one shell of the faces.
TopoDS_Shape MakeSolid(std::initializer_list<TopoDS_Shape> faces)
{
    const BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (const TopoDS_Shape& face : faces)
        builder.Add(shell, face);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    return solid;
}

//! A solid bounded by the square alone.
TopoDS_Shape MakeOpenSolid()
{
    return MakeSolid({MakeSquare()});
}

TEST(Algo_ShapeFaultTest, AsksForTheRepairOfWhatTheMendingLeavesInvalid)
{
    const std::vector<std::pair<const char*, std::function<TopoDS_Shape()>>> cases = {
        {"a pcurve that strays from its edge", MakeStrayingPCurve},
        {"a loop that crosses itself", MakeBowTie},
        {"a solid that is not closed", MakeOpenSolid},
    };
    for (const auto& [fault, make] : cases) {
        SCOPED_TRACE(fault);
        const TopoDS_Shape shape = make();
        ASSERT_FALSE(BRepCheck_Analyzer(shape).IsValid());
        Handle(ShapeBuild_ReShape) history;
        Algo_Shape::FixShape(shape, Tolerance, &history);
        EXPECT_FALSE(history.IsNull()) << "The repair was not asked for";
    }
}

//! A solid bounded by the square on both of its sides: a shell with the same face twice, as damaged documents give.
TopoDS_Shape MakeSolidWithAFaceTwice()
{
    const TopoDS_Face square = MakeSquare();
    return MakeSolid({square, square.Reversed()});
}

// The classification of points loses memory on a solid that has a face twice, which the leak check of a build with
// sanitizers finds.
TEST(Algo_ShapeFaultTest, MendsASolidThatHasAFaceTwice)
{
    const TopoDS_Shape fixed = Algo_Shape::FixShape(MakeSolidWithAFaceTwice(), Tolerance);
    EXPECT_FALSE(fixed.IsNull());
}

TEST(Algo_ShapeFaultTest, LeavesASoundFaceToTheMending)
{
    Handle(ShapeBuild_ReShape) history;
    const TopoDS_Shape fixed = Algo_Shape::FixShape(MakeSquare(), Tolerance, &history);
    EXPECT_TRUE(history.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(fixed).IsValid());
}

} // namespace
} // namespace tovan::test

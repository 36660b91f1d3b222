/*
 * Builds by hand a ring-shaped face of a torus whose pcurves lie at v in [-pi/2, 0] and passes it
 * through Algo_Shape::FixShape. The fixture first makes the edges with their curves in space, then
 * gives them pcurves on the face and joins them into one wire. The test checks that the same piece
 * of surface comes back with its v range one turn higher.
 */
#include <tovan/topology/Algo_Shape.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gtest/gtest.h>

#include <numbers>

namespace tovan::test {
namespace {

constexpr double Tolerance = 1e-7;
constexpr double MajorRadius = 3.0;
constexpr double MinorRadius = 1.5;
constexpr double Turn = 2.0 * std::numbers::pi;
constexpr double Quarter = std::numbers::pi / 2.0;

//! The outer half of the lower side of a torus about the z axis, v in [-pi/2, 0], as documents store it: its pcurves
//! run below v = 0, which the face makers would have moved a turn up.
class Algo_TorusRangesTest : public testing::Test
{
protected:
    TopoDS_Edge MakeEdge(const Handle(Geom_Curve)& curve, double first, double last, const TopoDS_Vertex& start,
                         const TopoDS_Vertex& end) const
    {
        TopoDS_Edge edge;
        myBuilder.MakeEdge(edge, curve, Tolerance);
        // The orientations tie start to the parameter first and end to last. A full circle passes
        // the same vertex for both.
        myBuilder.Add(edge, start.Oriented(TopAbs_FORWARD));
        myBuilder.Add(edge, end.Oriented(TopAbs_REVERSED));
        myBuilder.Range(edge, first, last);
        return edge;
    }

    TopoDS_Face MakeLowerOuterRing() const
    {
        TopoDS_Vertex low, high;
        myBuilder.MakeVertex(low, myTorus->Value(0.0, -Quarter), Tolerance);
        myBuilder.MakeVertex(high, myTorus->Value(0.0, 0.0), Tolerance);
        const gp_Pnt centre = gp::Origin();
        // At v = -pi/2 the torus has radius 3 + 1.5 cos v = 3 at z = -1.5, and at v = 0 radius 4.5
        // at z = 0. Both circles start on the x axis, so their parameter is u.
        const TopoDS_Edge bottom = MakeEdge(
            new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, -MinorRadius), gp::DZ(), gp::DX()), MajorRadius), 0.0, Turn, low, low);
        const TopoDS_Edge top = MakeEdge(new Geom_Circle(gp_Ax2(centre, gp::DZ(), gp::DX()), MajorRadius + MinorRadius),
                                         0.0, Turn, high, high);
        // The meridian at u = 0, whose parameter is v.
        const TopoDS_Edge seam =
            MakeEdge(new Geom_Circle(gp_Ax2(gp_Pnt(MajorRadius, 0, 0), -gp::DY(), gp::DX()), MinorRadius), -Quarter,
                     0.0, low, high);

        TopoDS_Face face;
        myBuilder.MakeFace(face, myTorus, Tolerance);
        // The lines have unit speed along u, so a parameter t gives the same point on the pcurve
        // as on the circle, as a sound edge needs.
        myBuilder.UpdateEdge(bottom, new Geom2d_Line(gp_Pnt2d(0, -Quarter), gp::DX2d()), face, Tolerance);
        myBuilder.UpdateEdge(top, new Geom2d_Line(gp_Pnt2d(0, 0), gp::DX2d()), face, Tolerance);
        // The seam bounds the face on both sides and needs two pcurves: the first, at u = 2 pi,
        // for its forward use and the second, at u = 0, for its reversed one. Over the range
        // [-pi/2, 0] each runs up to v = 0.
        myBuilder.UpdateEdge(seam, new Geom2d_Line(gp_Pnt2d(Turn, 0), gp::DY2d()),
                             new Geom2d_Line(gp_Pnt2d(0, 0), gp::DY2d()), face, Tolerance);
        TopoDS_Wire wire;
        myBuilder.MakeWire(wire);
        // In (u, v) the loop goes right along the bottom, up at u = 2 pi, back along the top and
        // down at u = 0: counter-clockwise, with the face on its left.
        myBuilder.Add(wire, bottom);
        myBuilder.Add(wire, seam);
        myBuilder.Add(wire, top.Reversed());
        myBuilder.Add(wire, seam.Reversed());
        myBuilder.Add(face, wire);
        return face;
    }

    BRep_Builder myBuilder;
    Handle(Geom_Surface) myTorus = new Geom_ToroidalSurface(gp_Ax3(), MajorRadius, MinorRadius);
};

TEST_F(Algo_TorusRangesTest, MovesAFaceBelowTheStartOfVIntoTheFirstTurn)
{
    const TopoDS_Face stored = MakeLowerOuterRing();
    ASSERT_TRUE(BRepCheck_Analyzer(stored).IsValid());
    const TopoDS_Face face = TopoDS::Face(Algo_Shape::FixShape(stored, Tolerance));

    EXPECT_TRUE(BRepCheck_Analyzer(face).IsValid());
    double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
    BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
    // One turn up, [-pi/2, 0] becomes [3 pi/2, 2 pi].
    EXPECT_NEAR(vMin, 3.0 * Quarter, 1e-9);
    EXPECT_NEAR(vMax, Turn, 1e-9);
    // Each edge still runs where its pcurves put it.
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
        EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Edge(edges.Current())), Tolerance);
    // Points halfway up the ring, at z of about -1.06, must lie in the box, which a face moved to
    // the upper side of the torus would not reach.
    Bnd_Box box;
    BRepBndLib::Add(face, box, false);
    for (const double u : {0.0, 1.0, 2.0, 4.0})
        EXPECT_FALSE(box.IsOut(myTorus->Value(u, -Quarter / 2.0))) << u;
}

} // namespace
} // namespace tovan::test

#include <tovan/topology/Algo_Shape.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <numbers>

namespace tovan::test {
namespace {

constexpr double Tolerance = 1e-3;

//! A quarter of a cone from its base circle to its apex, as (u, v) runs over [u0, u1] x [vApex, vBase].
struct QuarterToApex
{
    const char* myName;
    Handle(Geom_Surface) mySurface;
    double myU0, myU1, myVApex, myVBase;
};

void PrintTo(const QuarterToApex& quarter, std::ostream* stream)
{
    *stream << quarter.myName;
}

//! The cone of semi-angle 45 degrees whose base circle at v = 0 has radius 1, with u the angle and v the length
//! along the cone.
QuarterToApex UnitCone()
{
    return {"a unit cone",
            new Geom_ConicalSurface(gp_Ax3(), std::numbers::pi / 4, 1),
            0,
            std::numbers::pi / 2,
            -std::numbers::sqrt2,
            0};
}

//! The tip of that cone 0.01 mm across, as a B-spline whose u and v run over [0, 1]: it moves a thousandth of a
//! millimetre for a hundredth of its parameters.
QuarterToApex SplineTip()
{
    constexpr double Radius = 0.005;
    const Handle(Geom_Surface) cone = new Geom_ConicalSurface(gp_Ax3(), std::numbers::pi / 4, Radius);
    const Handle(Geom_BSplineSurface) tip = GeomConvert::SurfaceToBSplineSurface(
        new Geom_RectangularTrimmedSurface(cone, 0, 2 * std::numbers::pi, -Radius * std::numbers::sqrt2, 0));
    TColStd_Array1OfReal uKnots = tip->UKnots();
    TColStd_Array1OfReal vKnots = tip->VKnots();
    BSplCLib::Reparametrize(0, 1, uKnots);
    BSplCLib::Reparametrize(0, 1, vKnots);
    tip->SetUKnots(uKnots);
    tip->SetVKnots(vKnots);
    return {"the tip of a cone 0.01 mm across", Handle(Geom_Surface)(tip), 0, 0.25, 0, 1};
}

class Algo_ShapeTest : public testing::TestWithParam<QuarterToApex>
{
protected:
    TopoDS_Vertex MakeVertex(double u, double v) const
    {
        TopoDS_Vertex vertex;
        myBuilder.MakeVertex(vertex, GetParam().mySurface->Value(u, v), Tolerance);
        return vertex;
    }

    //! An edge that has only its pcurve, a line in (u, v); the mending gives it its curve in space.
    TopoDS_Edge MakeEdge(const gp_Pnt2d& from, const gp_Pnt2d& to, const TopoDS_Vertex& start,
                         const TopoDS_Vertex& end) const
    {
        TopoDS_Edge edge;
        myBuilder.MakeEdge(edge);
        myBuilder.UpdateEdge(edge, new Geom2d_Line(from, gp_Dir2d(to.XY() - from.XY())), GetParam().mySurface, {},
                             Tolerance);
        myBuilder.Range(edge, GetParam().mySurface, {}, 0, from.Distance(to));
        myBuilder.SameParameter(edge, false);
        myBuilder.Add(edge, start.Oriented(TopAbs_FORWARD));
        myBuilder.Add(edge, end.Oriented(TopAbs_REVERSED));
        return edge;
    }

    //! The quarter, whose loop, as a document has it, has no edge at the apex: the two edges along the cone meet
    //! there in space, but their pcurves end apart. The wire runs round the face either as it is made, or made the
    //! other way round and reversed in the face.
    TopoDS_Face MakeFace(bool isWireReversed) const
    {
        const auto& [name, surface, u0, u1, vApex, vBase] = GetParam();
        const TopoDS_Vertex first = MakeVertex(u0, vBase);
        const TopoDS_Vertex second = MakeVertex(u1, vBase);
        const TopoDS_Vertex apex = MakeVertex(u0, vApex);
        const TopoDS_Edge arc = MakeEdge({u0, vBase}, {u1, vBase}, first, second);
        const TopoDS_Edge down = MakeEdge({u1, vBase}, {u1, vApex}, second, apex);
        const TopoDS_Edge up = MakeEdge({u0, vApex}, {u0, vBase}, apex, first);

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
        myBuilder.MakeFace(face, surface, Tolerance);
        myBuilder.Add(face, isWireReversed ? wire.Reversed() : wire);
        return face;
    }

    BRep_Builder myBuilder;
};

//! Whether each edge of the wire, as the face sees it, ends where the next starts.
bool FollowOneAnother(const TopoDS_Wire& wire)
{
    std::vector<TopoDS_Edge> edges;
    for (TopoDS_Iterator iterator(wire); iterator.More(); iterator.Next())
        edges.push_back(TopoDS::Edge(iterator.Value()));
    if (wire.Orientation() == TopAbs_REVERSED)
        std::ranges::reverse(edges);
    for (std::size_t index = 0; index < edges.size(); ++index) {
        if (!TopExp::LastVertex(edges[index], true)
                 .IsSame(TopExp::FirstVertex(edges[(index + 1) % edges.size()], true)))
            return false;
    }
    return true;
}

TEST_P(Algo_ShapeTest, ClosesALoopAtAnApexWithAnEdgeOfItsOwn)
{
    for (const bool isWireReversed : {false, true}) {
        SCOPED_TRACE(isWireReversed);
        const TopoDS_Face face = MakeFace(isWireReversed);
        ASSERT_FALSE(BRepCheck_Analyzer(face).IsValid());

        Handle(ShapeBuild_ReShape) history;
        const TopoDS_Shape fixed = Algo_Shape::FixShape(face, Tolerance, &history);
        EXPECT_TRUE(BRepCheck_Analyzer(fixed).IsValid());
        EXPECT_TRUE(history.IsNull()) << "The repair of invalid bodies had to step in";
        int degenerate = 0;
        for (TopExp_Explorer edges(fixed, TopAbs_EDGE); edges.More(); edges.Next())
            degenerate += BRep_Tool::Degenerated(TopoDS::Edge(edges.Current())) ? 1 : 0;
        EXPECT_EQ(degenerate, 1);
        EXPECT_TRUE(FollowOneAnother(TopoDS::Wire(TopoDS_Iterator(fixed).Value())));
    }
}

INSTANTIATE_TEST_SUITE_P(Cones, Algo_ShapeTest, testing::Values(UnitCone(), SplineTip()),
                         [](const auto& info) { return info.index == 0 ? "Unit" : "SplineTip"; });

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

//! The square, its only wire running round it the wrong way.
TopoDS_Shape MakeClockwiseSquare()
{
    const TopoDS_Face square = MakeSquare();
    TopoDS_Face face;
    const BRep_Builder builder;
    builder.MakeFace(face, BRep_Tool::Surface(square), Tolerance);
    builder.Add(face, TopoDS_Iterator(square).Value().Reversed());
    return face;
}

//! The unit square with a round hole about \a centre, of radius \a radius, whose wire runs clockwise or not.
TopoDS_Shape MakeSquareWithAHole(const gp_Pnt& centre, double radius, bool isClockwise)
{
    const TopoDS_Face square = MakeSquare();
    const TopoDS_Wire hole =
        BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, gp::DZ()), radius)));
    TopoDS_Face face = square;
    BRep_Builder().Add(face, isClockwise ? hole.Reversed() : TopoDS_Shape(hole));
    return face;
}

//! The unit disc about the origin with a round hole about \a centre, of radius \a radius.
TopoDS_Shape MakeDiscWithAHole(const gp_Pnt& centre, double radius)
{
    const auto circle = [](const gp_Pnt& about, double size) {
        return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(about, gp::DZ()), size))).Wire();
    };
    TopoDS_Face face = BRepBuilderAPI_MakeFace(circle(gp::Origin(), 1));
    BRep_Builder().Add(face, circle(centre, radius).Reversed());
    return face;
}

//! A face of the cylinder of radius 1 about the z axis bounded by one circle, which is closed in space but runs from
//! u = 0 to u = 2 pi in (u, v).
TopoDS_Shape MakeCircleOnACylinder()
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), 1);
    const BRep_Builder builder;
    const TopoDS_Edge circle = BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(), 1));
    builder.UpdateEdge(circle, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), cylinder, {}, Tolerance);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    builder.Add(wire, circle);
    TopoDS_Face face;
    builder.MakeFace(face, cylinder, Tolerance);
    builder.Add(face, wire);
    return face;
}

//! The square [0, 2] x [0, 2] with a round hole of radius 0.5 that touches its lower side at (1, 0), bounded by one
//! loop that runs round the hole when it comes to that point. The face is reversed, and its loop with it.
TopoDS_Shape MakeLoopRoundATangentHole()
{
    std::array<TopoDS_Vertex, 5> corners;
    const std::array<gp_Pnt, 5> points{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}};
    const BRep_Builder builder;
    for (std::size_t index = 0; index < corners.size(); ++index)
        builder.MakeVertex(corners[index], points[index], Tolerance);
    const Handle(Geom_Circle) hole = new Geom_Circle(gp_Ax2({1, 0.5, 0}, {0, 0, -1}, {0, -1, 0}), 0.5);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    builder.Add(wire, BRepBuilderAPI_MakeEdge(corners[0], corners[1]));
    builder.Add(wire, BRepBuilderAPI_MakeEdge(hole, corners[1], corners[1]));
    for (std::size_t index = 1; index < corners.size(); ++index)
        builder.Add(wire, BRepBuilderAPI_MakeEdge(corners[index], corners[(index + 1) % corners.size()]));
    TopoDS_Face face;
    builder.MakeFace(face, new Geom_Plane(gp_Pln()), Tolerance);
    builder.Add(face, wire.Reversed());
    return face.Reversed();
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

//! Whether each face of \a shape is in \a fixed or leads there through the replacements of \a history, as the
//! attributes of the faces follow them.
bool FacesLeadInto(const TopoDS_Shape& shape, const TopoDS_Shape& fixed, const ShapeBuild_ReShape& history)
{
    TopTools_IndexedMapOfShape fixedFaces;
    TopExp::MapShapes(fixed, TopAbs_FACE, fixedFaces);
    const std::function<bool(const TopoDS_Shape&, int)> leads = [&](const TopoDS_Shape& face, int depth) {
        if (fixedFaces.Contains(face))
            return true;
        if (depth == 0 || !history.IsRecorded(face))
            return false;
        const TopoDS_Shape replacement = history.Value(face);
        for (TopExp_Explorer parts(replacement, TopAbs_FACE); parts.More(); parts.Next()) {
            if (!parts.Current().IsSame(face) && leads(parts.Current(), depth - 1))
                return true;
        }
        return false;
    };
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        if (!leads(faces.Current(), 16))
            return false;
    }
    return true;
}

TEST(Algo_ShapeFaultTest, AsksForTheRepairOfWhatTheMendingLeavesInvalid)
{
    const std::vector<std::pair<const char*, std::function<TopoDS_Shape()>>> cases = {
        {"a pcurve that strays from its edge", MakeStrayingPCurve},
        {"a loop that crosses itself", MakeBowTie},
        {"a solid that is not closed", MakeOpenSolid},
        {"a face whose only wire runs the wrong way", MakeClockwiseSquare},
        {"a wire that is closed in space but not in (u, v)", MakeCircleOnACylinder},
        {"a loop that passes a vertex twice", MakeLoopRoundATangentHole},
        {"a hole outside its face",
         [] {
             return MakeSquareWithAHole({2, 0.5, 0}, 0.2, true);
         }},
        {"a hole that crosses the outer wire",
         [] {
             return MakeSquareWithAHole({1, 0.5, 0}, 0.2, true);
         }},
        {"a hole that runs the wrong way",
         [] {
             return MakeSquareWithAHole({0.5, 0.5, 0}, 0.2, false);
         }},
        {"a hole that touches the outer wire",
         [] {
             return MakeSquareWithAHole({0.8, 0.5, 0}, 0.2, true);
         }},
        {"a hole that crosses a round outer wire",
         [] {
             return MakeDiscWithAHole({0.6, 0, 0}, 0.5);
         }},
        {"a hole round its disc", [] { return MakeDiscWithAHole(gp::Origin(), 1.2); }},
    };
    for (const auto& [fault, make] : cases) {
        SCOPED_TRACE(fault);
        const TopoDS_Shape shape = make();
        ASSERT_FALSE(BRepCheck_Analyzer(shape).IsValid());
        Handle(ShapeBuild_ReShape) history;
        const TopoDS_Shape fixed = Algo_Shape::FixShape(shape, Tolerance, &history);
        // A planar face may come out sound without the repair, once its edges have the images of their curves.
        EXPECT_TRUE(!history.IsNull() || BRepCheck_Analyzer(fixed).IsValid()) << "Left invalid without repair";
        EXPECT_TRUE(history.IsNull() || FacesLeadInto(shape, fixed, *history)) << "A face lost its way";
    }
}

//! A sliver of the plane z = 0 between (0, 0) and (10, 0), bounded below by two lines that meet 0.0005 below the x
//! axis and above by the axis. The stored pcurve of the upper edge, which keeps within a tolerance of 0.01 of its
//! line as a document's may, sags below the lower lines and crosses them.
TopoDS_Shape MakeSliverWithCrossingPCurves()
{
    constexpr double Gap = 0.01;
    const Handle(Geom_Surface) plane = new Geom_Plane(gp_Pln());
    const BRep_Builder builder;
    std::array<TopoDS_Vertex, 3> vertices;
    const std::array<gp_Pnt, 3> points{{{0, 0, 0}, {5, -0.0005, 0}, {10, 0, 0}}};
    for (std::size_t index = 0; index < vertices.size(); ++index)
        builder.MakeVertex(vertices[index], points[index], Tolerance);

    TColgp_Array1OfPnt2d sagging(1, 4);
    sagging.SetValue(1, gp_Pnt2d(10, 0));
    sagging.SetValue(2, gp_Pnt2d(20.0 / 3, -0.002));
    sagging.SetValue(3, gp_Pnt2d(10.0 / 3, -0.002));
    sagging.SetValue(4, gp_Pnt2d(0, 0));
    TopoDS_Edge upper;
    builder.MakeEdge(upper, new Geom_Line(points[2], gp_Dir(-1, 0, 0)), Gap);
    builder.Range(upper, 0, 10);
    builder.UpdateEdge(upper, new Geom2d_BezierCurve(sagging), plane, {}, Gap);
    builder.Range(upper, plane, {}, 0, 1);
    builder.SameRange(upper, false);
    builder.SameParameter(upper, false);
    builder.Add(upper, vertices[2].Oriented(TopAbs_FORWARD));
    builder.Add(upper, vertices[0].Oriented(TopAbs_REVERSED));

    TopoDS_Wire wire;
    builder.MakeWire(wire);
    builder.Add(wire, BRepBuilderAPI_MakeEdge(vertices[0], vertices[1]));
    builder.Add(wire, BRepBuilderAPI_MakeEdge(vertices[1], vertices[2]));
    builder.Add(wire, upper);
    TopoDS_Face face;
    builder.MakeFace(face, plane, Tolerance);
    builder.Add(face, wire);
    return face;
}

// Without the images the repair steps in, which on real slivers grows tolerances to a large share of a millimetre.
TEST(Algo_ShapeFaultTest, GivesAPlanarSliverTheImagesOfItsCurvesInsteadOfLargerTolerances)
{
    const TopoDS_Shape sliver = MakeSliverWithCrossingPCurves();
    ASSERT_FALSE(BRepCheck_Analyzer(sliver).IsValid());
    Handle(ShapeBuild_ReShape) history;
    const TopoDS_Shape fixed = Algo_Shape::FixShape(sliver, Tolerance, &history);
    EXPECT_TRUE(BRepCheck_Analyzer(fixed).IsValid());
    EXPECT_TRUE(history.IsNull()) << "The repair of invalid bodies had to step in";
    for (TopExp_Explorer edges(fixed, TopAbs_EDGE); edges.More(); edges.Next())
        EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Edge(edges.Current())), 0.01);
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
    for (const TopoDS_Shape& face : {TopoDS_Shape(MakeSquare()), MakeSquareWithAHole({0.5, 0.5, 0}, 0.2, true),
                                     MakeDiscWithAHole(gp::Origin(), 0.9), MakeDiscWithAHole({0.3, 0.2, 0}, 0.4)}) {
        Handle(ShapeBuild_ReShape) history;
        const TopoDS_Shape fixed = Algo_Shape::FixShape(face, Tolerance, &history);
        EXPECT_TRUE(history.IsNull());
        EXPECT_TRUE(BRepCheck_Analyzer(fixed).IsValid());
    }
}

double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return properties.Mass();
}

//! The solid with its shells turned round.
TopoDS_Shape TurnedRound(const TopoDS_Shape& solid)
{
    const BRep_Builder builder;
    TopoDS_Solid turned;
    builder.MakeSolid(turned);
    for (TopoDS_Iterator shells(solid); shells.More(); shells.Next())
        builder.Add(turned, shells.Value().Reversed());
    return turned;
}

//! A box of side 4 with a hollow of side 2 in its middle, a second shell.
TopoDS_Shape MakeHollowBox()
{
    TopoDS_Shape solid = BRepPrimAPI_MakeBox(4, 4, 4).Solid();
    const TopoDS_Shape hollow = BRepPrimAPI_MakeBox(gp_Pnt(1, 1, 1), 2, 2, 2).Shell();
    solid.Free(true);
    BRep_Builder().Add(solid, hollow.Reversed());
    return solid;
}

//! A tube whose outer side is in bands, so that the normals of its caps meet the boxes of all of them.
TopoDS_Shape MakeBandedTube()
{
    constexpr int Bands = 24;
    BRepBuilderAPI_MakePolygon profile(gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0));
    for (int band = 1; band <= Bands; ++band)
        profile.Add(gp_Pnt(2, 0, band));
    profile.Add(gp_Pnt(1, 0, Bands));
    profile.Close();
    return BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(profile.Wire(), true).Face(), gp::OZ()).Shape();
}

// A ray from a cap crosses the other cap of a cylinder turned inside out, from a torus the tube twice or three times,
// from a sphere its own face, and from a band of a tube only that band's neighbours.
TEST(Algo_ShapeOutwardTest, TurnsRoundTheSolidsStoredInsideOutAndNoOthers)
{
    const std::vector<std::pair<const char*, std::function<TopoDS_Shape()>>> cases = {
        {"a box", [] { return BRepPrimAPI_MakeBox(1, 2, 3).Solid(); }},
        {"a cylinder", [] { return BRepPrimAPI_MakeCylinder(1, 2).Solid(); }},
        {"a sphere", [] { return BRepPrimAPI_MakeSphere(1).Solid(); }},
        {"a torus", [] { return BRepPrimAPI_MakeTorus(3, 1).Solid(); }},
        {"a box with a hollow", MakeHollowBox},
        {"a tube in bands", MakeBandedTube},
    };
    for (const auto& [solid, make] : cases) {
        const TopoDS_Shape sound = make();
        const double volume = Volume(sound);
        ASSERT_GT(volume, 0) << solid;
        for (const bool isInsideOut : {false, true}) {
            SCOPED_TRACE(std::string(solid) + (isInsideOut ? " inside out" : ""));
            const TopoDS_Shape fixed = Algo_Shape::FixShape(isInsideOut ? TurnedRound(sound) : sound, Tolerance);
            EXPECT_NEAR(Volume(fixed), volume, 1e-6 * volume);
        }
    }
}

} // namespace
} // namespace tovan::test

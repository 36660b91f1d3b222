#include "support/GeometryMatchers.hxx"

#include <tovan/topology/Algo_Face.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepLib_ValidateEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <array>
#include <numbers>

namespace tovan::test {
namespace {

constexpr double Tolerance = 1e-3;

//! The largest distance between the edge's curve in space and the image of its pcurve on \a surface.
double LargestGap(const TopoDS_Edge& edge, const Handle(Geom_Surface)& surface)
{
    double first = 0;
    double last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    double pcurveFirst = 0;
    double pcurveLast = 0;
    const Handle(Geom2d_Curve) pcurve =
        BRep_Tool::CurveOnSurface(edge, surface, TopLoc_Location(), pcurveFirst, pcurveLast);
    EXPECT_NEAR(pcurveFirst, first, 1e-12);
    EXPECT_NEAR(pcurveLast, last, 1e-12);
    constexpr int Samples = 5000;
    double largest = 0;
    for (int index = 0; index <= Samples; ++index) {
        const double parameter = first + (last - first) * index / Samples;
        const gp_Pnt2d uv = pcurve->Value(parameter);
        largest = std::max(largest, surface->Value(uv.X(), uv.Y()).Distance(curve->Value(parameter)));
    }
    return largest;
}

//! Whether the gap between the edge's curve in space and the image of its pcurve on \a surface is within the edge's
//! tolerance by the analyzer's own measure of it, without the margin that it allows on some curves and surfaces.
bool IsWithinToleranceForTheAnalyzer(const TopoDS_Edge& edge, const Handle(Geom_Surface)& surface)
{
    double first = 0;
    double last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, surface, TopLoc_Location(), first, last);
    BRepLib_ValidateEdge validation(
        new GeomAdaptor_Curve(curve, first, last),
        new Adaptor3d_CurveOnSurface(new Geom2dAdaptor_Curve(pcurve, first, last), new GeomAdaptor_Surface(surface)),
        true);
    validation.Process();
    return validation.IsDone() && validation.GetMaxDistance() <= BRep_Tool::Tolerance(edge);
}

//! The knots of a spline of one piece over [first, last].
TColStd_Array1OfReal EndKnots(double first, double last)
{
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = first;
    knots(2) = last;
    return knots;
}

//! The quarter of the unit circle in the plane z = 0 from (1, 0) to (0, 1) as a quadratic whose parameter runs from
//! 0 to 5 at a speed that changes along the way.
Handle(Geom2d_Curve) QuarterAtUnevenSpeed()
{
    TColgp_Array1OfPnt2d poles(1, 3);
    poles(1) = gp_Pnt2d(1, 0);
    poles(2) = gp_Pnt2d(1, 1);
    poles(3) = gp_Pnt2d(0, 1);
    TColStd_Array1OfReal weights(1, 3);
    weights(1) = 1;
    weights(2) = std::sqrt(0.5);
    weights(3) = 1;
    const TColStd_Array1OfReal knots = EndKnots(0, 5);
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(3);
    return new Geom2d_BSplineCurve(poles, weights, knots, multiplicities, 2);
}

//! An edge whose first pcurve, on the unit cylinder, runs round the same quarter at an even speed and lifts exactly.
TopoDS_Edge EdgeOnTheQuarter(const Handle(Geom_Surface)& cylinder)
{
    const BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    builder.UpdateEdge(edge, Tolerance);
    const Handle(Geom2d_Curve) isoline =
        new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, M_PI / 2);
    Algo_Face::AddPCurve(edge, isoline, cylinder, Tolerance);
    return edge;
}

TEST(Algo_FaceTest, ALaterPCurveTakesTheEdgesRangeAndFollowsItsCurveInSpace)
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), 1);
    const TopoDS_Edge edge = EdgeOnTheQuarter(cylinder);
    ASSERT_TRUE(Algo_Face::HasCurve(edge));
    EXPECT_LT(LargestGap(edge, cylinder), 1e-12);

    const Handle(Geom_Surface) plane = new Geom_Plane(gp_Ax3());
    Algo_Face::AddPCurve(edge, QuarterAtUnevenSpeed(), plane, Tolerance);
    EXPECT_LT(LargestGap(edge, plane), Tolerance);
}

//! An edge of the given tolerance whose first pcurve is the unit segment along the x axis of the plane z = 0.
TopoDS_Edge EdgeOnTheUnitSegment(double edgeTolerance)
{
    const BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    builder.UpdateEdge(edge, edgeTolerance);
    Algo_Face::AddPCurve(edge, new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp::DX2d()), 0, 1),
                         new Geom_Plane(gp_Ax3()), Tolerance);
    return edge;
}

//! The quadratic over [0, 1] along the line y = \a height from x = \a start through the pole at \a middle to 1.
Handle(Geom2d_Curve) QuadraticAlongX(double start, double middle, double height = 0)
{
    TColgp_Array1OfPnt2d poles(1, 3);
    poles(1) = gp_Pnt2d(start, height);
    poles(2) = gp_Pnt2d(middle, height);
    poles(3) = gp_Pnt2d(1, height);
    const TColStd_Array1OfReal knots = EndKnots(0, 1);
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(3);
    return new Geom2d_BSplineCurve(poles, knots, multiplicities, 2);
}

TEST(Algo_FaceTest, ALaterPCurveThatStraysALittleBeyondTheToleranceIsResampled)
{
    const TopoDS_Edge edge = EdgeOnTheUnitSegment(Tolerance);
    ASSERT_TRUE(Algo_Face::HasCurve(edge));

    // The same segment at the parameter t + 2 delta t (1 - t), which runs ahead of the edge's by up to delta / 2:
    // five times the tolerance, yet within what a document's pcurves commonly stray.
    constexpr double Delta = 10 * Tolerance;
    const Handle(Geom_Surface) other = new Geom_Plane(gp_Ax3());
    Algo_Face::AddPCurve(edge, QuadraticAlongX(0, 0.5 + Delta), other, Tolerance);
    EXPECT_LT(LargestGap(edge, other), Tolerance);
}

TEST(Algo_FaceTest, ALaterPCurveThatStopsShortOfItsEdgeNeverRunsBack)
{
    // The later pcurve starts this far along the edge's segment, and its speed changes on the way.
    for (const double shortfall : {2 * Tolerance, 10 * Tolerance}) {
        SCOPED_TRACE(shortfall);
        const TopoDS_Edge edge = EdgeOnTheUnitSegment(Tolerance);
        const Handle(Geom_Surface) other = new Geom_Plane(gp_Ax3());
        Algo_Face::AddPCurve(edge, QuadraticAlongX(shortfall, 0.3), other, Tolerance);

        double first = 0;
        double last = 0;
        const Handle(Geom2d_Curve) fitted = BRep_Tool::CurveOnSurface(edge, other, TopLoc_Location(), first, last);
        constexpr int Samples = 20000;
        double farthest = fitted->Value(first).X();
        double largestReturn = 0;
        for (int index = 1; index <= Samples; ++index) {
            const double x = fitted->Value(first + (last - first) * index / Samples).X();
            largestReturn = std::max(largestReturn, farthest - x);
            farthest = std::max(farthest, x);
        }
        EXPECT_LT(largestReturn, 1e-12);
    }
}

TEST(Algo_FaceTest, AnEdgeWhosePCurvesStayWithinTheToleranceOrTheirStoredGapIsMarkedSameParameterAndCoversTheirGap)
{
    // The later pcurve lies beside the edge's segment, this far off, and runs at an even speed where its middle pole
    // is at 0.5, ahead of the edge where it is beyond. The edge is made far tighter than the part.
    struct Case
    {
        double myOffset;
        double myMiddle;
        bool myIsSameParameter;
    };
    constexpr double EdgeTolerance = Tolerance / 10;
    const std::array<Case, 5> cases{{{0, 0.5, true},
                                     {0.5 * Tolerance, 0.5, true},
                                     {2 * Tolerance, 0.5, true},
                                     {20 * Tolerance, 0.5, true},
                                     {20 * Tolerance, 0.6, false}}};
    for (const auto& [offset, middle, isSameParameter] : cases) {
        SCOPED_TRACE(testing::Message() << offset << ", " << middle);
        const TopoDS_Edge edge = EdgeOnTheUnitSegment(EdgeTolerance);
        const Handle(Geom_Surface) plane = new Geom_Plane(gp_Ax3());
        Algo_Face::AddPCurve(edge, QuadraticAlongX(0, middle, offset), plane, Tolerance);
        EXPECT_EQ(BRep_Tool::SameParameter(edge), isSameParameter);
        if (isSameParameter) {
            EXPECT_NEAR(BRep_Tool::Tolerance(edge), std::max(offset, EdgeTolerance), 1e-3 * offset + 1e-9);
            EXPECT_TRUE(IsWithinToleranceForTheAnalyzer(edge, plane));
        }
    }
}

TEST(Algo_FaceTest, ALaterLineOrCircleIsMarkedSameParameterWithAToleranceThatCoversItsGap)
{
    // Later pcurves on the plane z = 0 beside the edge's first. One that turns or tilts away lies three times the
    // tolerance off the edge's end, a gap of the document's own. The edge's first pcurve lies on the plane too, or
    // runs round a cylinder through angles below zero, which a circle trimmed to them does not keep.
    constexpr double Radius = 10;
    constexpr double Quarter = std::numbers::pi / 2;
    constexpr double Turn = 3 * Tolerance / Radius;
    const gp_Ax2d axis(gp_Pnt2d(0, 0), gp::DX2d());
    const auto arc = [&](const gp_Ax2d& frame, double start = 0) {
        return Handle(Geom2d_Curve)(new Geom2d_TrimmedCurve(new Geom2d_Circle(frame, Radius), start, start + Quarter));
    };
    const auto segment = [](const gp_Dir2d& direction, double start, double length) {
        return Handle(Geom2d_Curve)(
            new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), direction), start, start + length));
    };
    const Handle(Geom_Surface) plane = new Geom_Plane(gp_Ax3());
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), Radius);
    struct Case
    {
        Handle(Geom2d_Curve) myFirst;
        Handle(Geom_Surface) myFirstSurface;
        Handle(Geom2d_Curve) myLater;
        double myTolerance;
    };
    const std::array<Case, 6> cases{{
        {arc(axis), plane, arc(axis), Tolerance},
        {segment(gp::DX2d(), -Quarter / 2, Quarter), cylinder, arc(axis, -Quarter / 2), Tolerance},
        {arc(axis), plane, arc(axis.Translated(gp_Vec2d(Tolerance / 2, 0))), Tolerance},
        {arc(axis), plane, arc(axis.Rotated(gp_Pnt2d(0, 0), Turn)), 3 * Tolerance},
        {segment(gp::DX2d(), 0, Radius), plane, segment(gp::DX2d(), 0, Radius), Tolerance},
        {segment(gp::DX2d(), 0, Radius), plane, segment(gp_Dir2d(Radius, 3 * Tolerance), 0, Radius), 3 * Tolerance},
    }};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const BRep_Builder builder;
        TopoDS_Edge edge;
        builder.MakeEdge(edge);
        builder.UpdateEdge(edge, Tolerance);
        Algo_Face::AddPCurve(edge, cases[index].myFirst, Algo_Face::CopySurface(cases[index].myFirstSurface),
                             Tolerance);
        const Handle(Geom_Surface) other = new Geom_Plane(gp_Ax3());
        Algo_Face::AddPCurve(edge, cases[index].myLater, other, Tolerance);
        EXPECT_TRUE(BRep_Tool::SameParameter(edge));
        EXPECT_NEAR(BRep_Tool::Tolerance(edge), cases[index].myTolerance, 1e-3 * cases[index].myTolerance);
        EXPECT_LE(LargestGap(edge, other), BRep_Tool::Tolerance(edge) * (1 + 1e-9));
        EXPECT_TRUE(IsWithinToleranceForTheAnalyzer(edge, other));
    }
}

//! Two quadratic pieces in the plane z = 0 that meet at a tangent but at unlike speeds: a line from the origin to
//! (97, 0), then a hook by the corner (100, 0) that turns by 90 degrees to (100, 1), from \a turn of the parameter on.
Handle(Geom2d_Curve) HookedSpline(double turn)
{
    TColgp_Array1OfPnt2d poles(1, 5);
    poles(1) = gp_Pnt2d(0, 0);
    poles(2) = gp_Pnt2d(48.5, 0);
    poles(3) = gp_Pnt2d(97, 0);
    poles(4) = gp_Pnt2d(100, 0);
    poles(5) = gp_Pnt2d(100, 1);
    TColStd_Array1OfReal knots(1, 3);
    knots(1) = 0;
    knots(2) = turn;
    knots(3) = 1;
    TColStd_Array1OfInteger multiplicities(1, 3);
    multiplicities(1) = 3;
    multiplicities(2) = 2;
    multiplicities(3) = 3;
    return new Geom2d_BSplineCurve(poles, knots, multiplicities, 2);
}

TEST(Algo_FaceTest, ALaterPCurveKeepsAShortSharpTurnOfItsEdge)
{
    // Where the edge and the later pcurve start the turn, of the same image: in the last 3% of the edge's parameter
    // and far less of the pcurve's; in most of the edge's and very little of the pcurve's, so that a search for the
    // nearest point steps across the pcurve's jump of speed; early in both, at speeds far apart.
    const std::array<std::pair<double, double>, 3> cases{{{0.97, 0.9999}, {0.3, 0.999}, {0.1, 0.5}}};
    for (const auto& [edgeTurn, pcurveTurn] : cases) {
        SCOPED_TRACE(testing::Message() << edgeTurn << " " << pcurveTurn);
        const BRep_Builder builder;
        TopoDS_Edge edge;
        builder.MakeEdge(edge);
        builder.UpdateEdge(edge, Tolerance);
        Algo_Face::AddPCurve(edge, HookedSpline(edgeTurn), new Geom_Plane(gp_Ax3()), Tolerance);
        ASSERT_TRUE(Algo_Face::HasCurve(edge));

        const Handle(Geom_Surface) plane = new Geom_Plane(gp_Ax3());
        Algo_Face::AddPCurve(edge, HookedSpline(pcurveTurn), plane, Tolerance);
        EXPECT_LT(LargestGap(edge, plane), Tolerance);
    }
}

TEST(Algo_FaceTest, ALaterPCurveThatLiesElsewhereIsKeptAsItIs)
{
    // The second pcurve lies on the plane's x axis, so that no new parameter brings its image to the quarter, and
    // resampling it would only zigzag.
    const TopoDS_Edge edge = EdgeOnTheQuarter(new Geom_CylindricalSurface(gp_Ax3(), 1));
    ASSERT_TRUE(Algo_Face::HasCurve(edge));

    const Handle(Geom_Surface) plane = new Geom_Plane(gp_Ax3());
    const Handle(Geom2d_Curve) elsewhere =
        new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(2, 0), gp_Dir2d(1, 0)), 0, 3);
    Algo_Face::AddPCurve(edge, elsewhere, plane, Tolerance);
    double first = 0;
    double last = 0;
    const Handle(Geom2d_Curve) stored = BRep_Tool::CurveOnSurface(edge, plane, TopLoc_Location(), first, last);
    ASSERT_TRUE(stored);
    // Resampled, it would stay near (2, 0), the point of the line nearest the quarter.
    for (const auto& [parameter, point] :
         {std::pair{first, gp_Pnt2d(2, 0)}, std::pair{(first + last) / 2, gp_Pnt2d(3.5, 0)},
          std::pair{last, gp_Pnt2d(5, 0)}})
        EXPECT_LT(stored->Value(parameter).Distance(point), 1e-9);
}

//! A curved biquadratic patch over u in [1, 3] and v in [2, 5].
Handle(Geom_Surface) CurvedPatch()
{
    TColgp_Array2OfPnt poles(1, 3, 1, 3);
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            poles(row, column) = gp_Pnt(row, column, (row - 2) * (column - 2) + 0.3 * row * column);
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(3);
    return new Geom_BSplineSurface(poles, EndKnots(1, 3), EndKnots(2, 5), multiplicities, multiplicities, 2, 2);
}

TEST(Algo_FaceTest, AnIsolineOfASplineSurfaceLiftsExactlyWhereTheSurfaceCoversIt)
{
    // A pcurve from a point along a direction, and the range over which it runs.
    struct Case
    {
        gp_Pnt2d myOrigin;
        gp_Dir2d myDirection;
        double myFirst;
        double myLast;
        bool myIsLifted;
    };
    const std::array<Case, 4> cases{{{gp_Pnt2d(1.5, 2), gp_Dir2d(0, 1), 0.5, 2.5, true},
                                     {gp_Pnt2d(2, 2.5), gp_Dir2d(-1, 0), -0.5, 0.8, true},
                                     {gp_Pnt2d(2, 5), gp_Dir2d(0, -1), 0, 3, true},
                                     {gp_Pnt2d(1.5, 2), gp_Dir2d(0, 1), 0.5, 3.5, false}}};
    const Handle(Geom_Surface) patch = CurvedPatch();
    for (const auto& [origin, direction, first, last, isLifted] : cases) {
        SCOPED_TRACE(testing::Message() << origin.X() << ", " << origin.Y() << " to " << last);
        const BRep_Builder builder;
        TopoDS_Edge edge;
        builder.MakeEdge(edge);
        builder.UpdateEdge(edge, Tolerance);
        Algo_Face::AddPCurve(edge, new Geom2d_TrimmedCurve(new Geom2d_Line(origin, direction), first, last), patch,
                             Tolerance);
        ASSERT_EQ(Algo_Face::HasCurve(edge), isLifted);
        if (isLifted) {
            EXPECT_TRUE(BRep_Tool::SameParameter(edge));
            EXPECT_LT(LargestGap(edge, patch), 1e-12);
        }
    }
}

TEST(Algo_FaceTest, APCurveIsNearItsSurfaceUnlessItIsEndlessOrFarOutside)
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 2);
    const Handle(Geom_Surface) plane = new Geom_Plane(gp::XOY());
    const Handle(Geom_Surface) patch = new Geom_RectangularTrimmedSurface(plane, 0.0, 1.0, 0.0, 1.0);
    const auto segment = [](gp_XY from, gp_XY to) -> Handle(Geom2d_Curve) {
        return new Geom2d_TrimmedCurve(new Geom2d_Line(from, gp_Dir2d(to - from)), 0, (to - from).Modulus());
    };
    const struct
    {
        Handle(Geom2d_Curve) myPCurve;
        Handle(Geom_Surface) mySurface;
        bool myIsNear;
    } cases[] = {
        {segment({0, -1e9}, {7, 1e9}), cylinder, true},
        {segment({-20 * M_PI, 0}, {2 * M_PI, 1}), cylinder, true},
        {segment({-5.86e10, 0}, {3, 1}), cylinder, false},
        {segment({0, 0}, {700, 1}), cylinder, false},
        {segment({-1e11, 1e11}, {1e11, -1e11}), plane, true},
        {new Geom2d_Line(gp_Pnt2d(0, 0), gp::DX2d()), plane, false},
        {segment({-0.5, 0}, {1.5, 1}), patch, true},
        {segment({0, 0}, {1, 2.5}), patch, false},
    };
    for (const auto& [pcurve, surface, isNear] : cases) {
        SCOPED_TRACE(std::string(surface->DynamicType()->Name()) + " " + std::to_string(pcurve->FirstParameter()));
        EXPECT_EQ(Algo_Face::IsNearDomain(pcurve, *surface), isNear);
    }
}

} // namespace
} // namespace tovan::test

#include "support/GeometryMatchers.hxx"

#include <tovan/topology/Algo_Face.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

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
    double largest = 0;
    for (int index = 0; index <= 100; ++index) {
        const double parameter = first + (last - first) * index / 100;
        const gp_Pnt2d uv = pcurve->Value(parameter);
        largest = std::max(largest, surface->Value(uv.X(), uv.Y()).Distance(curve->Value(parameter)));
    }
    return largest;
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
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 5;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(3);
    return new Geom2d_BSplineCurve(poles, weights, knots, multiplicities, 2);
}

TEST(Algo_FaceTest, ALaterPCurveTakesTheEdgesRangeAndFollowsItsCurveInSpace)
{
    // The first pcurve, on the unit cylinder, runs round the same quarter at an even speed and lifts exactly.
    const BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    builder.UpdateEdge(edge, Tolerance);
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), 1);
    const Handle(Geom2d_Curve) isoline =
        new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, M_PI / 2);
    Algo_Face::AddPCurve(edge, isoline, cylinder, Tolerance);
    ASSERT_TRUE(Algo_Face::HasCurve(edge));
    EXPECT_LT(LargestGap(edge, cylinder), 1e-12);

    const Handle(Geom_Surface) plane = new Geom_Plane(gp_Ax3());
    Algo_Face::AddPCurve(edge, QuarterAtUnevenSpeed(), plane, Tolerance);
    EXPECT_LT(LargestGap(edge, plane), Tolerance);
}

} // namespace
} // namespace tovan::test

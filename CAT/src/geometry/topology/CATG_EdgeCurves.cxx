/*
 * Approximates a curve in space from a pcurve's image on a surface, and translates a stored curve
 * parameter into that of the converted curve. The approximation is measured against the image and
 * written to the edge only when it passes, so a refusal leaves the edge as it was. The two public
 * functions share no state.
 */
#include "geometry/topology/CATG_EdgeCurves.hxx"

#include "geometry/CATGGeom_Parameters.hxx"

#include <tovan/topology/Algo_Face.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Precision.hxx>

namespace tovan::internal {
namespace {

constexpr double BuildTolerance = 1e-5;
constexpr int MaxDegree = 8;

//! An image that lies farther than this from the curve on the surface is no image of it, mm.
constexpr double LargestDeviation = 1.5;

//! The segments that GeomLib::BuildCurve3d may use: more for a pcurve or a surface with many knots.
int MaxSegments(const Handle(Geom2d_Curve)& pcurve, Handle(Geom_Surface) surface)
{
    const auto spline2d = Handle(Geom2d_BSplineCurve)::DownCast(pcurve);
    const int pcurveKnots = spline2d ? spline2d->NbKnots() : 0;
    bool isOffset = false;
    while (const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface)) {
        surface = offset->BasisSurface();
        isOffset = true;
    }
    const auto spline = Handle(Geom_BSplineSurface)::DownCast(surface);
    // With 12 pcurve knots and an offset of a spline with 40 by 25 knots, this is 50 and the limit
    // 130; a line on a plane gets 80.
    const int surfaceKnots = (spline ? std::max(spline->NbUKnots(), spline->NbVKnots()) : 0) + (isOffset ? 10 : 0);
    return std::max(pcurveKnots, surfaceKnots) + 80;
}

} // namespace

double CATG_CurveObjectParameter(const CATSchema_Curve& curve, CATSchema_CurveParameter parameter)
{
    const CATSchema_Curve* basis = curve.Basis();
    if (!basis)
        return parameter.myLocal;
    const double value = basis->ParameterValue(parameter);
    // The missing-value marker must bypass the map, which could turn it into an ordinary-looking
    // number.
    return value == CATSchema_NoValue ? value : CATGGeom_ConicParameterMap(*basis)(value);
}

bool CATG_BuildEdgeCurve3d(const TopoDS_Edge& edge, const Handle(Geom2d_Curve)& pcurve, double first, double last,
                           const Handle(Geom_Surface)& surface)
{
    // The negated comparison refuses a NaN bound along with an empty or reversed range.
    if (Algo_Face::HasCurve(edge) || Precision::IsInfinite(first) || Precision::IsInfinite(last) || !(first < last))
        return false;

    Adaptor3d_CurveOnSurface image(new Geom2dAdaptor_Curve(pcurve, first, last), new GeomAdaptor_Surface(surface));
    Handle(Geom_Curve) curve;
    double maxDeviation = 0;
    double meanDeviation = 0;
    GeomLib::BuildCurve3d(BuildTolerance, image, first, last, curve, maxDeviation, meanDeviation, GeomAbs_C1, MaxDegree,
                          MaxSegments(pcurve, surface));
    if (curve.IsNull())
        return false;

    const double endDeviation =
        std::max(image.Value(first).Distance(curve->Value(first)), image.Value(last).Distance(curve->Value(last)));
    // The edge's own tolerance counts too: at 2 mm it refuses even an exact curve.
    if (std::max({endDeviation, maxDeviation, BRep_Tool::Tolerance(edge)}) > LargestDeviation)
        return false;

    const BRep_Builder builder;
    // The 0.0 leaves the edge's tolerance alone, for UpdateEdge only raises it. The range has to
    // come after, since it is written on the curve set here.
    builder.UpdateEdge(edge, curve, 0.0);
    builder.Range(edge, first, last, true);
    // The curve is an approximation, and BRepLib::SameParameter passes over edges whose flag is
    // set.
    builder.SameParameter(edge, false);
    return true;
}

} // namespace tovan::internal

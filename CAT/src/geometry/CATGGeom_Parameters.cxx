#include "geometry/CATGGeom_Parameters.hxx"

#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>

#include <array>
#include <cmath>

namespace tovan::internal {

namespace {

ModelData_Curve2d Trim(const CATSchema_PCurve& pcurve, const ModelData_Curve2d& curve, double first, double last)
{
    const auto* line = pcurve.As<CATSchema_PLine>();
    if (line && curve.Geometry()->IsKind(STANDARD_TYPE(Geom2d_BSplineCurve)))
        return CATGGeom_MakeSegment(*line, first, last);
    if (curve.Geometry()->IsPeriodic())
        return ModelData_TrimmedCurve2d(curve, first, last);
    return ModelData_TrimmedCurve2d(curve, std::max(first, curve.UMin()), std::min(last, curve.UMax()));
}

template <typename Circle>
double CircleScale(const Circle& circle)
{
    return circle.myParameterLength / circle.myRadius;
}

template <typename Ellipse>
double EllipseScale(const Ellipse& ellipse)
{
    return ellipse.myParameterLength / std::hypot(ellipse.myFirstRadius, ellipse.mySecondRadius);
}

} // namespace

const CATSchema_Surface* CATGGeom_BasisOfOffsets(const CATSchema_Surface* surface)
{
    while (surface && surface->Is<CATSchema_OffsetSurface>()) {
        if (surface->myReferences.size() >= 2)
            surface = surface->Link<CATSchema_Surface>(1);
        else if (const auto* procedure = surface->Link<CATSchema_ProcOffsetSurface>(0))
            surface = procedure->FindFirstLinked<CATSchema_Surface>();
        else
            break;
    }
    return surface;
}

gp_Pnt2d CATGGeom_MapSurfaceParameters(const CATSchema_SurfaceParameter& parameter, const CATSchema_Surface* surface)
{
    const CATSchema_Surface* basis = CATGGeom_BasisOfOffsets(surface);
    const auto* spline = basis ? basis->As<CATSchema_NURBSSurface>() : nullptr;
    if (spline && parameter.myHasSpans)
        return {spline->myUKnots.Value(parameter.myU), spline->myVKnots.Value(parameter.myV)};
    return {parameter.myU.myLocal, parameter.myV.myLocal};
}

const CATSchema_PCurve* CATGGeom_PCurveOfEdgeCurve(const CATSchema_Entity& entity)
{
    const CATSchema_Entity* end = &entity;
    while (end && end->Is<CATSchema_EdgeCurve>())
        end = end->Link(0);
    return end ? end->As<CATSchema_PCurve>() : nullptr;
}

double CATGGeom_ConicParameterScale(const CATSchema_Curve& curve)
{
    const CATSchema_Curve* basis = curve.Basis();
    if (!basis)
        return 1;
    if (const auto* circle = basis->As<CATSchema_PCircle>())
        return CircleScale(*circle);
    if (const auto* circle = basis->As<CATSchema_Circle>())
        return CircleScale(*circle);
    if (const auto* ellipse = basis->As<CATSchema_PEllipse>())
        return EllipseScale(*ellipse);
    if (const auto* ellipse = basis->As<CATSchema_Ellipse>())
        return EllipseScale(*ellipse);
    return 1;
}

ModelData_Curve2d CATGGeom_ReparametrizeCurve2d(const CATSchema_PCurve& pcurve, const ModelData_Curve2d& curve,
                                                double start, double end)
{
    if (start == CATSchema_NoValue || end == CATSchema_NoValue) {
        const double scale = CATGGeom_ConicParameterScale(pcurve);
        start = scale * pcurve.myStartParameter;
        end = scale * pcurve.myEndParameter;
    }
    if (start == end)
        return curve;
    return start < end ? Trim(pcurve, curve, start, end) : Trim(pcurve, curve, end, start).Reversed();
}

ModelData_BSplineCurve2d CATGGeom_MakeSegment(const CATSchema_PLine& line, double first, double last)
{
    const std::array knots{first, last};
    const std::array multiplicities{2, 2};
    const std::array poles{line.myOrigin2d + first * line.myDirection2d, line.myOrigin2d + last * line.myDirection2d};
    return ModelData_BSplineCurve2d(Algo_MakeBSplineHelper::MakeBSpline({1, knots, multiplicities}, poles));
}

} // namespace tovan::internal

/*
 * Converts parameters as the part stores them into those of the geometry built from it, and cuts
 * curves to the range they give. Surface parameters go through the knots of the spline below any
 * offsets, and conic parameters through a scale and a shift. The walks through offsets and edge
 * curves come first, since they find the entity whose type decides the conversion.
 */
#include "geometry/CATGGeom_Parameters.hxx"

#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tovan::internal {

namespace {

// Expects \a first to be less than \a last; CATGGeom_ReparametrizeCurve2d puts them in order.
ModelData_Curve2d Trim(const CATSchema_PCurve& pcurve, const ModelData_Curve2d& curve, double first, double last)
{
    const auto* line = pcurve.As<CATSchema_PLine>();
    // A line held as a spline has ends, and trimming could not go beyond them. The segment is made
    // anew from the line, so it covers the whole range asked for.
    if (line && curve.Geometry()->IsKind(STANDARD_TYPE(Geom2d_BSplineCurve)))
        return CATGGeom_MakeSegment(*line, first, last);
    // On a periodic curve the range may run across the seam, so it is not cut to the bounds. On
    // other curves it is: with bounds 0 to 10, a range of -1 to 4 becomes 0 to 4.
    if (curve.Geometry()->IsPeriodic())
        return ModelData_TrimmedCurve2d(curve, first, last);
    return ModelData_TrimmedCurve2d(curve, std::max(first, curve.UMin()), std::min(last, curve.UMax()));
}

template <typename Circle>
CATGGeom_ParameterMap CircleMap(const Circle& circle)
{
    // The factor turns a stored parameter into an angle: with a parameter length of 1 and a radius
    // of 5, the parameter 10 becomes 2 radians.
    return {circle.myParameterLength / circle.myRadius};
}

//! An ellipse made about its second axis starts a quarter turn later.
template <typename Ellipse>
CATGGeom_ParameterMap EllipseMap(const Ellipse& ellipse)
{
    // The length of both radii together takes the place of the radius: radii of 3 and 4 count as
    // 5.
    return {ellipse.myParameterLength / std::hypot(ellipse.myFirstRadius, ellipse.mySecondRadius),
            CATGGeom_IsMadeAboutSecondAxis(ellipse) ? std::numbers::pi / 2 : 0.0};
}

//! The links of \a entity at the places it stored them, null where one is missing or is no surface.
std::vector<const CATSchema_Surface*> StoredSurfaces(const CATSchema_Entity& entity)
{
    std::vector<const CATSchema_Surface*> links;
    // Empty places are kept as null, so that a position in the list means the same as in the
    // record. CollectLinked offers no such fixed places.
    for (std::size_t place = 0; place < entity.StoredLinkCount(); ++place)
        links.push_back(entity.StoredLink<CATSchema_Surface>(place));
    return links;
}

} // namespace

const CATSchema_Surface* CATGGeom_BasisOfOffsets(const CATSchema_Surface* surface, const CATGGeom_OffsetWalk& walk)
{
    using Procedural = CATGGeom_OffsetWalk::Procedural;
    // Goes down one offset per round, since the surface below may be an offset again. The second
    // link is the way down unless \a walk prefers the procedural surface in the first. With
    // neither to follow, the offset itself is returned; a link that leads nowhere gives null.
    while (surface && surface->Is<CATSchema_OffsetSurface>()) {
        const std::vector<const CATSchema_Surface*> links =
            walk.myIsByStoredPlace ? StoredSurfaces(*surface) : surface->CollectLinked<CATSchema_Surface>();
        // By stored place the first link can be null, so it is tested before its type is asked
        // for.
        const auto* procedure = !links.empty() && links[0] ? links[0]->As<CATSchema_ProcOffsetSurface>() : nullptr;
        if (procedure && (walk.myProcedural == Procedural::First ||
                          (walk.myProcedural == Procedural::WhenAlone && links.size() < 2)))
            surface = procedure->FindFirstLinked<CATSchema_Surface>();
        else if (links.size() >= 2)
            surface = links[1];
        else
            break;
    }
    return surface;
}

gp_Pnt2d CATGGeom_MapSurfaceParameters(const CATSchema_SurfaceParameter& parameter, const CATSchema_Surface* surface)
{
    const CATSchema_Surface* basis = CATGGeom_BasisOfOffsets(surface);
    const auto* spline = basis ? basis->As<CATSchema_NURBSSurface>() : nullptr;
    // A span means something only together with knots. Without a spline or without spans, the
    // local values are already the parameters.
    if (spline && parameter.myHasSpans)
        return {spline->myUKnots.Value(parameter.myU), spline->myVKnots.Value(parameter.myV)};
    return {parameter.myU.myLocal, parameter.myV.myLocal};
}

const CATSchema_PCurve* CATGGeom_PCurveOfEdgeCurve(const CATSchema_Entity& entity)
{
    const CATSchema_Entity* end = &entity;
    // An edge curve may refer to another one, so the first stored link is followed until something
    // else turns up. The result is null when the chain breaks off or ends in something other than
    // a curve of parameters.
    while (end && end->Is<CATSchema_EdgeCurve>())
        end = end->StoredLink(0);
    return end ? end->As<CATSchema_PCurve>() : nullptr;
}

CATGGeom_ParameterMap CATGGeom_ConicParameterMap(const CATSchema_Curve& curve)
{
    // The conic is looked for in the basis of the curve. No basis, or one that is neither circle
    // nor ellipse, gives the default map.
    const CATSchema_Curve* basis = curve.Basis();
    if (!basis)
        return {};
    if (const auto* circle = basis->As<CATSchema_PCircle>())
        return CircleMap(*circle);
    if (const auto* circle = basis->As<CATSchema_Circle>())
        return CircleMap(*circle);
    if (const auto* ellipse = basis->As<CATSchema_PEllipse>())
        return EllipseMap(*ellipse);
    if (const auto* ellipse = basis->As<CATSchema_Ellipse>())
        return EllipseMap(*ellipse);
    return {};
}

ModelData_Curve2d CATGGeom_ReparametrizeCurve2d(const CATSchema_PCurve& pcurve, const ModelData_Curve2d& curve,
                                                double start, double end)
{
    // If either end is missing, both are replaced, so that the range never mixes a given value
    // with a stored one.
    if (start == CATSchema_NoValue || end == CATSchema_NoValue) {
        const CATGGeom_ParameterMap map = CATGGeom_ConicParameterMap(pcurve);
        start = map(pcurve.myStartParameter);
        end = map(pcurve.myEndParameter);
    }
    // Equal ends leave no range to cut, and the curve is returned whole.
    if (start == end)
        return curve;
    // A range that runs backward is trimmed in ascending order and then reversed: 5 to 2 gives the
    // piece from 2 to 5, run through the other way.
    return start < end ? Trim(pcurve, curve, start, end) : Trim(pcurve, curve, end, start).Reversed();
}

ModelData_BSplineCurve2d CATGGeom_MakeSegment(const CATSchema_PLine& line, double first, double last)
{
    const std::array knots{first, last};
    // A curve of degree 1 with double knots at both ends starts and ends exactly at its two poles.
    // As the poles are the points of the line at \a first and \a last, the segment keeps the
    // parameters of the line: from 2 to 6, parameter 4 is still the origin plus 4 times the
    // direction.
    const std::array multiplicities{2, 2};
    const std::array poles{line.myOrigin2d + first * line.myDirection2d, line.myOrigin2d + last * line.myDirection2d};
    return ModelData_BSplineCurve2d(Algo_MakeBSplineHelper::MakeBSpline({1, knots, multiplicities}, poles));
}

} // namespace tovan::internal

/*
 * Fits a cubic B-spline by gathering a knot, a point and a first derivative into one sample per
 * knot for the geometry helper. The 2D function has no fit of its own: it lifts its input to z =
 * 0, runs the 3D fit and takes the result back to the plane.
 */
#include "geometry/fitting/CATGGeom_CubicFit.hxx"

#include <tovan/geometry/AlgoGeom_ProceduralGeometryHelper.hxx>

#include <GeomAPI.hxx>
#include <gp_Pln.hxx>

namespace tovan::internal {

namespace {

std::vector<gp_XYZ> InXYPlane(std::span<const gp_XY> vectors)
{
    std::vector<gp_XYZ> result;
    result.reserve(vectors.size());
    for (const gp_XY& vector : vectors)
        result.emplace_back(vector.X(), vector.Y(), 0);
    return result;
}

} // namespace

ModelData_BSplineCurve CATGGeom_FitCubicCurve(std::span<const double> knots, std::span<const gp_XYZ> points,
                                              std::span<const gp_XYZ> derivatives)
{
    // Must precede the loop, which indexes both spans by knot without a check.
    ModelData_Require(points.size() == knots.size() && derivatives.size() == knots.size(),
                      "The samples of a spline do not fit its knots");
    AlgoBlend_PointDataVec samples;
    samples.reserve(knots.size());
    for (std::size_t knot = 0; knot < knots.size(); ++knot)
        samples.push_back({knots[knot], points[knot], derivatives[knot]});
    return AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d(samples);
}

ModelData_BSplineCurve2d CATGGeom_FitCubicCurve2d(std::span<const double> knots, std::span<const gp_XY> points,
                                                  std::span<const gp_XY> derivatives)
{
    const ModelData_Curve curve = CATGGeom_FitCubicCurve(knots, InXYPlane(points), InXYPlane(derivatives));
    // A default gp_Pln has its axes along X and Y, so x and y come back unchanged.
    return ModelData_BSplineCurve2d(Handle(Geom2d_BSplineCurve)::DownCast(GeomAPI::To2d(curve.Geometry(), gp_Pln())));
}

} // namespace tovan::internal

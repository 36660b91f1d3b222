#pragma once

#include <tovan/geometry/ModelData_Curve.hxx>
#include <tovan/geometry/ModelData_Curve2d.hxx>

#include <span>

namespace tovan::internal {

//! The cubic curves that meet a point and a first derivative at each knot.
ModelData_BSplineCurve CATGGeom_FitCubicCurve(std::span<const double> knots, std::span<const gp_XYZ> points,
                                              std::span<const gp_XYZ> derivatives);
ModelData_BSplineCurve2d CATGGeom_FitCubicCurve2d(std::span<const double> knots, std::span<const gp_XY> points,
                                                  std::span<const gp_XY> derivatives);

} // namespace tovan::internal

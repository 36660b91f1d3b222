#pragma once

#include "schema/CATSchema_MathFunction.hxx"

#include <tovan/geometry/ModelData_Curve2d.hxx>

namespace tovan::internal {

//! A B-spline that approximates (u(t), v(t)) from \a first to \a last, with t as its parameter.
ModelData_BSplineCurve2d CATGGeom_FitEquation(const CATSchema_MathFunction& u, const CATSchema_MathFunction& v,
                                              double first, double last);

} // namespace tovan::internal

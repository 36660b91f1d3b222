#pragma once

#include <tovan/geometry/ModelData_Surface.hxx>

namespace tovan::internal {

//! A quintic B-spline that follows \a surface over \a box, in the surface's own parameters.
ModelData_BSplineSurface CATGGeom_FitQuinticSurface(const ModelData_Surface& surface, const ModelData_UVBox& box);

} // namespace tovan::internal

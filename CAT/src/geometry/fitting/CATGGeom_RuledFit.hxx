#pragma once

#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/ModelData_Surface.hxx>

namespace tovan::internal {

//! A B-spline that is quintic along the two boundaries (u) and straight between them (v). It goes on beyond a boundary
//! where the surface's limits do.
ModelData_BSplineSurface CATGGeom_FitRuledSurface(const CATSchema_GenericRuledSurface& surface);

} // namespace tovan::internal

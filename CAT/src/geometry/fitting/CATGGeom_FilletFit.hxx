#pragma once

#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/ModelData_Surface.hxx>

namespace tovan::internal {

//! How much of its circular section a fillet stores.
enum class CATGGeom_StoredArc
{
    Whole,
    FirstHalf
};

//! A rational B-spline that is quintic along the spine (u) and two quadratic arcs across it (v).
ModelData_BSplineSurface CATGGeom_FitGenericFillet(const CATSchema_GenericFillet& fillet, CATGGeom_StoredArc stored);

} // namespace tovan::internal

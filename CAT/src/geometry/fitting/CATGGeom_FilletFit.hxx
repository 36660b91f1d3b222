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

//! A quintic B-spline within 1e-4 mm of the fillet's arcs, whose v runs across them in proportion to the angle.
ModelData_BSplineSurface CATGGeom_FitGenericFillet(const CATSchema_GenericFillet& fillet, CATGGeom_StoredArc stored);

} // namespace tovan::internal

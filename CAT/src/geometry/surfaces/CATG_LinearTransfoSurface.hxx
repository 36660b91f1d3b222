#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

namespace tovan::internal {

//! The image of the linked surface, on which the document's (u, v) name the images of the points that they named
//! before. It is exact if the map keeps angles or the surface is a B-spline, and otherwise a fit over the limits.
//! Null if the linked surface does not convert, which is reported.
Handle(BaseGGeom_MDSurface) CATG_ConvertLinearTransfoSurface(const CATSchema_LinearTransfoSurface& surface,
                                                             Base_GDriverContext& context);

} // namespace tovan::internal

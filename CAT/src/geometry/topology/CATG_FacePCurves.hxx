#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

#include <TopoDS_Face.hxx>

// Puts on every edge of a face its curve in the parameters of the face's surface, cut to the edge's end points.

namespace tovan::internal {

//! Gives each edge of the loops its pcurve on \a surface, which the face carries, and a curve in space if it has none.
//! Answers false, after reporting it, when an edge or a pcurve does not convert.
bool CATG_AddFacePCurves(const std::vector<const CATSchema_Loop*>& loops, const Handle(Geom_Surface)& surface,
                         const BaseGGeom_MDSurface& surfaceObject, Base_GDriverContext& context);

} // namespace tovan::internal

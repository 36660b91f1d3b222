#pragma once

#include "geometry/topology/CATG_PCurveRange.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

#include <TopoDS_Edge.hxx>

namespace tovan::internal {

//! A map known only at its samples may carry an end far from its vertex: move it to the pcurve's point nearest it.
void CATG_MendInterpolatedEnds(CATG_PCurveRange& range, const TopoDS_Edge& edge, const CATSchema_PCurve& entity,
                               const ModelData_Curve2d& curve, const BaseGGeom_MDSurface& surface, double tolerance);

} // namespace tovan::internal

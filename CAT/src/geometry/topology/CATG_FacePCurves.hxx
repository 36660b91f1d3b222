#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

#include <TopoDS_Face.hxx>

// Puts on every edge of a face its curve in the parameters of the face's surface, cut to the edge's end points.
// A document gives each end point's parameter on some curve of the edge; edge curves and their maps carry it to the
// pcurve that the face's loop names.

namespace tovan::internal {

//! The parameters of an edge's start and end on a pcurve, as numbers of the curve object made of it, and how sure
//! each is: 3 given on the pcurve itself, 2 carried there exactly, 1 carried by a map between its samples, 0 not found
//! (the number is then CATSchema_NoValue).
struct CATG_PCurveRange
{
    std::array<double, 2> myEnds{CATSchema_NoValue, CATSchema_NoValue};
    std::array<int, 2> myRanks{0, 0};
};

//! \param edgeCurve the edge's first link if it is an edge curve, else null
CATG_PCurveRange CATG_ComputePCurveRange(const CATSchema_Edge& edge, const CATSchema_PCurve& pcurve,
                                         const CATSchema_EdgeCurve* edgeCurve);

//! Gives each edge of the loops its pcurve on \a surface, which the face carries, and a curve in space if it has none.
//! Answers false, after reporting it, when an edge or a pcurve does not convert.
bool CATG_AddFacePCurves(const std::vector<const CATSchema_Loop*>& loops, const Handle(Geom_Surface)& surface,
                         const BaseGGeom_MDSurface& surfaceObject, Base_GDriverContext& context);

} // namespace tovan::internal

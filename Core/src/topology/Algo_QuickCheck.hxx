#pragma once

#include <TopTools_DataMapOfShapeReal.hxx>
#include <TopoDS_Shape.hxx>

namespace tovan::Algo_Shape {

//! Whether the shape may be one that BRepCheck_Analyzer rejects, by what goes wrong in shapes built from stored
//! faces: a pcurve that strays from its edge's curve in space, a wire that crosses itself, the wires of a face with
//! holes that cross or nest wrongly, and a shell or solid whose faces do not fit together. Vertices are left out, for
//! the mending has just made their tolerances cover their edges. Costs a fraction of the full analysis, which is
//! needed only where this answers yes.
//! \param certified the edges whose pcurves have been measured against their curves in space, each with the
//!        tolerance that covers what was measured; their pcurves are not measured again while their tolerances are
//!        no smaller
bool MayBeInvalid(const TopoDS_Shape& shape, const TopTools_DataMapOfShapeReal& certified);

} // namespace tovan::Algo_Shape

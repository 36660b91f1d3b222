#pragma once

#include <TopoDS_Shape.hxx>

namespace tovan::Algo_Shape {

//! Whether the shape may be one that BRepCheck_Analyzer rejects, by what goes wrong in shapes built from stored
//! faces: a pcurve that strays from its edge's curve in space, a wire that crosses itself, the wires of a face with
//! holes that cross or nest wrongly, and a shell or solid whose faces do not fit together. Vertices are left out, for
//! the mending has just made their tolerances cover their edges. Costs a fraction of the full analysis, which is
//! needed only where this answers yes.
bool MayBeInvalid(const TopoDS_Shape& shape);

} // namespace tovan::Algo_Shape

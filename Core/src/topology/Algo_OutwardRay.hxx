#pragma once

#include <TopoDS_Shape.hxx>

#include <optional>

namespace tovan::Algo_Shape {

//! Whether the solid is inside out, by the parity of the crossings of one ray with its faces: the ray leaves a point
//! well inside a face along the face's normal, which points away from the material of a sound solid, so that it
//! crosses the faces an even number of times, and an odd number when the solid is inside out. Nothing when no ray
//! of a few tells: where a hit may be a touch, lie on an edge or at the start, the solid has more than one shell, or
//! a face fails to intersect.
std::optional<bool> RayFindsInsideOut(const TopoDS_Shape& solid);

} // namespace tovan::Algo_Shape

#pragma once

#include <TopoDS_Face.hxx>

namespace tovan::internal {

//! Splits each wire of the face that comes back to one of its vertices at the same (u, v) before its end into the
//! loops that it is made of. Documents give a hole that touches the outer boundary at a point, or a small lens at a
//! vertex, as a detour of one loop, which the face's classification cannot orient. The face must be free, and its
//! edges must have their pcurves.
void CATG_SplitTouchingLoops(const TopoDS_Face& face);

} // namespace tovan::internal

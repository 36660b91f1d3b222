#pragma once

#include <TopoDS_Shape.hxx>

namespace tovan::Algo_Shape {

//! Moves the pcurves of each face on a torus by whole turns in v until the face's v starts within the first turn, as
//! the face makers do. The bounding box of a torus face whose v runs below 0 leaves out all of that part, and faces so
//! bounded are lost to every search by boxes. The faces of one surface move together.
void StartTorusFacesInFirstTurn(const TopoDS_Shape& shape);

} // namespace tovan::Algo_Shape

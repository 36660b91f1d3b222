#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

namespace tovan::Algo_Shape {

//! Gives every edge of each planar face among \a rejectedFaces of the shape the image of its curve in space on the
//! plane as its pcurve, in place of the one stored, and then covers what remains apart with tolerances. Stored
//! spline pcurves of a sliver may cross within the document's own gap where the curves in space do not, and the
//! repair grows tolerances to a large share of a millimetre to cover that. Faces that the analyzer passes keep their
//! pcurves, whose ranges on a closed curve may lie a period away from its own. Answers whether any edge changed.
bool ProjectEdgesOnRejectedPlanes(const TopoDS_Shape& shape, const std::vector<TopoDS_Face>& rejectedFaces,
                                  double tolerance);

} // namespace tovan::Algo_Shape

#pragma once

#include <tovan/base/Base_Export.hxx>

#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Shape.hxx>

//! Mends shapes that were built from their parts.
namespace tovan::Algo_Shape {

//! Puts in what a shape built of faces, edges and their curves still lacks: edges where a loop meets a pole, curves in
//! space, one parameter for all curves of an edge, and tolerances that cover the true gaps. A solid stored inside out
//! is turned round. A body that is still not valid then is repaired with \a tolerance as its precision. If the mending
//! fails, that is logged and the shape is answered as it came.
//! \param history when given, it is set to what the repair put in place of the shapes that it replaced; it stays
//!        null when there was no repair
TOVAN_CORE_API TopoDS_Shape FixShape(const TopoDS_Shape& shape, double tolerance,
                                     Handle(ShapeBuild_ReShape)* history = nullptr);

} // namespace tovan::Algo_Shape

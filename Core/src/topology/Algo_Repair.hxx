#pragma once

#include <BRepCheck_Analyzer.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Shape.hxx>

namespace tovan::Algo_Shape {

//! The shape that \a analyzer rejects, repaired with \a tolerance as its precision. The faces that the analyzer
//! rejects are repaired first, alone, at a fraction of the cost of the whole repair, which the shape as it came
//! has when that leaves it invalid.
//! \param history when given, it is set to what the repair put in place of the shapes that it replaced
TopoDS_Shape Repaired(const TopoDS_Shape& shape, const BRepCheck_Analyzer& analyzer, double tolerance,
                      Handle(ShapeBuild_ReShape)* history);

} // namespace tovan::Algo_Shape

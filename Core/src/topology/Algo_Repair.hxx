#pragma once

#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

namespace tovan::Algo_Shape {

//! What BRepCheck_Analyzer finds of a shape: its verdict and the faces that it rejects, and no record of the
//! subshapes that it checked.
struct Analysis
{
    bool myIsValid = false;
    std::vector<TopoDS_Face> myRejectedFaces;
};

Analysis Analyse(const TopoDS_Shape& shape);

//! The shape that the analysis rejects, repaired with \a tolerance as its precision. The faces that it rejects are
//! repaired first, alone, at a fraction of the cost of the whole repair, which the shape as it came has when that
//! leaves it invalid.
//! \param history when given, it is set to what the repair put in place of the shapes that it replaced
TopoDS_Shape Repaired(const TopoDS_Shape& shape, const std::vector<TopoDS_Face>& rejectedFaces, double tolerance,
                      Handle(ShapeBuild_ReShape)* history);

} // namespace tovan::Algo_Shape

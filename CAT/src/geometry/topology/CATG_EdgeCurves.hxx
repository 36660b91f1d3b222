#pragma once

#include "schema/CATSchema_Entities.hxx"

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>

// What the edge, wire and face converters share about the curves of an edge.

namespace tovan::internal {

//! The parameter that \a parameter names on the object converted from \a curve, which is measured like the basis
//! under its edge curves; CATSchema_NoValue when it names a span that the basis lacks.
double CATG_CurveObjectParameter(const CATSchema_Curve& curve, CATSchema_CurveParameter parameter);

//! Gives \a edge, which has no curve in space yet, the image of \a pcurve over [first, last], and answers whether it
//! did. An image that strays more than 1.5 mm from the pcurve's, or whose making fails, is not set.
bool CATG_BuildEdgeCurve3d(const TopoDS_Edge& edge, const Handle(Geom2d_Curve)& pcurve, double first, double last,
                           const Handle(Geom_Surface)& surface);

} // namespace tovan::internal

#pragma once

#include <tovan/base/Base_Export.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>

//! Puts geometry on faces and on their edges.
namespace tovan::Algo_Face {

//! An edge tells its pcurves apart by their surfaces, so two faces that may share an edge cannot share a surface.
TOVAN_CORE_API Handle(Geom_Surface) CopySurface(const Handle(Geom_Surface)& surface);

//! Whether \a edge has a curve in space.
TOVAN_CORE_API bool HasCurve(const TopoDS_Edge& edge);

//! Stores the bounded \a pcurve, which runs from the edge's start to its end, as the edge's curve on \a surface.
//! The first pcurve of an edge fixes its range and, where its image in space is known exactly, gives it its curve in
//! space. A later one is brought to that range, and if it then strays farther than \a tolerance from the curve in space
//! at equal parameters, it is sampled anew at the points nearest that curve, within \a tolerance plus the true gap.
TOVAN_CORE_API void AddPCurve(const TopoDS_Edge& edge, const Handle(Geom2d_Curve)& pcurve,
                              const Handle(Geom_Surface)& surface, double tolerance);

//! The image in space of \a pcurve, with the same parameter; null when none can be made.
//! Only on a plane may the pcurve be endless.
TOVAN_CORE_API Handle(Geom_Curve) MakeCurve(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface,
                                            double tolerance);

//! Whether \a pcurve is bounded and stays near the domain of \a surface, which a damaged document need not give.
TOVAN_CORE_API bool IsNearDomain(const Handle(Geom2d_Curve)& pcurve, const Geom_Surface& surface);

} // namespace tovan::Algo_Face

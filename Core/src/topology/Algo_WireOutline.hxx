#pragma once

#include <Bnd_Box2d.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_XY.hxx>

#include <optional>
#include <vector>

namespace tovan::Algo_Shape {

//! A wire of a face as it runs in (u, v): a polygon through a few points of each pcurve, in the order in which the
//! edges follow one another.
struct WireOutline
{
    std::vector<TopoDS_Edge> myChain; //!< Each edge as the face sees it.
    std::vector<gp_XY> myPoints;
    Bnd_Box2d myBox; //!< Of the points.
    //! Twice the polygon's signed area as the face sees it: positive where it turns counterclockwise.
    double myTwiceArea = 0;
};

//! The outline of a chain of edges, each as the face sees it; nothing where an edge has no pcurve.
std::optional<WireOutline> OutlineOf(const std::vector<TopoDS_Edge>& chain, const TopoDS_Face& face);

//! Whether the outline turns counterclockwise beyond doubt.
bool IsCounterclockwise(const WireOutline& outline);

//! Whether the wires of a face with holes lie as the full analysis wants them, shown by their outlines alone: one
//! turns counterclockwise round all the others, which turn clockwise, and the boxes of the holes meet neither one
//! another nor any piece of the outer wire. No two wires can then cross, and one point of a hole tells on which side
//! of the outer wire the whole of it lies. False where this shows nothing, and where the outer wire has pcurves other
//! than lines and circles, whose pieces cost more to bound than the full analysis.
bool HasHolesInPlace(const std::vector<WireOutline>& outlines, const TopoDS_Face& face);

} // namespace tovan::Algo_Shape

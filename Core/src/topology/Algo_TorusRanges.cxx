/*
 * Rewrites pcurves in place on the edges, so whatever shares those edges sees the change. Faces
 * are first grouped by the torus they lie on, with the lowest v among them. Each group that starts
 * below zero is then moved up by one common number of whole turns, so neighbours on a torus still
 * agree in v along their shared edges.
 */
#include "topology/Algo_TorusRanges.hxx"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tovan::Algo_Shape {
namespace {

struct TorusFaces
{
    double myVMin = 0.0;
    std::vector<TopoDS_Face> myFaces;
};

//! The faces on each torus, and the lowest v of their pcurves.
std::map<const Geom_Surface*, TorusFaces> CollectTorusFaces(const TopoDS_Shape& shape)
{
    std::map<const Geom_Surface*, TorusFaces> tori;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int index = 1; index <= faces.Extent(); ++index) {
        const TopoDS_Face face = TopoDS::Face(faces(index).Oriented(TopAbs_FORWARD));
        TopLoc_Location location;
        // The overload with a location hands back the stored surface itself, so faces that share
        // it get the same pointer as key.
        const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
        if (!Handle(Geom_ToroidalSurface)::DownCast(surface))
            continue;
        double uMin = 0.0, uMax = 0.0, vMin = 0.0, vMax = 0.0;
        BRepTools::UVBounds(face, uMin, uMax, vMin, vMax);
        TorusFaces& torus = tori.try_emplace(surface.get(), TorusFaces{vMin, {}}).first->second;
        torus.myVMin = std::min(torus.myVMin, vMin);
        torus.myFaces.push_back(face);
    }
    return tori;
}

//! Moves the edge's pcurves on the face, both of them on a seam, by \a shift in v.
void ShiftPCurves(const TopoDS_Edge& edge, const TopoDS_Face& face, double shift)
{
    const gp_Vec2d step(0.0, shift);
    double first = 0.0, last = 0.0;
    const Handle(Geom2d_Curve) forward = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (forward.IsNull())
        return;
    const Handle(Geom2d_Curve) moved = Handle(Geom2d_Curve)::DownCast(forward->Translated(step));
    const double tolerance = BRep_Tool::Tolerance(edge);
    const BRep_Builder builder;
    if (BRep_Tool::IsClosed(edge, face)) {
        // A seam has two pcurves on the face, and the reversed edge yields the second; both are
        // set in one call, in this order.
        const Handle(Geom2d_Curve) reversed =
            BRep_Tool::CurveOnSurface(TopoDS::Edge(edge.Reversed()), face, first, last);
        builder.UpdateEdge(edge, moved, Handle(Geom2d_Curve)::DownCast(reversed->Translated(step)), face, tolerance);
    } else {
        builder.UpdateEdge(edge, moved, face, tolerance);
    }
    // Translation keeps the parameters, so the old range fits the moved curves.
    builder.Range(edge, face, first, last);
}

} // namespace

void StartTorusFacesInFirstTurn(const TopoDS_Shape& shape)
{
    for (const auto& [surface, tori] : CollectTorusFaces(shape)) {
        if (tori.myVMin >= -Precision::PConfusion())
            continue;
        const double turn = 2.0 * M_PI;
        // A lowest v of -π gives ceil(0.5) = 1 turn and starts at π. Subtracting the precision
        // keeps -2π plus rounding noise at one turn, not two.
        const double shift = turn * std::ceil(-tori.myVMin / turn - Precision::PConfusion());
        // A seam or an edge between two faces of the group comes up twice but must move once. The
        // set starts empty for each surface, since an edge between two tori has a pcurve on each.
        TopTools_MapOfShape moved;
        for (const TopoDS_Face& face : tori.myFaces) {
            for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
                const TopoDS_Edge edge = TopoDS::Edge(edges.Current().Oriented(TopAbs_FORWARD));
                if (moved.Add(edge))
                    ShiftPCurves(edge, face, shift);
            }
        }
    }
}

} // namespace tovan::Algo_Shape

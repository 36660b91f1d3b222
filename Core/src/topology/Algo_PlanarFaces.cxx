#include "topology/Algo_PlanarFaces.hxx"

#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

namespace tovan::Algo_Shape {
namespace {

//! The plane of the face where the face lies; null when its surface is none.
Handle(Geom_Plane) PlaneOf(const TopoDS_Face& face)
{
    TopLoc_Location location;
    auto plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, location));
    if (plane && !location.IsIdentity())
        plane = Handle(Geom_Plane)::DownCast(plane->Transformed(location.Transformation()));
    return plane;
}

//! The image on the plane of the edge's curve in space, with the same parameters; null where there is none.
Handle(Geom2d_Curve) ImageOnPlane(const TopoDS_Edge& edge, const Geom_Plane& plane)
{
    TopLoc_Location location;
    double first = 0;
    double last = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
    if (!curve)
        return nullptr;
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();
    if (!location.IsIdentity())
        curve = Handle(Geom_Curve)::DownCast(curve->Transformed(location.Transformation()));
    try {
        return GeomAPI::To2d(curve, plane.Pln());
    } catch (const Standard_Failure&) {
        return nullptr; // A kind of curve that has no exact image; the edge keeps its pcurve.
    }
}

//! Answers whether any edge of the face took the image of its curve.
bool ProjectEdges(const TopoDS_Face& face, const Geom_Plane& plane)
{
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(face, TopAbs_EDGE, edges);
    const BRep_Builder builder;
    bool isChanged = false;
    for (int index = 1; index <= edges.Extent(); ++index) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges(index));
        if (BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, face))
            continue;
        const Handle(Geom2d_Curve) image = ImageOnPlane(edge, plane);
        if (!image)
            continue;
        double first = 0;
        double last = 0;
        BRep_Tool::Range(edge, first, last);
        builder.UpdateEdge(edge, image, face, BRep_Tool::Tolerance(edge));
        builder.Range(edge, face, first, last);
        builder.SameParameter(edge, false);
        isChanged = true;
    }
    return isChanged;
}

} // namespace

bool ProjectEdgesOnRejectedPlanes(const TopoDS_Shape& shape, const std::vector<TopoDS_Face>& rejectedFaces,
                                  double tolerance)
{
    bool isChanged = false;
    for (const TopoDS_Face& face : rejectedFaces) {
        const Handle(Geom_Plane) plane = PlaneOf(face);
        if (plane && ProjectEdges(face, *plane))
            isChanged = true;
    }
    if (isChanged) {
        BRepLib::SameParameter(shape, tolerance);
        BRepLib::UpdateTolerances(shape);
    }
    return isChanged;
}

} // namespace tovan::Algo_Shape

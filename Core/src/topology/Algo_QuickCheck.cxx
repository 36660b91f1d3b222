#include "topology/Algo_QuickCheck.hxx"

#include <BRepCheck_Edge.hxx>
#include <BRepCheck_Face.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Solid.hxx>
#include <BRepCheck_Wire.hxx>
#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

namespace tovan::Algo_Shape {
namespace {

using EdgeChecks = NCollection_DataMap<TopoDS_Shape, Handle(BRepCheck_Edge), TopTools_ShapeMapHasher>;

bool IsClear(const BRepCheck_ListOfStatus& statuses)
{
    return statuses.IsEmpty() || statuses.First() == BRepCheck_NoError;
}

//! Whether the edge's pcurve on \a face keeps to its curve in space within its tolerance. An edge is checked alone
//! once, and then once in each of its faces.
bool KeepsToCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, EdgeChecks& checks)
{
    Handle(BRepCheck_Edge)* check = checks.ChangeSeek(edge);
    if (!check) {
        check = checks.Bound(edge, new BRepCheck_Edge(edge));
        if (!IsClear((*check)->Status()))
            return false;
    }
    (*check)->InContext(face);
    return IsClear((*check)->StatusOnShape(face));
}

//! Whether the face's edges keep to their curves, none of its wires crosses itself, and the wires of a face with holes
//! neither cross one another nor lie wrongly inside one another.
bool HasCleanWires(const TopoDS_Face& face, EdgeChecks& checks)
{
    int wires = 0;
    for (TopoDS_Iterator children(face); children.More(); children.Next()) {
        if (children.Value().ShapeType() != TopAbs_WIRE)
            continue;
        ++wires;
        const TopoDS_Wire& wire = TopoDS::Wire(children.Value());
        for (TopExp_Explorer edges(wire, TopAbs_EDGE); edges.More(); edges.Next()) {
            if (!KeepsToCurve(TopoDS::Edge(edges.Current()), face, checks))
                return false;
        }
        TopoDS_Edge first;
        TopoDS_Edge second;
        const Handle(BRepCheck_Wire) check = new BRepCheck_Wire(wire);
        if (!IsClear(check->Status()) || check->SelfIntersect(face, first, second) != BRepCheck_NoError)
            return false;
    }
    if (wires < 2)
        return true;
    const Handle(BRepCheck_Face) check = new BRepCheck_Face(face);
    return IsClear(check->Status()) && check->IntersectWires() == BRepCheck_NoError &&
           check->ClassifyWires() == BRepCheck_NoError && check->OrientationOfWires() == BRepCheck_NoError;
}

//! Whether the shells of each solid are closed, their faces turned alike, and the shells lie well together.
bool HasSoundSolids(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next()) {
        const TopoDS_Solid& solid = TopoDS::Solid(solids.Current());
        if (!IsClear(Handle(BRepCheck_Solid)(new BRepCheck_Solid(solid))->Status()))
            return false;
        for (TopoDS_Iterator shells(solid); shells.More(); shells.Next()) {
            if (shells.Value().ShapeType() != TopAbs_SHELL)
                return false;
            const Handle(BRepCheck_Shell) check = new BRepCheck_Shell(TopoDS::Shell(shells.Value()));
            if (!IsClear(check->Status()) || check->Closed() != BRepCheck_NoError ||
                check->Orientation() != BRepCheck_NoError)
                return false;
        }
    }
    return true;
}

} // namespace

bool MayBeInvalid(const TopoDS_Shape& shape)
{
    try {
        if (!HasSoundSolids(shape))
            return true;
        EdgeChecks checks;
        for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
            if (!HasCleanWires(TopoDS::Face(faces.Current()), checks))
                return true;
        }
        return false;
    } catch (const Standard_Failure&) {
        return true; // The full analysis tells what failed.
    }
}

} // namespace tovan::Algo_Shape

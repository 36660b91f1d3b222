#include "topology/Algo_QuickCheck.hxx"

#include "topology/Algo_WireOutline.hxx"

#include <BRepCheck_Edge.hxx>
#include <BRepCheck_Face.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Solid.hxx>
#include <BRepCheck_Wire.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <optional>
#include <vector>

namespace tovan::Algo_Shape {
namespace {

using EdgeChecks = NCollection_DataMap<TopoDS_Shape, Handle(BRepCheck_Edge), TopTools_ShapeMapHasher>;

bool IsClear(const BRepCheck_ListOfStatus& statuses)
{
    return statuses.IsEmpty() || statuses.First() == BRepCheck_NoError;
}

//! Whether the edge's tolerance still covers what was measured of its pcurves when it was certified.
bool IsCertified(const TopoDS_Edge& edge, const TopTools_DataMapOfShapeReal& certified)
{
    const double* measured = certified.Seek(edge);
    return measured && BRep_Tool::Tolerance(edge) >= *measured;
}

//! Whether the edge's pcurve on \a face keeps to its curve in space within its tolerance, which is not measured
//! again for a certified edge. An edge is checked alone once, and then once in each of its faces.
bool KeepsToCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, const TopTools_DataMapOfShapeReal& certified,
                  EdgeChecks& checks)
{
    Handle(BRepCheck_Edge)* check = checks.ChangeSeek(edge);
    if (!check) {
        check = checks.Bound(edge, new BRepCheck_Edge(edge));
        if (!IsClear((*check)->Status()))
            return false;
        (*check)->GeometricControls(!IsCertified(edge, certified));
    }
    (*check)->InContext(face);
    return IsClear((*check)->StatusOnShape(face));
}

//! The wire's edges in the order in which they follow one another in the face, each as the face sees it.
std::vector<TopoDS_Edge> EdgesInOrder(const TopoDS_Wire& wire)
{
    std::vector<TopoDS_Edge> edges;
    for (TopoDS_Iterator iterator(wire); iterator.More(); iterator.Next())
        edges.push_back(TopoDS::Edge(iterator.Value()));
    // A wire that is reversed in its face keeps its edges in their order, each of them reversed.
    if (wire.Orientation() == TopAbs_REVERSED)
        std::ranges::reverse(edges);
    return edges;
}

//! The end of the edge's pcurve on the face at its start or at its end, as the edge runs; nothing without a pcurve.
std::optional<gp_Pnt2d> EndOnFace(const TopoDS_Edge& edge, const TopoDS_Face& face, bool isStart)
{
    double first = 0;
    double last = 0;
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (!pcurve)
        return std::nullopt;
    return pcurve->Value(isStart == (edge.Orientation() != TopAbs_REVERSED) ? first : last);
}

//! Whether each edge ends where the next starts, the last one too.
bool IsChain(const std::vector<TopoDS_Edge>& edges)
{
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const TopoDS_Vertex end = TopExp::LastVertex(edges[index], true);
        if (end.IsNull() || !end.IsSame(TopExp::FirstVertex(edges[(index + 1) % edges.size()], true)))
            return false;
    }
    return !edges.empty();
}

//! Whether the chain passes no vertex twice and closes in (u, v) within the tolerance of its vertex. The wire checks
//! of the full analysis, which sort the edges first, pass on such a loop, and cost more than all the rest of this
//! check.
bool IsSimpleLoop(const std::vector<TopoDS_Edge>& chain, const TopoDS_Face& face)
{
    TopTools_MapOfShape starts;
    for (const TopoDS_Edge& edge : chain) {
        if (!starts.Add(TopExp::FirstVertex(edge, true)))
            return false;
    }
    const std::optional<gp_Pnt2d> end = EndOnFace(chain.back(), face, false);
    const std::optional<gp_Pnt2d> start = EndOnFace(chain.front(), face, true);
    if (!end || !start)
        return false;
    const GeomAdaptor_Surface surface(BRep_Tool::Surface(face));
    const double tolerance = BRep_Tool::Tolerance(TopExp::FirstVertex(chain.front(), true));
    return std::abs(end->X() - start->X()) <= surface.UResolution(tolerance) &&
           std::abs(end->Y() - start->Y()) <= surface.VResolution(tolerance);
}

//! Whether the wire is closed in space and in (u, v), its edges follow one another in the face, and it does not
//! cross itself. \a isChain tells whether its edges are in order.
bool IsCleanWire(const TopoDS_Wire& wire, const std::vector<TopoDS_Edge>& edges, bool isChain, const TopoDS_Face& face)
{
    const Handle(BRepCheck_Wire) check = new BRepCheck_Wire(wire);
    if (!IsClear(check->Status()))
        return false;
    if (!(isChain && IsSimpleLoop(edges, face)) &&
        (check->Closed() != BRepCheck_NoError || check->Orientation(face) != BRepCheck_NoError ||
         check->Closed2d(face) != BRepCheck_NoError))
        return false;
    TopoDS_Edge first;
    TopoDS_Edge second;
    return check->SelfIntersect(face, first, second) == BRepCheck_NoError;
}

//! Whether the face's edges keep to their curves, its wires are clean, and the wires run round the face the right
//! way: those of a face with holes neither cross one another nor lie wrongly inside one another, and the wire of a
//! face without holes runs counterclockwise in (u, v).
bool HasCleanWires(const TopoDS_Face& face, const TopTools_DataMapOfShapeReal& certified, EdgeChecks& checks)
{
    std::vector<std::optional<WireOutline>> outlines;
    for (TopoDS_Iterator children(face); children.More(); children.Next()) {
        if (children.Value().ShapeType() != TopAbs_WIRE)
            continue;
        const TopoDS_Wire& wire = TopoDS::Wire(children.Value());
        for (TopExp_Explorer edges(wire, TopAbs_EDGE); edges.More(); edges.Next()) {
            if (!KeepsToCurve(TopoDS::Edge(edges.Current()), face, certified, checks))
                return false;
        }
        const std::vector<TopoDS_Edge> edges = EdgesInOrder(wire);
        const bool isChain = IsChain(edges);
        if (!IsCleanWire(wire, edges, isChain, face))
            return false;
        // A chain in order tells its direction and place at the cost of a few points; the full analysis needs the
        // edges sorted.
        outlines.push_back(isChain ? OutlineOf(edges, face) : std::nullopt);
    }
    if (outlines.empty())
        return true;
    if (std::ranges::all_of(outlines, [](const auto& outline) { return outline.has_value(); })) {
        std::vector<WireOutline> known;
        known.reserve(outlines.size());
        for (std::optional<WireOutline>& outline : outlines)
            known.push_back(*std::move(outline));
        if (known.size() == 1 ? IsCounterclockwise(known.front()) : HasHolesInPlace(known, face))
            return true;
    }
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

bool MayBeInvalid(const TopoDS_Shape& shape, const TopTools_DataMapOfShapeReal& certified)
{
    try {
        if (!HasSoundSolids(shape))
            return true;
        EdgeChecks checks;
        for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
            if (!HasCleanWires(TopoDS::Face(faces.Current()), certified, checks))
                return true;
        }
        return false;
    } catch (const Standard_Failure&) {
        return true; // The full analysis tells what failed.
    }
}

} // namespace tovan::Algo_Shape

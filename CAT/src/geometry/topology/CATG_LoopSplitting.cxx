#include "geometry/topology/CATG_LoopSplitting.hxx"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopExp.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <optional>
#include <vector>

namespace tovan::internal {
namespace {

//! An edge as it runs in its loop, with its ends in space and in (u, v).
struct LoopEdge
{
    TopoDS_Edge myEdge;
    TopoDS_Vertex myStart;
    TopoDS_Vertex myEnd;
    gp_Pnt2d myStartUV;
    gp_Pnt2d myEndUV;
};

using Loop = std::vector<LoopEdge>;

//! The edges of the wire in the order in which they follow one another in the face; nothing when an edge lacks a
//! vertex or a pcurve, or when they do not form a chain.
std::optional<Loop> LoopOf(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    Loop loop;
    for (TopoDS_Iterator edges(wire); edges.More(); edges.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges.Value());
        double first = 0;
        double last = 0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        LoopEdge entry{edge, TopExp::FirstVertex(edge, true), TopExp::LastVertex(edge, true), {}, {}};
        if (!pcurve || entry.myStart.IsNull() || entry.myEnd.IsNull())
            return std::nullopt;
        entry.myStartUV = pcurve->Value(edge.Orientation() == TopAbs_REVERSED ? last : first);
        entry.myEndUV = pcurve->Value(edge.Orientation() == TopAbs_REVERSED ? first : last);
        loop.push_back(entry);
    }
    // A wire that is reversed in its face keeps its edges in their order, each of them reversed.
    if (wire.Orientation() == TopAbs_REVERSED)
        std::ranges::reverse(loop);
    for (std::size_t index = 0; index < loop.size(); ++index) {
        if (!loop[index].myEnd.IsSame(loop[(index + 1) % loop.size()].myStart))
            return std::nullopt;
    }
    return loop;
}

//! The vertices at which more than one edge of the loop starts.
TopTools_MapOfShape RepeatedVertices(const Loop& loop)
{
    TopTools_MapOfShape starts;
    TopTools_MapOfShape repeated;
    for (const LoopEdge& edge : loop) {
        if (!starts.Add(edge.myStart))
            repeated.Add(edge.myStart);
    }
    return repeated;
}

class LoopSplitter
{
public:
    explicit LoopSplitter(const TopoDS_Face& face) : mySurface(BRep_Tool::Surface(face)) {}

    //! The closed loops that \a loop is made of, each in the order of its edges; one loop when it passes no vertex
    //! twice at the same (u, v).
    std::vector<Loop> Split(const Loop& loop) const
    {
        const TopTools_MapOfShape repeated = RepeatedVertices(loop);
        if (repeated.IsEmpty())
            return {loop};
        std::vector<Loop> loops;
        Loop chain;
        for (std::size_t index = 0; index < loop.size(); ++index) {
            chain.push_back(loop[index]);
            if (!repeated.Contains(chain.back().myEnd))
                continue;
            const std::optional<std::size_t> start = StartOfClosedTail(chain);
            const bool isWholeRest = start == 0 && index + 1 == loop.size();
            if (!start || isWholeRest)
                continue;
            loops.emplace_back(chain.begin() + static_cast<std::ptrdiff_t>(*start), chain.end());
            chain.resize(*start);
        }
        if (!chain.empty())
            loops.push_back(chain);
        return loops;
    }

private:
    //! Where the shortest tail of the chain that is closed in space and in (u, v) starts.
    std::optional<std::size_t> StartOfClosedTail(const Loop& chain) const
    {
        const LoopEdge& last = chain.back();
        for (std::size_t start = chain.size(); start-- > 0;) {
            if (chain[start].myStart.IsSame(last.myEnd) && IsSameUV(chain[start].myStartUV, last.myEndUV, last.myEnd))
                return start;
        }
        return std::nullopt;
    }

    //! Whether two points in (u, v) lie within the vertex's tolerance of one another on the surface.
    bool IsSameUV(const gp_Pnt2d& one, const gp_Pnt2d& other, const TopoDS_Vertex& vertex) const
    {
        const double tolerance = BRep_Tool::Tolerance(vertex);
        return std::abs(one.X() - other.X()) <= mySurface.UResolution(tolerance) &&
               std::abs(one.Y() - other.Y()) <= mySurface.VResolution(tolerance);
    }

    GeomAdaptor_Surface mySurface;
};

TopoDS_Wire MakeWire(const Loop& loop)
{
    const BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const LoopEdge& edge : loop)
        builder.Add(wire, edge.myEdge);
    return wire;
}

} // namespace

void CATG_SplitTouchingLoops(const TopoDS_Face& face)
{
    // The builder turns what it adds to or removes from a reversed shape.
    TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    const LoopSplitter splitter(forward);
    std::vector<std::pair<TopoDS_Shape, std::vector<Loop>>> splits;
    for (TopoDS_Iterator wires(forward); wires.More(); wires.Next()) {
        if (wires.Value().ShapeType() != TopAbs_WIRE)
            continue;
        const std::optional<Loop> loop = LoopOf(TopoDS::Wire(wires.Value()), forward);
        if (!loop)
            continue;
        std::vector<Loop> loops = splitter.Split(*loop);
        if (loops.size() > 1)
            splits.emplace_back(wires.Value(), std::move(loops));
    }
    const BRep_Builder builder;
    for (const auto& [wire, loops] : splits) {
        builder.Remove(forward, wire);
        for (const Loop& loop : loops)
            builder.Add(forward, MakeWire(loop));
    }
}

} // namespace tovan::internal

#include "geometry/topology/CATG_FacePCurves.hxx"

#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/topology/CATG_EdgeCurves.hxx"
#include "geometry/topology/CATG_Topology.hxx"

#include <tovan/topology/Algo_Face.hxx>

#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace tovan::internal {
namespace {

constexpr int RankOnPCurve = 3;
constexpr int RankExact = 2;
constexpr int RankInterpolated = 1;

//! What carrying a parameter between maps has found out.
struct Carried
{
    double myValue = CATSchema_NoValue;
    bool myIsInterpolated = false;
};

// Edge curves may share the trees below them. A search notes each tree that it has been through in vain and does not
// go through it again, or its time would double with every level of sharing.

//! The edge curves under which a search has not found what it looks for.
using Barren = std::unordered_set<const CATSchema_EdgeCurve*>;

//! Whether a tree of edge curves holds each of two curves.
struct Holds
{
    bool myFirst = false;
    bool mySecond = false;
};

//! What the trees under edge curves that hold no common edge curve do hold.
using Explored = std::unordered_map<const CATSchema_EdgeCurve*, Holds>;

const CATSchema_EdgeCurve* FindCommonEdgeCurve(const CATSchema_EdgeCurve& edgeCurve, const CATSchema_Entity* first,
                                               const CATSchema_Entity* second, Holds& holds, Explored& seen)
{
    if (&edgeCurve == first)
        holds.myFirst = true;
    else if (&edgeCurve == second)
        holds.mySecond = true;
    for (const CATSchema_Entity* link : edgeCurve.myReferences) {
        const auto* below = link->As<CATSchema_EdgeCurve>();
        if (!below) {
            if (link == first)
                holds.myFirst = true;
            else if (link == second)
                holds.mySecond = true;
            continue;
        }
        Holds belowHolds;
        if (const auto known = seen.find(below); known != seen.end())
            belowHolds = known->second;
        else if (const auto* common = FindCommonEdgeCurve(*below, first, second, belowHolds, seen))
            return common;
        else
            seen.emplace(below, belowHolds);
        holds.myFirst |= belowHolds.myFirst;
        holds.mySecond |= belowHolds.mySecond;
    }
    return holds.myFirst && holds.mySecond ? &edgeCurve : nullptr;
}

//! The edge curve of the tree under \a edgeCurve that lies nearest the leaves and holds both curves; null if none.
const CATSchema_EdgeCurve* FindCommonEdgeCurve(const CATSchema_EdgeCurve& edgeCurve, const CATSchema_Entity* first,
                                               const CATSchema_Entity* second)
{
    Holds holds;
    Explored seen;
    return FindCommonEdgeCurve(edgeCurve, first, second, holds, seen);
}

//! The parameter of a curve that a record names, before any conic scale: on an edge curve that of its own link 0.
double ParameterOnCurve(const CATSchema_Curve& curve, CATSchema_CurveParameter parameter)
{
    const CATSchema_Curve* end = &curve;
    while (end->Is<CATSchema_EdgeCurve>()) {
        const auto* next = end->StoredLink<CATSchema_Curve>(0);
        if (!next)
            return parameter.myLocal;
        end = next;
    }
    return end->ParameterValue(parameter);
}

double LinkToEdge(const CATSchema_EdgeCurve& edgeCurve, std::size_t index, Carried& carried)
{
    if (index == 0 || carried.myValue == CATSchema_NoValue)
        return carried.myValue;
    const CATSchema_MapX* map = edgeCurve.MapOfLink(index);
    return map ? map->LinkToEdge(carried.myValue, carried.myIsInterpolated) : CATSchema_NoValue;
}

//! Carries the parameter that \a parameter names on \a curve, somewhere under \a edgeCurve, up to \a edgeCurve.
bool MapParameterToEdgeCurve(const CATSchema_EdgeCurve& edgeCurve, const CATSchema_Curve& curve,
                             CATSchema_CurveParameter parameter, Carried& carried, Barren& barren)
{
    for (std::size_t index = 0; index < edgeCurve.myReferences.size(); ++index) {
        const CATSchema_Entity* link = edgeCurve.myReferences[index];
        const auto* below = link->As<CATSchema_EdgeCurve>();
        if (link == &curve)
            carried.myValue = ParameterOnCurve(curve, parameter);
        else if (!below || barren.contains(below) ||
                 !MapParameterToEdgeCurve(*below, curve, parameter, carried, barren))
            continue;
        carried.myValue = LinkToEdge(edgeCurve, index, carried);
        if (carried.myValue != CATSchema_NoValue)
            return true;
        break;
    }
    barren.insert(&edgeCurve);
    return false;
}

//! The link indices that lead from \a edgeCurve down to \a curve, the deepest first.
bool FindLinkPath(const CATSchema_EdgeCurve& edgeCurve, const CATSchema_Entity& curve, std::vector<std::size_t>& path,
                  Barren& barren)
{
    for (std::size_t index = 0; index < edgeCurve.myReferences.size(); ++index) {
        const CATSchema_Entity* link = edgeCurve.myReferences[index];
        const auto* below = link->As<CATSchema_EdgeCurve>();
        if (link == &curve || (below && !barren.contains(below) && FindLinkPath(*below, curve, path, barren))) {
            path.push_back(index);
            return true;
        }
    }
    barren.insert(&edgeCurve);
    return false;
}

//! Carries a parameter of \a edgeCurve down to \a pcurve, and scales it as the pcurve's object is measured.
void MapParameterToPCurve(const CATSchema_EdgeCurve& edgeCurve, const CATSchema_PCurve& pcurve, Carried& carried)
{
    std::vector<std::size_t> path;
    Barren barren;
    if (!FindLinkPath(edgeCurve, pcurve, path, barren)) {
        carried.myValue = CATSchema_NoValue;
        return;
    }
    std::ranges::reverse(path);
    const CATSchema_EdgeCurve* current = &edgeCurve;
    for (const std::size_t index : path) {
        if (index >= 1) {
            const CATSchema_MapX* map = current->MapOfLink(index);
            carried.myValue = map ? map->EdgeToLink(carried.myValue, carried.myIsInterpolated) : CATSchema_NoValue;
            if (carried.myValue == CATSchema_NoValue)
                return;
        }
        current = current->Link<CATSchema_EdgeCurve>(index);
        if (!current)
            break;
    }
    carried.myValue = CATGGeom_ConicParameterMap(pcurve)(carried.myValue);
}

struct Ranked
{
    double myValue = CATSchema_NoValue;
    int myRank = 0;
};

//! The parameter on \a pcurve that one description of a point gives.
Ranked ParameterThroughLink(const CATSchema_Entity& link, CATSchema_CurveParameter parameter,
                            const CATSchema_PCurve& pcurve, const CATSchema_EdgeCurve* edgeCurve)
{
    const auto* curve = link.As<CATSchema_Curve>();
    if (!curve)
        return {};
    if (curve == &pcurve)
        return {CATG_CurveObjectParameter(pcurve, parameter), RankOnPCurve};

    const CATSchema_EdgeCurve* tree = edgeCurve ? edgeCurve : curve->As<CATSchema_EdgeCurve>();
    const CATSchema_EdgeCurve* common = tree ? FindCommonEdgeCurve(*tree, &pcurve, curve) : nullptr;
    if (!common)
        return {};

    Carried carried;
    Barren barren;
    if (common == curve)
        carried.myValue = ParameterOnCurve(*curve, parameter);
    else if (!MapParameterToEdgeCurve(*common, *curve, parameter, carried, barren))
        return {};
    if (carried.myValue == CATSchema_NoValue)
        return {};
    MapParameterToPCurve(*common, pcurve, carried);
    if (carried.myValue == CATSchema_NoValue)
        return {};
    return {carried.myValue, carried.myIsInterpolated ? RankInterpolated : RankExact};
}

Ranked ParameterOfPoint(const CATSchema_PointOnEdgeCurve& point, const CATSchema_PCurve& pcurve,
                        const CATSchema_EdgeCurve* edgeCurve)
{
    const auto supports = point.Supports();
    Ranked best;
    for (std::size_t index = 0; index < supports.size() && best.myRank < RankOnPCurve; ++index) {
        const Ranked found = ParameterThroughLink(*supports[index], point.myParameters[index], pcurve, edgeCurve);
        if (found.myValue != CATSchema_NoValue && found.myRank > best.myRank)
            best = found;
    }
    return best;
}

// The nearest point to a vertex on the image of a pcurve.

constexpr int NewtonSteps = 30;
constexpr int NewtonStarts = 17;

using Image = std::function<gp_Pnt(double)>;

//! Gauss-Newton on the squared distance; nothing if it does not settle.
std::optional<double> NearestFrom(const Image& image, const gp_Pnt& target, double start, double first, double last)
{
    const double step = 1e-6 * std::max(1.0, last - first);
    double parameter = start;
    for (int iteration = 0; iteration < NewtonSteps; ++iteration) {
        const gp_Vec derivative(image(parameter - step), image(parameter + step));
        const double speed = derivative.SquareMagnitude() / (4 * step * step);
        if (speed < Precision::SquareConfusion())
            return std::nullopt;
        const double move = gp_Vec(target, image(parameter)).Dot(derivative / (2 * step)) / speed;
        parameter = std::clamp(parameter - move, first, last);
        if (std::abs(move) < Precision::PConfusion())
            return parameter;
    }
    return std::nullopt;
}

//! From the estimate first; if that does not settle or comes out no nearer, from starts spread over the range.
double Nearest(const Image& image, const gp_Pnt& target, double estimate, double first, double last)
{
    double best = estimate;
    double bestDistance = image(estimate).Distance(target);
    const auto tryFrom = [&](double start) {
        const std::optional<double> found = NearestFrom(image, target, start, first, last);
        if (!found)
            return false;
        const double distance = image(*found).Distance(target);
        if (distance < bestDistance) {
            best = *found;
            bestDistance = distance;
        }
        return true;
    };
    if (tryFrom(estimate) && best != estimate)
        return best;
    for (int start = 0; start < NewtonStarts; ++start)
        tryFrom(first + (last - first) * start / (NewtonStarts - 1));
    return best;
}

struct Window
{
    double myFirst = 0;
    double myLast = 0;
};

//! Where the ends of an edge are searched on \a curve, made of \a entity. A bounded curve is searched over its
//! domain. A closed curve goes on beyond it, and so does a line, of which documents store a stretch that may be far
//! shorter than its edge, and which a segment made of the line spans alone: those are searched as far as the ends
//! found, and a line as much again on either side.
Window SearchWindow(const CATSchema_PCurve& entity, const ModelData_Curve2d& curve, const CATG_PCurveRange& range)
{
    const bool isLine = entity.Is<CATSchema_PLine>();
    if (!isLine && !curve.Geometry()->IsPeriodic())
        return {curve.UMin(), curve.UMax()};
    const auto [start, end] = std::minmax(entity.myStartParameter, entity.myEndParameter);
    Window window = isLine ? Window{start, end} : Window{curve.UMin(), curve.UMax()};
    for (const double found : range.myEnds) {
        if (found != CATSchema_NoValue) {
            window.myFirst = std::min(window.myFirst, found);
            window.myLast = std::max(window.myLast, found);
        }
    }
    if (!isLine)
        return window;
    const double length = window.myLast - window.myFirst;
    return {window.myFirst - length, window.myLast + length};
}

//! A map known only at its samples may carry an end far from its vertex: move it to the pcurve's point nearest it.
void MendInterpolatedEnds(CATG_PCurveRange& range, const TopoDS_Edge& edge, const CATSchema_PCurve& entity,
                          const ModelData_Curve2d& curve, const BaseGGeom_MDSurface& surface, double tolerance)
{
    const auto [first, last] = SearchWindow(entity, curve, range);
    if (!(first < last))
        return;
    const Image image = [&](double parameter) { return surface.Value(curve.Value(parameter)); };
    std::array<TopoDS_Vertex, 2> vertices;
    TopExp::Vertices(edge, vertices[0], vertices[1]);
    for (int end = 0; end < 2; ++end) {
        if (range.myRanks[end] != RankInterpolated || vertices[end].IsNull())
            continue;
        const gp_Pnt target = BRep_Tool::Pnt(vertices[end]);
        const double estimate = std::clamp(range.myEnds[end], first, last);
        if (image(estimate).Distance(target) > tolerance)
            range.myEnds[end] = Nearest(image, target, estimate, first, last);
    }
}

struct EdgeUse
{
    const CATSchema_Edge* myEdge;
    const CATSchema_PCurve* myPCurve;
};

std::vector<EdgeUse> CollectFaceEdgeUses(const std::vector<const CATSchema_Loop*>& loops)
{
    std::vector<EdgeUse> uses;
    for (const CATSchema_Loop* loop : loops) {
        const auto edges = loop->CollectLinked<CATSchema_Edge>();
        const auto pcurves = loop->CollectLinked<CATSchema_PCurve>();
        for (std::size_t index = 0; index < edges.size(); ++index)
            uses.push_back({edges[index], index < pcurves.size() ? pcurves[index] : nullptr});
    }
    return uses;
}

bool AddPCurve(const EdgeUse& use, const Handle(Geom_Surface)& surface, const BaseGGeom_MDSurface& surfaceObject,
               Base_GDriverContext& context)
{
    Base_GDriverContext plainContext(context.Generator());
    const CATG_Shape edgeShape = CATG_PasteChild<TopoDS_HShape>(plainContext, use.myEdge);
    if (!edgeShape) {
        CATG_AddFailMessage(context, use.myEdge, "Failed to convert edge");
        return false;
    }
    const auto pcurve = CATG_PasteChild<BaseGGeom_MDPCurve>(context, use.myPCurve, "Failed to convert pcurve");
    if (!pcurve)
        return false;

    const TopoDS_Edge& edge = TopoDS::Edge(edgeShape->Shape());
    const double tolerance = CATG_GeneratorContext::Of(context).Tolerance();
    const ModelData_Curve2d curve(Handle(Geom2d_Curve)::DownCast(pcurve->myCurve2d.Geometry()->Copy()));
    CATG_PCurveRange range =
        CATG_ComputePCurveRange(*use.myEdge, *use.myPCurve, use.myEdge->Link<CATSchema_EdgeCurve>(0));
    MendInterpolatedEnds(range, edge, *use.myPCurve, curve, surfaceObject, tolerance);

    const ModelData_Curve2d trimmed = surfaceObject.myTransformer.TransformPCurve(
        CATGGeom_ReparametrizeCurve2d(*use.myPCurve, curve, range.myEnds[0], range.myEnds[1]));
    if (!Algo_Face::IsNearDomain(trimmed.Geometry(), *surface)) {
        CATG_AddFailMessage(context, use.myPCurve, "A pcurve runs far outside its surface");
        return false;
    }
    Algo_Face::AddPCurve(edge, trimmed.Geometry(), surface, tolerance);

    double first = 0;
    double last = 0;
    const Handle(Geom2d_Curve) stored = BRep_Tool::CurveOnSurface(edge, surface, TopLoc_Location(), first, last);
    if (stored)
        CATG_BuildEdgeCurve3d(edge, stored, first, last, surface);
    return true;
}

} // namespace

CATG_PCurveRange CATG_ComputePCurveRange(const CATSchema_Edge& edge, const CATSchema_PCurve& pcurve,
                                         const CATSchema_EdgeCurve* edgeCurve)
{
    CATG_PCurveRange range;
    const auto points = edge.CollectLinked<CATSchema_PointOnEdgeCurve>();
    for (std::size_t end = 0; end < std::min<std::size_t>(points.size(), 2); ++end) {
        const Ranked found = ParameterOfPoint(*points[end], pcurve, edgeCurve);
        range.myEnds[end] = found.myValue;
        range.myRanks[end] = found.myRank;
    }
    return range;
}

bool CATG_AddFacePCurves(const std::vector<const CATSchema_Loop*>& loops, const Handle(Geom_Surface)& surface,
                         const BaseGGeom_MDSurface& surfaceObject, Base_GDriverContext& context)
{
    for (const EdgeUse& use : CollectFaceEdgeUses(loops)) {
        if (!use.myPCurve) {
            CATG_AddFailMessage(context, use.myEdge, "Failed to convert pcurve");
            return false;
        }
        if (!AddPCurve(use, surface, surfaceObject, context))
            return false;
    }
    return true;
}

} // namespace tovan::internal

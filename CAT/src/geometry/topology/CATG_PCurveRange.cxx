#include "geometry/topology/CATG_PCurveRange.hxx"

#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/topology/CATG_EdgeCurves.hxx"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace tovan::internal {
namespace {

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
    if (carried.myValue == CATSchema_NoValue)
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
        const CATSchema_MapX* map = current->MapOfLink(index);
        carried.myValue = map ? map->EdgeToLink(carried.myValue, carried.myIsInterpolated) : CATSchema_NoValue;
        if (carried.myValue == CATSchema_NoValue)
            return;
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
        return {CATG_CurveObjectParameter(pcurve, parameter), CATG_RankOnPCurve};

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
    return {carried.myValue, carried.myIsInterpolated ? CATG_RankInterpolated : CATG_RankExact};
}

Ranked ParameterOfPoint(const CATSchema_PointOnEdgeCurve& point, const CATSchema_PCurve& pcurve,
                        const CATSchema_EdgeCurve* edgeCurve)
{
    const auto supports = point.Supports();
    Ranked best;
    for (std::size_t index = 0; index < supports.size() && best.myRank < CATG_RankOnPCurve; ++index) {
        const Ranked found = ParameterThroughLink(*supports[index], point.myParameters[index], pcurve, edgeCurve);
        if (found.myValue != CATSchema_NoValue && found.myRank > best.myRank)
            best = found;
    }
    return best;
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

} // namespace tovan::internal

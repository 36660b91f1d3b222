/*
 * Filters a part's bodies before conversion. Each body goes through a chain of tests, and the
 * first one that decides ends the chain: the extents of its box, then the kind of its links, and
 * for a lone square face or a lone wire the curve parameter of a vertex. The result holds the
 * part's own pointers, not copies.
 */
#include "modelgen/CATModelG_BodySelection.hxx"

#include <cmath>

namespace tovan::internal {
namespace {

bool ReachesLimit(const CATSchema_Box& box, double limit)
{
    // The ends are widened before the subtraction, so that the extent is not rounded to a float
    // before it meets the limit.
    const auto extent = [](float low, float high) { return static_cast<double>(high) - static_cast<double>(low); };
    return extent(box.myXMin, box.myXMax) >= limit || extent(box.myYMin, box.myYMax) >= limit ||
           extent(box.myZMin, box.myZMax) >= limit;
}

//! Whether the edge's first vertex lies less than half the size limit along its curve. Without such a vertex it is
//! taken to.
bool IsVertexParameterSmall(const CATSchema_Edge& edge, double limit)
{
    const auto* vertex = edge.FindFirstLinked<CATSchema_Vertex>();
    const auto* macroPoint = vertex ? vertex->FindFirstLinked<CATSchema_MacroPoint>() : nullptr;
    const auto* point = macroPoint ? macroPoint->FindFirstLinked<CATSchema_PointOnEdgeCurve>() : nullptr;
    if (!point || point->myParameters.empty())
        return true;
    // The sign does not matter and the bound is excluded: with a limit of 1000, a parameter of
    // -499 is small and one of 500 is not.
    return std::abs(point->myParameters.front().myLocal) < limit * 0.5;
}

//! A shell of one square face on a plane, which a document may hold at the far end of its space.
bool IsShellToConvert(const CATSchema_Shell& shell, double limit)
{
    // Each early return here accepts the shell. Only one that matches the whole pattern, down to a
    // single loop of four edges, reaches the vertex test that can refuse it.
    const std::size_t links = shell.myReferences.size();
    if (links != 1 && links != 3)
        return true;
    const auto* face = shell.FindFirstLinked<CATSchema_Face>();
    if (!face)
        return true;
    const auto* surface = face->FindFirstLinked<CATSchema_Surface>();
    if (!surface || !surface->Is<CATSchema_Plane>())
        return true;
    const auto loops = face->CollectLinked<CATSchema_Loop>();
    if (loops.size() != 1)
        return true;
    const auto edges = loops.front()->CollectLinked<CATSchema_Edge>();
    if (edges.size() != 4)
        return true;
    return IsVertexParameterSmall(*edges.front(), limit);
}

bool IsCurveOrPoint(const CATSchema_Entity* entity)
{
    return entity->Is<CATSchema_Wire>() || entity->Is<CATSchema_VertexInVolume>();
}

} // namespace

bool CATModelG_IsBodyToConvert(const CATSchema_Body& body, double sizeLimit, bool curvesAndPoints)
{
    // A body without a box is not refused here; the tests of its links decide.
    if (body.myBox && ReachesLimit(*body.myBox, sizeLimit))
        return false;
    const auto& links = body.myReferences;
    if (links.empty())
        return false;
    if (links.size() == 1 && links.front()->Is<CATSchema_Lump>())
        return true;
    // The first link alone settles this: whatever follows a leading shell is not looked at.
    if (const auto* shell = links.front()->As<CATSchema_Shell>())
        return IsShellToConvert(*shell, sizeLimit);
    // One link of another kind is enough to accept the body, whatever curvesAndPoints says.
    if (!std::ranges::all_of(links, IsCurveOrPoint))
        return true;

    if (!curvesAndPoints)
        return false;
    const auto* wire = links.size() == 1 ? links.front()->As<CATSchema_Wire>() : nullptr;
    if (!wire)
        return true;
    const auto edges = wire->CollectLinked<CATSchema_Edge>();
    // Only a single wire of exactly one edge can still be refused, when its vertex lies too far
    // along the curve.
    return edges.size() != 1 || IsVertexParameterSmall(*edges.front(), sizeLimit);
}

std::vector<const CATSchema_Body*> CATModelG_SelectBodiesToConvert(const CATBase_PartModel& part, bool curvesAndPoints)
{
    std::vector<const CATSchema_Body*> selected;
    selected.reserve(part.myBodies.size());
    for (const CATSchema_Body* body : part.myBodies) {
        if (CATModelG_IsBodyToConvert(*body, part.SizeLimit(), curvesAndPoints))
            selected.push_back(body);
    }
    return selected;
}

} // namespace tovan::internal

/*
 * Works out the ends of a surface spline from its knots, and leads from an edge curve to its basis
 * curve and to the parameter maps of its links.
 */
#include "schema/CATSchema_Entities.hxx"

namespace tovan::internal {
namespace {

std::int32_t SpanThatStartsAt(std::size_t knotIndex, const CATSchema_KnotVector& knots)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(knotIndex) + 1 - knots.myFirstKnotIndex);
}

} // namespace

const CATSchema_Curve* CATSchema_Curve::Basis() const
{
    const CATSchema_Curve* curve = this;
    while (curve && curve->Is<CATSchema_EdgeCurve>())
        curve = curve->FindFirstLinked<CATSchema_Curve>();
    return curve;
}

const CATSchema_MapX* CATSchema_EdgeCurve::MapOfLink(std::size_t index) const
{
    static const CATSchema_MapX Identity;
    const std::size_t place = StoredPlaceOf(index);
    if (place == 0)
        return &Identity;
    // When the links at places 0 and 2 are read and that at 1 is not, index 1 has place 2 and
    // takes myMaps[1].
    return place <= myMaps.size() ? myMaps[place - 1].get() : nullptr;
}

CATSchema_CurveParameter CATSchema_PSpline::FirstParameter() const
{
    if (myKnotVector.myKnots.empty())
        return {};
    return {SpanThatStartsAt(0, myKnotVector), 0.0};
}

CATSchema_CurveParameter CATSchema_PSpline::LastParameter() const
{
    const std::vector<double>& knots = myKnotVector.myKnots;
    if (knots.size() < 2)
        return FirstParameter();
    // For knots 0, 2, 5 and a first knot index of 0, the last span starts at index 1: the result
    // is span 2 with local value 3.
    const std::size_t lastSpanStart = knots.size() - 2;
    return {SpanThatStartsAt(lastSpanStart, myKnotVector), knots.back() - knots[lastSpanStart]};
}

} // namespace tovan::internal

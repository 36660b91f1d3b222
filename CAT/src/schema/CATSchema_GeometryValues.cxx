/*
 * Turns a span and a local value into a curve parameter, and derives the pole count from
 * multiplicities.
 */
#include "schema/CATSchema_GeometryValues.hxx"

#include <numeric>
#include <utility>

namespace tovan::internal {

double CATSchema_KnotVector::Value(CATSchema_CurveParameter parameter) const
{
    // With myFirstKnotIndex 3, span 1 gives index 3.
    const std::int64_t index = std::int64_t{myFirstKnotIndex} + parameter.mySpan - 1;
    if (index < 0 || std::cmp_greater_equal(index, myKnots.size()))
        return CATSchema_NoValue;
    return myKnots[index] + parameter.myLocal;
}

std::uint64_t CATSchema_KnotVector::PoleCount() const
{
    if (myMultiplicities.size() < 2)
        return myMultiplicities.size();
    // The last multiplicity is left out: 4, 1, 4 gives 5.
    return std::accumulate(myMultiplicities.begin(), myMultiplicities.end() - 1, std::uint64_t{0});
}

} // namespace tovan::internal

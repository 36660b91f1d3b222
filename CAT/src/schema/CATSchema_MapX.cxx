/*
 * Carries a parameter across paired samples, in either direction, through one shared Evaluate. It
 * tries a matching sample first, then interpolation between two neighbours, then the ends of the
 * range, and last the nearest sample within a wider reach. Only interpolation sets the caller's
 * flag.
 */
#include "schema/CATSchema_MapX.hxx"

#include "schema/CATSchema_GeometryValues.hxx"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tovan::internal {
namespace {

//! A parameter this close to a sample is that sample.
constexpr double SampleTolerance = 9.999999999999999e-10;

//! How many tolerances beyond its samples a map still answers.
constexpr double ReachInTolerances = 10.0;

// The samples must not be empty; of two equally near, the first wins.
std::size_t FindNearestSample(const std::vector<double>& samples, double parameter)
{
    const auto distance = [parameter](double sample) { return std::abs(sample - parameter); };
    return std::ranges::min_element(samples, {}, distance) - samples.begin();
}

//! The first sample that lies beyond a parameter strictly between the first sample and the last.
std::optional<std::size_t> FindSampleAfter(const std::vector<double>& samples, double parameter)
{
    const auto [lowest, highest] = std::minmax(samples.front(), samples.back());
    // Written as a negation so that a NaN parameter also gives nothing.
    if (!(lowest < parameter && parameter < highest))
        return std::nullopt;
    const bool isIncreasing = samples.front() <= samples.back();
    const auto isAfter = [&](double sample) { return isIncreasing ? sample > parameter : sample < parameter; };
    return std::ranges::find_if(samples, isAfter) - samples.begin();
}

} // namespace

// Holds references only, so it must not outlive the map whose samples and range it names.
struct CATSchema_SetOfPointsMapX::Side
{
    const std::vector<double>& mySamples;
    const Range& myRange;
};

double CATSchema_SetOfPointsMapX::EdgeToLink(double parameter, bool& isInterpolated) const
{
    return Evaluate(parameter, {myEdgeSamples, myEdgeRange}, {myLinkSamples, myLinkRange}, isInterpolated);
}

double CATSchema_SetOfPointsMapX::LinkToEdge(double parameter, bool& isInterpolated) const
{
    return Evaluate(parameter, {myLinkSamples, myLinkRange}, {myEdgeSamples, myEdgeRange}, isInterpolated);
}

double CATSchema_SetOfPointsMapX::Evaluate(double parameter, const Side& from, const Side& to,
                                           bool& isInterpolated) const
{
    const std::vector<double>& known = from.mySamples;
    const std::vector<double>& answers = to.mySamples;
    if (known.empty())
        return CATSchema_NoValue;

    const std::size_t nearest = FindNearestSample(known, parameter);
    const double distance = std::abs(known[nearest] - parameter);
    if (distance <= SampleTolerance)
        return answers[nearest];

    if (const auto after = FindSampleAfter(known, parameter)) {
        // There is a sample before, since the parameter lies strictly past the first one. With
        // known samples 0 and 10, answers 100 and 200 and parameter 4, the result is 200 + (-100)
        // * (-6) / (-10) = 140.
        const std::size_t before = *after - 1;
        isInterpolated = true;
        return answers[*after] +
               (answers[before] - answers[*after]) * (parameter - known[*after]) / (known[before] - known[*after]);
    }

    const double toStart = std::abs(from.myRange[0] - parameter);
    const double toEnd = std::abs(from.myRange[1] - parameter);
    if (std::min(toStart, toEnd) <= std::abs(myTolerance)) {
        // When the link samples fall, say from 5 to 2, the end of one range pairs with the start
        // of the other: a parameter nearest to myRange[1] then gives to.myRange[0].
        const bool isReversed = myLinkSamples.front() > myLinkSamples.back();
        return to.myRange[(toEnd < toStart) != isReversed ? 1 : 0];
    }
    // Past the samples the answer stays at the nearest one; nothing is extrapolated.
    return distance <= ReachInTolerances * std::abs(myTolerance) ? answers[nearest] : CATSchema_NoValue;
}

} // namespace tovan::internal

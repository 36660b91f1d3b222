#pragma once

#include <array>
#include <vector>

namespace tovan::internal {

//! Carries a parameter between an edge curve and a curve that it links. This base is the identity.
//! An answer is CATSchema_NoValue when the map does not reach the parameter. \a isInterpolated is set when the answer
//! lies between two samples, and is never cleared.
class CATSchema_MapX
{
public:
    virtual ~CATSchema_MapX() = default;

    virtual double EdgeToLink(double parameter, bool& /*isInterpolated*/) const { return parameter; }
    virtual double LinkToEdge(double parameter, bool& /*isInterpolated*/) const { return parameter; }
};

class CATSchema_LinearMapX final : public CATSchema_MapX
{
public:
    double EdgeToLink(double parameter, bool&) const override { return (parameter - myShift) / myScale; }
    double LinkToEdge(double parameter, bool&) const override { return parameter * myScale + myShift; }

    double myScale = 1.0;
    double myShift = 0.0;
};

//! A map known at some samples only, often just at its two ends.
class CATSchema_SetOfPointsMapX final : public CATSchema_MapX
{
public:
    using Range = std::array<double, 2>;

    double EdgeToLink(double parameter, bool& isInterpolated) const override;
    double LinkToEdge(double parameter, bool& isInterpolated) const override;

    Range myEdgeRange{};
    Range myLinkRange{};
    double myTolerance = 0.0;
    std::vector<double> myEdgeSamples;
    std::vector<double> myLinkSamples; //!< One for each edge sample.

private:
    struct Side;

    double Evaluate(double parameter, const Side& from, const Side& to, bool& isInterpolated) const;
};

} // namespace tovan::internal

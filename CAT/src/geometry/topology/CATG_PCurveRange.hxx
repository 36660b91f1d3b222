#pragma once

#include "schema/CATSchema_Entities.hxx"

#include <array>

// A document gives each end point of an edge its parameter on some curve of the edge; edge curves and their maps carry
// it to the pcurve that the face's loop names.

namespace tovan::internal {

//! The parameters of an edge's start and end on a pcurve, as numbers of the curve object made of it, and how sure
//! each is: 3 given on the pcurve itself, 2 carried there exactly, 1 carried by a map between its samples, 0 not found
//! (the number is then CATSchema_NoValue).
struct CATG_PCurveRange
{
    std::array<double, 2> myEnds{CATSchema_NoValue, CATSchema_NoValue};
    std::array<int, 2> myRanks{0, 0};
};

//! How sure an end of a pcurve range is.
constexpr int CATG_RankOnPCurve = 3;
constexpr int CATG_RankExact = 2;
constexpr int CATG_RankInterpolated = 1;

//! \param edgeCurve the edge's first link if it is an edge curve, else null
CATG_PCurveRange CATG_ComputePCurveRange(const CATSchema_Edge& edge, const CATSchema_PCurve& pcurve,
                                         const CATSchema_EdgeCurve* edgeCurve);

} // namespace tovan::internal

#include "geometry/fitting/CATGGeom_RuledFit.hxx"

#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

namespace tovan::internal {

namespace {

using Ruling = CATSchema_GenericRuledSurface::Ruling;

//! Limits that reach no further than this beyond a boundary leave the surface as it is.
constexpr double MinExtension = 1e-6;

//! The curve at \a fraction of the way from the first boundary to the second; the way goes on beyond both.
CATGGeom_Jet<gp_XYZ> Across(const CATGGeom_Jet<Ruling>& ruling, double fraction)
{
    const auto blend = [fraction](const Ruling& ends) { return (1 - fraction) * ends[0] + fraction * ends[1]; };
    return {blend(ruling.myValue), blend(ruling.myFirst), blend(ruling.mySecond)};
}

} // namespace

ModelData_BSplineSurface CATGGeom_FitRuledSurface(const CATSchema_GenericRuledSurface& surface)
{
    const std::vector<double>& knots = surface.myKnotVector.myKnots;
    const CATGGeom_Samples<Ruling> rulings{surface.myPositions, surface.myFirstDerivatives,
                                           surface.mySecondDerivatives};
    rulings.RequireCount(knots.size());

    const double start = surface.myRulingStart;
    const double end = surface.myRulingEnd;
    ModelData_Require(start < end, "The rulings of a surface are empty");
    const CATSchema_Limits limits = surface.Limits();
    const std::array vKnots{start - limits.myVMin > MinExtension ? limits.myVMin : start,
                            limits.myVMax - end > MinExtension ? limits.myVMax : end};
    const std::array vMultiplicities{2, 2};

    const CATGGeom_QuinticFit fit(knots);
    std::vector<gp_XYZ> poles;
    for (std::size_t knot = 0; knot < knots.size(); ++knot) {
        const auto sideAt = [&](double v) { return Across(rulings[knot], (v - start) / (end - start)); };
        fit.AppendPoles(knot, std::array{sideAt(vKnots.front()), sideAt(vKnots.back())}, poles);
    }
    return ModelData_BSplineSurface(
        Algo_MakeBSplineHelper::MakeBSplineSurface(fit.Basis(), {1, vKnots, vMultiplicities}, poles));
}

} // namespace tovan::internal

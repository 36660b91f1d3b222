/*
 * Turns samples into quintic B-spline curves. One template serves 3D and 2D; the public functions
 * just wrap its result in their curve class. Poles are appended in knot order, as the basis
 * expects.
 */
#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

namespace tovan::internal {

namespace {

template <typename Point>
auto FitCurve(std::span<const double> knots, const CATGGeom_Samples<Point>& samples)
{
    samples.RequireCount(knots.size());
    const CATGGeom_QuinticFit fit(knots);
    std::vector<Point> poles;
    poles.reserve(CATGGeom_QuinticFit::PolesPerKnot * knots.size());
    for (std::size_t knot = 0; knot < knots.size(); ++knot)
        fit.AppendPoles(knot, std::array{samples[knot]}, poles);
    return Algo_MakeBSplineHelper::MakeBSpline(fit.Basis(), poles);
}

} // namespace

CATGGeom_QuinticFit::CATGGeom_QuinticFit(std::span<const double> knots)
    : myKnots(knots), myMultiplicities(knots.size(), PolesPerKnot)
{
    // Comes before front() and back(), which are undefined on an empty vector.
    ModelData_Require(knots.size() >= 2, "A spline has fewer than two knots");
    // For n knots the multiplicities add up to 3n + 6, which at degree 5 leaves 3n poles: two
    // knots give 12 - 6 = 6.
    myMultiplicities.front() = myMultiplicities.back() = Degree + 1;
}

ModelData_BSplineCurve CATGGeom_FitQuinticCurve(std::span<const double> knots, const CATGGeom_Samples<gp_XYZ>& samples)
{
    return ModelData_BSplineCurve(FitCurve(knots, samples));
}

ModelData_BSplineCurve2d CATGGeom_FitQuinticCurve2d(std::span<const double> knots,
                                                    const CATGGeom_Samples<gp_XY>& samples)
{
    return ModelData_BSplineCurve2d(FitCurve(knots, samples));
}

} // namespace tovan::internal

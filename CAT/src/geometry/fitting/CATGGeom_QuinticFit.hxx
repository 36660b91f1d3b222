#pragma once

#include "geometry/fitting/CATGGeom_Jet.hxx"

#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>
#include <tovan/geometry/ModelData_Curve.hxx>
#include <tovan/geometry/ModelData_Curve2d.hxx>

#include <array>
#include <span>
#include <vector>

namespace tovan::internal {

//! Fits quintic B-splines to a point P and derivatives P' and P" at each knot.
//!
//! With multiplicities 6, 3, ..., 3, 6 each knot owns three poles, and the sample at the knot depends on those alone,
//! so there is no system to solve. A pole is the curve's blossom at five consecutive knots, and at (t, t, t, t + a,
//! t + b) the blossom is
//!
//!     P + (a + b) / 5 * P' + a * b / 20 * P"
//!
//! With a step back to the previous knot and a step forward to the next (0 where there is none), the three poles of the
//! knot t have (a, b) = (back, back), (back, forward) and (forward, forward).
class CATGGeom_QuinticFit
{
public:
    static constexpr int Degree = 5;
    static constexpr std::size_t PolesPerKnot = 3;

    //! The knots must outlive the fit. Throws BaseError_InvalidGeometry if there are fewer than two.
    explicit CATGGeom_QuinticFit(std::span<const double> knots);

    Algo_SplineBasis Basis() const { return {Degree, myKnots, myMultiplicities}; }

    //! Appends the three rows of poles that a knot owns. A row has a pole for each of the curves that \a samples holds
    //! a sample of: one for a curve, several for the columns of a surface.
    template <typename Samples, typename Point>
    void AppendPoles(std::size_t knot, const Samples& samples, std::vector<Point>& poles) const
    {
        const double back = myKnots[knot == 0 ? knot : knot - 1] - myKnots[knot];
        const double forward = myKnots[std::min(knot + 1, myKnots.size() - 1)] - myKnots[knot];
        for (const auto& [a, b] : {std::pair(back, back), std::pair(back, forward), std::pair(forward, forward)}) {
            for (const CATGGeom_Jet<Point>& sample : samples)
                poles.push_back(sample.myValue + (a + b) / 5 * sample.myFirst + a * b / 20 * sample.mySecond);
        }
    }

private:
    std::span<const double> myKnots;
    std::vector<int> myMultiplicities;
};

//! The quintic that meets \a start at 0 and \a end at \a step with its first two derivatives, at \a fraction of the
//! step. Its Bezier poles are those that the fit gives the span, and the jet follows from de Casteljau's steps.
template <typename Point>
CATGGeom_Jet<Point> CATGGeom_QuinticBetween(const CATGGeom_Jet<Point>& start, const CATGGeom_Jet<Point>& end,
                                            double step, double fraction)
{
    std::array<Point, CATGGeom_QuinticFit::Degree + 1> poles{
        start.myValue,
        start.myValue + step / 5 * start.myFirst,
        start.myValue + 2 * step / 5 * start.myFirst + step * step / 20 * start.mySecond,
        end.myValue - 2 * step / 5 * end.myFirst + step * step / 20 * end.mySecond,
        end.myValue - step / 5 * end.myFirst,
        end.myValue};
    const auto reduce = [&](std::size_t count) {
        for (std::size_t index = 0; index + 1 < count; ++index)
            poles[index] = (1 - fraction) * poles[index] + fraction * poles[index + 1];
    };
    for (std::size_t count = poles.size(); count > 3; --count)
        reduce(count);
    const Point second = 20 / (step * step) * (poles[2] - 2 * poles[1] + poles[0]);
    reduce(3);
    const Point first = 5 / step * (poles[1] - poles[0]);
    reduce(2);
    return {poles[0], first, second};
}

//! Points and their derivatives, in three lists.
template <typename Value>
struct CATGGeom_Samples
{
    //! Throws BaseError_InvalidGeometry unless each list has \a count entries.
    void RequireCount(std::size_t count) const
    {
        ModelData_Require(myValues.size() == count && myFirstDerivatives.size() == count &&
                              mySecondDerivatives.size() == count,
                          "The samples of a spline do not fit its knots");
    }

    CATGGeom_Jet<Value> operator[](std::size_t index) const
    {
        return {myValues[index], myFirstDerivatives[index], mySecondDerivatives[index]};
    }

    std::span<const Value> myValues;
    std::span<const Value> myFirstDerivatives;
    std::span<const Value> mySecondDerivatives;
};

//! The quintic curves that meet one sample at each knot.
ModelData_BSplineCurve CATGGeom_FitQuinticCurve(std::span<const double> knots, const CATGGeom_Samples<gp_XYZ>& samples);
ModelData_BSplineCurve2d CATGGeom_FitQuinticCurve2d(std::span<const double> knots,
                                                    const CATGGeom_Samples<gp_XY>& samples);

} // namespace tovan::internal

/*
 * Builds Open CASCADE splines from spans of knots, multiplicities, poles and weights once these
 * have passed their checks. The basis comes first, because its multiplicities tell how many poles
 * there must be. Curves in space and in the plane share one template; a surface checks two bases
 * and needs the product of their counts. A failed check throws, so no spline is made from data
 * that does not fit together.
 */
#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>
#include <tovan/geometry/ModelData_Checks.hxx>

#include <algorithm>
#include <numeric>

namespace tovan {

namespace {

//! Open CASCADE's view of the same memory.
template <typename T>
NCollection_Array1<T> AsArray(std::span<const T> values)
{
    // The array starts at index 1 and does not own its values, so the span must not be empty and
    // its memory must outlive the array.
    return {values.front(), 1, static_cast<int>(values.size())};
}

//! No spline runs over a shorter range of its parameter. Over one like 1e-78, which a damaged exponent gives, its
//! derivatives are vast, and fitting the pcurves of an edge to it takes minutes.
constexpr double ShortestRange = 1e-9;

void CheckKnots(std::span<const double> knots)
{
    std::ranges::for_each(knots, [](double knot) { ModelData_Checked(knot); });
    // Epsilon is the distance to the next larger double, so a knot after 1.0 must exceed 1 +
    // 2.2e-16. Equal and falling knots count as too close as well.
    const auto tooClose = [](double knot, double next) { return next - knot <= Epsilon(std::abs(knot)); };
    ModelData_Require(std::ranges::adjacent_find(knots, tooClose) == knots.end(), "The knots do not increase");
    ModelData_Require(knots.back() - knots.front() >= ShortestRange, "The knots of a spline span next to no range");
}

// The end knots must have multiplicity degree + 1, which makes the curve start and end at its
// outer poles. An inner knot may have at most the degree, so the curve does not break there: for a
// cubic, {4, 2, 4} passes and {4, 4, 4} throws.
void CheckMultiplicities(std::span<const int> multiplicities, int degree)
{
    const auto fitsInside = [degree](int multiplicity) { return multiplicity >= 1 && multiplicity <= degree; };
    ModelData_Require(multiplicities.front() == degree + 1 && multiplicities.back() == degree + 1 &&
                          std::all_of(multiplicities.begin() + 1, multiplicities.end() - 1, fitsInside),
                      "The multiplicities of a spline do not fit its degree");
}

std::size_t CheckedPoleCount(const Algo_SplineBasis& basis)
{
    ModelData_Require(basis.myDegree >= 1 && basis.myDegree <= Geom_BSplineCurve::MaxDegree(),
                      "The degree of a spline is out of range");
    // Comes before the checks below, which read the first and last entries and step inside them,
    // and so need at least two.
    ModelData_Require(basis.myKnots.size() >= 2 && basis.myKnots.size() == basis.myMultiplicities.size(),
                      "A spline lacks knots or multiplicities");
    CheckKnots(basis.myKnots);
    CheckMultiplicities(basis.myMultiplicities, basis.myDegree);
    // All multiplicities add up to the poles plus degree + 1, and the last one is degree + 1, so
    // leaving it out gives the number of poles: {4, 2, 4} makes 6 for a cubic.
    return std::accumulate(basis.myMultiplicities.begin(), basis.myMultiplicities.end() - 1, std::size_t(0));
}

template <typename Point, typename Coordinates>
NCollection_Array1<Point> CheckedPoles(std::span<const Coordinates> poles, std::span<const double> weights,
                                       std::size_t count)
{
    // No weights at all means a spline that is not rational; otherwise there must be one for each
    // pole.
    ModelData_Require(poles.size() == count && (weights.empty() || weights.size() == count),
                      "The poles or weights of a spline do not fit its knots");
    // Weights above zero keep the denominator of a rational spline from vanishing.
    std::ranges::for_each(weights, ModelData_CheckedPositive);
    NCollection_Array1<Point> points(1, static_cast<int>(count));
    std::transform(poles.begin(), poles.end(), points.begin(),
                   [](const Coordinates& pole) { return Point(ModelData_Checked(pole)); });
    return points;
}

template <typename Curve, typename Point, typename Coordinates>
Handle(Curve) MakeCurve(const Algo_SplineBasis& basis, std::span<const Coordinates> poles,
                        std::span<const double> weights)
{
    // Must come before the arrays below, since it throws for a basis without knots, whose first
    // value AsArray could not take.
    const auto points = CheckedPoles<Point>(poles, weights, CheckedPoleCount(basis));
    const auto knots = AsArray(basis.myKnots);
    const auto multiplicities = AsArray(basis.myMultiplicities);
    if (weights.empty())
        return new Curve(points, knots, multiplicities, basis.myDegree);
    return new Curve(points, AsArray(weights), knots, multiplicities, basis.myDegree);
}

} // namespace

Handle(Geom_BSplineCurve) Algo_MakeBSplineHelper::MakeBSpline(const Algo_SplineBasis& basis,
                                                              std::span<const gp_XYZ> poles,
                                                              std::span<const double> weights)
{
    return MakeCurve<Geom_BSplineCurve, gp_Pnt>(basis, poles, weights);
}

Handle(Geom2d_BSplineCurve) Algo_MakeBSplineHelper::MakeBSpline(const Algo_SplineBasis& basis,
                                                                std::span<const gp_XY> poles,
                                                                std::span<const double> weights)
{
    return MakeCurve<Geom2d_BSplineCurve, gp_Pnt2d>(basis, poles, weights);
}

Handle(Geom_BSplineSurface) Algo_MakeBSplineHelper::MakeBSplineSurface(const Algo_SplineBasis& uBasis,
                                                                       const Algo_SplineBasis& vBasis,
                                                                       std::span<const gp_XYZ> poles,
                                                                       std::span<const double> weights)
{
    const std::size_t uCount = CheckedPoleCount(uBasis);
    const std::size_t vCount = CheckedPoleCount(vBasis);
    const auto points = CheckedPoles<gp_Pnt>(poles, weights, uCount * vCount);
    // Lays a grid over the flat values without copying them, with u as the row and v running
    // fastest. For three poles along v, the pole at u 2 and v 1 is the fourth value.
    const auto asGrid = [&]<typename T>(const T& first) {
        return NCollection_Array2<T>(first, 1, static_cast<int>(uCount), 1, static_cast<int>(vCount));
    };
    // Takes one grid or two, so the same call serves the constructors without and with weights.
    const auto make = [&](const auto&... grids) -> Handle(Geom_BSplineSurface) {
        return new Geom_BSplineSurface(grids..., AsArray(uBasis.myKnots), AsArray(vBasis.myKnots),
                                       AsArray(uBasis.myMultiplicities), AsArray(vBasis.myMultiplicities),
                                       uBasis.myDegree, vBasis.myDegree);
    };
    return weights.empty() ? make(asGrid(points.First())) : make(asGrid(points.First()), asGrid(weights.front()));
}

} // namespace tovan

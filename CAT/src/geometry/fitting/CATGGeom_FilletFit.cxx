#include "geometry/fitting/CATGGeom_FilletFit.hxx"

#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

#include <Precision.hxx>

#include <numbers>

// At each knot of its spine a fillet stores an arc: its ends P and Q, its centre R and its angle a, each with two
// derivatives along the spine. Between knots each of them is the quintic that meets the samples at both ends. Across,
// v runs in proportion to the angle, and the point a fraction f of the way from P to Q is
//
//     S = R + sin((1 - f) a) / sin(a) (P - R) + sin(f a) / sin(a) (Q - R)
//
// which goes on round the circle for f > 1. Written with sinc(x) = sin(x) / x, as sin(f a) / sin(a) = f sinc(f a) /
// sinc(a), the ratios stay finite where a fillet runs out to an angle of 0.
//
// No rational quadratic runs in proportion to its angle, so the surface approximates S. Across, a quintic spline meets
// S and its first two v derivatives at equally spaced v-knots; its poles follow from those samples alone. Each pole is
// a jet along the spine, because S is, and a second quintic fit along the spine gives the poles of the surface. Between
// two knots that fit interpolates poles that depend on the arc nonlinearly, so a span whose middle strays from the arcs
// is halved, with the arc that the quintics give there as the new knot's sample.

namespace tovan::internal {

namespace {

using Point = CATGGeom_Jet<gp_XYZ>;
using Scalar = CATGGeom_Jet<double>;
using Section = CATSchema_FilletSection;

//! How far the surface may stray from the arcs, mm: half of it goes to the spline across, half to the fit along.
constexpr double Tolerance = 1e-4;

//! A span of the spine is halved no more often than this, which makes its straying 64^4 times smaller.
constexpr int MostHalvings = 4;

//! The spline across has no more pieces than this, enough for a radius of kilometres.
constexpr double MostPiecesAcross = 32;

//! Where a sinc is computed by its series.
constexpr double SmallAngle = 1e-3;

struct Arc
{
    Point myStart;
    Point myEnd;
    Point myCentre;
    Scalar myAngle;
};

//! Throws unless the angle is less than a half turn: at sin(a) = 0 the arc has no side.
void RequireLessThanHalfTurn(double angle)
{
    ModelData_Require(std::abs(angle) < std::numbers::pi - Precision::Angular(),
                      "A half turn leaves a fillet's side open");
}

Arc ArcOf(const CATGGeom_Jet<Section>& section)
{
    RequireLessThanHalfTurn(section.myValue.myAngle);
    const auto jetOf = [&]<typename T>(T Section::*member) {
        return CATGGeom_Jet<T>{section.myValue.*member, section.myFirst.*member, section.mySecond.*member};
    };
    return {jetOf(&Section::myStart), jetOf(&Section::myEnd), jetOf(&Section::myCentre), jetOf(&Section::myAngle)};
}

Arc ArcBetween(const Arc& start, const Arc& end, double step, double fraction)
{
    const auto between = [&](const auto& first, const auto& last) {
        return CATGGeom_QuinticBetween(first, last, step, fraction);
    };
    return {between(start.myStart, end.myStart), between(start.myEnd, end.myEnd), between(start.myCentre, end.myCentre),
            between(start.myAngle, end.myAngle)};
}

Scalar Sinc(const Scalar& angle)
{
    const double x = angle.myValue;
    double value = 0;
    double first = 0;
    double second = 0;
    if (std::abs(x) < SmallAngle) {
        value = 1 - x * x / 6 + x * x * x * x / 120;
        first = x * (x * x / 30 - 1.0 / 3);
        second = x * x / 10 - 1.0 / 3;
    } else {
        const double sine = std::sin(x);
        const double cosine = std::cos(x);
        value = sine / x;
        first = (x * cosine - sine) / (x * x);
        second = ((2 - x * x) * sine - 2 * x * cosine) / (x * x * x);
    }
    return {value, first * angle.myFirst, second * angle.myFirst * angle.myFirst + first * angle.mySecond};
}

//! sin(fraction a) / sin(a) of the angle a.
Scalar SineRatio(double fraction, const Scalar& angle)
{
    return fraction * (Sinc(fraction * angle) / Sinc(angle));
}

//! S at \a fraction of the stored arc and its first two derivatives across, where the fraction grows by \a rate per
//! unit of v; each is a jet along the spine.
CATGGeom_Jet<Point> Across(const Arc& arc, double fraction, double rate)
{
    RequireLessThanHalfTurn(arc.myAngle.myValue);
    const Scalar sinc = Sinc(arc.myAngle);
    const Point start = arc.myStart - arc.myCentre;
    const Point end = arc.myEnd - arc.myCentre;
    const Point offset = SineRatio(1 - fraction, arc.myAngle) * start + SineRatio(fraction, arc.myAngle) * end;
    const Point tangent =
        (CATGGeom_Cos(fraction * arc.myAngle) * end - CATGGeom_Cos((1 - fraction) * arc.myAngle) * start) / sinc;
    const Scalar turn = rate * arc.myAngle;
    return {arc.myCentre + offset, rate * tangent, -1.0 * (turn * turn) * offset};
}

//! The v-knots of the spline across, and how v maps to the fraction of the stored arc.
struct SectionGrid
{
    std::vector<double> myKnots;
    double myRate;
};

//! How many times its stored arc a section spans.
double ArcsAcross(CATGGeom_StoredArc stored)
{
    return stored == CATGGeom_StoredArc::FirstHalf ? 2 : 1;
}

//! v from 0 to the upper limit when the limits start at 0; otherwise over the section length for each stored arc.
std::pair<double, double> SectionRange(const CATSchema_GenericFillet& fillet, CATGGeom_StoredArc stored)
{
    const CATSchema_Limits limits = fillet.Limits();
    if (std::abs(limits.myVMin) < Precision::Confusion() && limits.myVMax > 0)
        return {0, limits.myVMax};
    return {0, ArcsAcross(stored) * fillet.mySectionLength};
}

//! A quintic that meets a circle of radius r and its first two derivatives at both ends of an angle b strays from it by
//! at most r (b / 2)^6 / 720, which gives the pieces across that keep within half the tolerance.
std::size_t PiecesAcross(std::span<const Arc> arcs, double arcsAcross)
{
    double pieces = 1;
    for (const Arc& arc : arcs) {
        const double radius = ModelData_Checked(std::max((arc.myStart.myValue - arc.myCentre.myValue).Modulus(),
                                                         (arc.myEnd.myValue - arc.myCentre.myValue).Modulus()));
        const double largestAngle = 2 * std::pow(720 * Tolerance / 2 / radius, 1.0 / 6);
        pieces = std::max(pieces, std::ceil(arcsAcross * std::abs(arc.myAngle.myValue) / largestAngle));
    }
    return static_cast<std::size_t>(std::min(pieces, MostPiecesAcross));
}

SectionGrid GridOf(const CATSchema_GenericFillet& fillet, CATGGeom_StoredArc stored, std::span<const Arc> arcs)
{
    const auto [first, last] = SectionRange(fillet, stored);
    ModelData_Require(ModelData_Checked(first) < ModelData_Checked(last), "The limits of a surface are empty");
    const std::size_t pieces = PiecesAcross(arcs, ArcsAcross(stored));
    SectionGrid grid{{}, ArcsAcross(stored) / (last - first)};
    for (std::size_t knot = 0; knot <= pieces; ++knot)
        grid.myKnots.push_back(std::lerp(first, last, static_cast<double>(knot) / static_cast<double>(pieces)));
    return grid;
}

//! A knot of the spine, with the poles of its section as jets along the spine.
struct SpineKnot
{
    double myParameter;
    Arc myArc;
    std::vector<Point> myPoles;
};

SpineKnot KnotOf(double parameter, const Arc& arc, const SectionGrid& grid)
{
    const CATGGeom_QuinticFit across(grid.myKnots);
    SpineKnot knot{parameter, arc, {}};
    for (std::size_t index = 0; index < grid.myKnots.size(); ++index) {
        const double fraction = (grid.myKnots[index] - grid.myKnots.front()) * grid.myRate;
        across.AppendPoles(index, std::array{Across(arc, fraction, grid.myRate)}, knot.myPoles);
    }
    return knot;
}

//! How far the poles that the fit gives at \a middle are from those of its arc.
double Straying(const SpineKnot& start, const SpineKnot& middle, const SpineKnot& end)
{
    const double step = end.myParameter - start.myParameter;
    double largest = 0;
    for (std::size_t index = 0; index < middle.myPoles.size(); ++index) {
        const gp_XYZ fitted = CATGGeom_QuinticBetween(start.myPoles[index], end.myPoles[index], step, 0.5).myValue;
        largest = std::max(largest, (fitted - middle.myPoles[index].myValue).Modulus());
    }
    return largest;
}

//! Appends the knots after \a start up to \a end, halving the span while its middle strays.
void AppendSpan(const SpineKnot& start, const SpineKnot& end, const SectionGrid& grid, int halvings,
                std::vector<SpineKnot>& knots)
{
    const double step = end.myParameter - start.myParameter;
    const SpineKnot middle = KnotOf(start.myParameter + step / 2, ArcBetween(start.myArc, end.myArc, step, 0.5), grid);
    if (halvings < MostHalvings && Straying(start, middle, end) > Tolerance / 2) {
        AppendSpan(start, middle, grid, halvings + 1, knots);
        AppendSpan(middle, end, grid, halvings + 1, knots);
    } else {
        knots.push_back(end);
    }
}

//! The stored knots, and those that halving their spans adds.
std::vector<SpineKnot> SpineKnots(std::span<const double> storedKnots, std::span<const Arc> arcs,
                                  const SectionGrid& grid)
{
    std::vector<SpineKnot> knots{KnotOf(storedKnots.front(), arcs.front(), grid)};
    for (std::size_t knot = 1; knot < storedKnots.size(); ++knot) {
        const SpineKnot start = knots.back();
        AppendSpan(start, KnotOf(storedKnots[knot], arcs[knot], grid), grid, 0, knots);
    }
    return knots;
}

} // namespace

ModelData_BSplineSurface CATGGeom_FitGenericFillet(const CATSchema_GenericFillet& fillet, CATGGeom_StoredArc stored)
{
    const std::vector<double>& storedKnots = fillet.myKnotVector.myKnots;
    const CATGGeom_Samples<Section> sections{fillet.mySectionValues, fillet.mySectionFirstDerivatives,
                                             fillet.mySectionSecondDerivatives};
    sections.RequireCount(storedKnots.size());
    ModelData_Require(storedKnots.size() >= 2, "A spline has fewer than two knots");
    std::vector<Arc> arcs;
    arcs.reserve(storedKnots.size());
    for (std::size_t knot = 0; knot < storedKnots.size(); ++knot)
        arcs.push_back(ArcOf(sections[knot]));

    const SectionGrid grid = GridOf(fillet, stored, arcs);
    const std::vector<SpineKnot> knots = SpineKnots(storedKnots, arcs, grid);
    std::vector<double> parameters;
    parameters.reserve(knots.size());
    for (const SpineKnot& knot : knots)
        parameters.push_back(knot.myParameter);
    const CATGGeom_QuinticFit along(parameters);
    const CATGGeom_QuinticFit across(grid.myKnots);
    std::vector<gp_XYZ> poles;
    for (std::size_t knot = 0; knot < knots.size(); ++knot)
        along.AppendPoles(knot, knots[knot].myPoles, poles);
    return ModelData_BSplineSurface(Algo_MakeBSplineHelper::MakeBSplineSurface(along.Basis(), across.Basis(), poles));
}

} // namespace tovan::internal

#include "geometry/fitting/CATGGeom_FilletFit.hxx"

#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

#include <Precision.hxx>

// At each knot of its spine a fillet stores an arc: its ends P and Q, its centre R and its angle a, each with two
// derivatives along the spine. The middle of such an arc is
//
//     M = R + (P + Q - 2 R) / (2 cos(a / 2))
//
// A section is made of two halves, so that it may reach half a turn and more. Each is a rational quadratic with the
// poles P, X, Q and the weights 1, w, 1, where w = cos(a / 2), and it passes through
//
//     (P / 2 + w X + Q / 2) / (1 + w)
//
// at its middle parameter. The three rows of poles that a knot owns all get the knot's w, so w has no derivatives at
// the knot, and the surface meets M, M' and M" there if
//
//     X = ((1 + w) M - (P + Q) / 2) / w
//
// holds for the derivatives as well. That gives a sample of each of the five columns of poles at each knot, and the
// quintic fit does the rest.

namespace tovan::internal {

namespace {

using Point = CATGGeom_Jet<gp_XYZ>;
using Section = CATSchema_FilletSection;

//! The halves meet at two simple knots this far from the middle, which unlike a double knot promise a smooth surface.
constexpr double JointWidth = 9.999999999999999e-09;

struct Arc
{
    Point myStart;
    Point myEnd;
    Point myCentre;
    CATGGeom_Jet<double> myAngle;
};

Arc ArcOf(const CATGGeom_Jet<Section>& section)
{
    const auto jetOf = [&]<typename T>(T Section::*member) {
        return CATGGeom_Jet<T>{section.myValue.*member, section.myFirst.*member, section.mySecond.*member};
    };
    return {jetOf(&Section::myStart), jetOf(&Section::myEnd), jetOf(&Section::myCentre), jetOf(&Section::myAngle)};
}

Point Middle(const Arc& arc)
{
    const CATGGeom_Jet<double> cosine = CATGGeom_Cos(0.5 * arc.myAngle);
    ModelData_Require(std::abs(cosine.myValue) > Precision::Angular(), "A half turn leaves a fillet's side open");
    return arc.myCentre + (arc.myStart + arc.myEnd - 2 * arc.myCentre) / (2 * cosine);
}

//! Where the arc ends if it goes on by its own angle.
Point FarPoint(const Arc& arc)
{
    return 2 * arc.myCentre + 2 * CATGGeom_Cos(arc.myAngle) * (arc.myEnd - arc.myCentre) - arc.myStart;
}

std::array<Arc, 2> Halves(const Arc& arc, CATGGeom_StoredArc stored)
{
    if (stored == CATGGeom_StoredArc::FirstHalf)
        return {arc, Arc{arc.myEnd, FarPoint(arc), arc.myCentre, arc.myAngle}};
    const Point middle = Middle(arc);
    const CATGGeom_Jet<double> angle = 0.5 * arc.myAngle;
    return {Arc{arc.myStart, middle, arc.myCentre, angle}, Arc{middle, arc.myEnd, arc.myCentre, angle}};
}

Point InnerPole(const Arc& half, double weight)
{
    return 1 / weight * ((1 + weight) * Middle(half) - 0.5 * (half.myStart + half.myEnd));
}

//! v from 0 to the upper limit when the limits start at 0; otherwise over the section length for each stored arc.
std::array<double, 4> SectionKnots(const CATSchema_GenericFillet& fillet, CATGGeom_StoredArc stored)
{
    const CATSchema_Limits limits = fillet.Limits();
    double last = limits.myVMax;
    if (std::abs(limits.myVMin) >= Precision::Confusion() || last <= 0)
        last = (stored == CATGGeom_StoredArc::FirstHalf ? 2 : 1) * fillet.mySectionLength;
    const double middle = last / 2;
    return {0, middle - JointWidth, middle + JointWidth, last};
}

} // namespace

ModelData_BSplineSurface CATGGeom_FitGenericFillet(const CATSchema_GenericFillet& fillet, CATGGeom_StoredArc stored)
{
    const std::vector<double>& knots = fillet.myKnotVector.myKnots;
    const CATGGeom_Samples<Section> sections{fillet.mySectionValues, fillet.mySectionFirstDerivatives,
                                             fillet.mySectionSecondDerivatives};
    sections.RequireCount(knots.size());

    const CATGGeom_QuinticFit fit(knots);
    std::vector<gp_XYZ> poles;
    std::vector<double> weights;
    for (std::size_t knot = 0; knot < knots.size(); ++knot) {
        const auto [first, second] = Halves(ArcOf(sections[knot]), stored);
        const double weight = ModelData_CheckedPositive(std::cos(first.myAngle.myValue / 2));
        fit.AppendPoles(
            knot,
            std::array{first.myStart, InnerPole(first, weight), first.myEnd, InnerPole(second, weight), second.myEnd},
            poles);
        for (std::size_t row = 0; row < CATGGeom_QuinticFit::PolesPerKnot; ++row)
            weights.insert(weights.end(), {1, weight, 1, weight, 1});
    }

    const std::array vKnots = SectionKnots(fillet, stored);
    const std::array vMultiplicities{3, 1, 1, 3};
    return ModelData_BSplineSurface(
        Algo_MakeBSplineHelper::MakeBSplineSurface(fit.Basis(), {2, vKnots, vMultiplicities}, poles, weights));
}

} // namespace tovan::internal

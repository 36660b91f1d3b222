#include "CAT/geometry/GeometryFixture.hxx"

#include <numbers>

namespace tovan::test {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::HasSubstr;

//! How far a fillet may be from its arcs, mm.
constexpr double OnArc = 1e-4;

//! A fillet about the z axis whose radius grows along the spine u and whose angle grows from \a angle by \a rate per
//! millimetre: the point \a fraction of the way across its stored arc at u, or that point's derivative of \a order
//! along u.
gp_XYZ OnFillet(double u, double fraction, int order = 0, double angle = 1.2, double rate = 1e-3)
{
    const double radius = 5 + u / 200;
    const double radiusRate = 1.0 / 200;
    const double turn = fraction * (angle + rate * u);
    const double turnRate = fraction * rate;
    const gp_XYZ outwards(std::cos(turn), std::sin(turn), 0);
    const gp_XYZ sideways(-std::sin(turn), std::cos(turn), 0);
    if (order == 0)
        return radius * outwards + gp_XYZ(0, 0, u);
    if (order == 1)
        return radiusRate * outwards + radius * turnRate * sideways + gp_XYZ(0, 0, 1);
    return 2 * radiusRate * turnRate * sideways - radius * turnRate * turnRate * outwards;
}

//! The quintic through two samples of a value and its first two derivatives, at \a fraction of the way.
template <typename Value>
Value Interpolated(const std::array<Value, 3>& start, const std::array<Value, 3>& end, double step, double fraction)
{
    const double s = fraction;
    const double t = 1 - fraction;
    const std::array<double, 3> fromStart{t * t * t * (1 + 3 * s + 6 * s * s), step * s * t * t * t * (1 + 3 * s),
                                          step * step * s * s * t * t * t / 2};
    const std::array<double, 3> fromEnd{s * s * s * (1 + 3 * t + 6 * t * t), -step * t * s * s * s * (1 + 3 * t),
                                        step * step * t * t * s * s * s / 2};
    Value value = 0 * start[0];
    for (std::size_t order = 0; order < 3; ++order)
        value = value + fromStart[order] * start[order] + fromEnd[order] * end[order];
    return value;
}

class BlendSurfacesTest : public GeometryFixture
{
protected:
    //! From OnFillet(), with knots 400 mm apart and v from 0 to 5.
    CATSchema_GenericFillet& MakeFillet(std::vector<double> knots = {0, 400, 800}, double angle = 1.2,
                                        double rate = 1e-3)
    {
        auto& fillet = Make<CATSchema_GenericFillet>();
        fillet.myKnotVector = {5, 0, std::move(knots), {}};
        fillet.myLimits = {0, fillet.myKnotVector.myKnots.back(), 0, 5};
        fillet.mySectionLength = 5;
        fillet.myReferenceLength = 5;
        for (const double u : fillet.myKnotVector.myKnots) {
            const auto section = [&](int order) -> CATSchema_FilletSection {
                const std::array centre{gp_XYZ(0, 0, u), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)};
                const std::array angles{angle + rate * u, rate, 0.0};
                return {OnFillet(u, 0, order, angle, rate), OnFillet(u, 1, order, angle, rate), centre[order],
                        angles[order]};
            };
            fillet.mySectionValues.push_back(section(0));
            fillet.mySectionFirstDerivatives.push_back(section(1));
            fillet.mySectionSecondDerivatives.push_back(section(2));
        }
        return fillet;
    }

    //! The arc that the document gives at u, between knots \a first and \a first + 1: the quintics through the samples
    //! of its ends, its centre and its angle.
    static gp_XYZ DocumentArc(const CATSchema_GenericFillet& fillet, std::size_t first, double u, double fraction)
    {
        const std::vector<double>& knots = fillet.myKnotVector.myKnots;
        const double step = knots[first + 1] - knots[first];
        const auto at = [&](std::size_t knot, auto member) {
            return std::array{fillet.mySectionValues[knot].*member, fillet.mySectionFirstDerivatives[knot].*member,
                              fillet.mySectionSecondDerivatives[knot].*member};
        };
        const auto interpolated = [&](auto member) {
            return Interpolated(at(first, member), at(first + 1, member), step, (u - knots[first]) / step);
        };
        const gp_XYZ centre = interpolated(&CATSchema_FilletSection::myCentre);
        const gp_XYZ start = interpolated(&CATSchema_FilletSection::myStart) - centre;
        const gp_XYZ end = interpolated(&CATSchema_FilletSection::myEnd) - centre;
        const double angle = interpolated(&CATSchema_FilletSection::myAngle);
        return centre + (std::sin((1 - fraction) * angle) * start + std::sin(fraction * angle) * end) / std::sin(angle);
    }

    //! Expects that v from 0 to \a length runs over \a arcs times the stored arc in proportion to the angle, on the
    //! knots and between them.
    void ExpectSections(const CATSchema_Surface& fillet, double length, double arcs)
    {
        for (const double u : {0.0, 100.0, 200.0, 400.0, 600.0, 800.0}) {
            for (const double fraction : {0.0, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 1.0}) {
                EXPECT_THAT(Surface(fillet).Value({u, fraction * length}), IsAt(OnFillet(u, fraction * arcs), OnArc))
                    << "at u = " << u << ", " << fraction << " across";
            }
        }
    }

    //! Between (u, 0, 0) at v = 1 and (u, 4, u^2) at v = 3.
    CATSchema_GenericRuledSurface& MakeRuledSurface(double vMin, double vMax)
    {
        auto& surface = Make<CATSchema_GenericRuledSurface>();
        surface.myKnotVector.myKnots = {0, 1, 3};
        for (const double u : surface.myKnotVector.myKnots) {
            surface.myPositions.push_back({{{u, 0, 0}, {u, 4, u * u}}});
            surface.myFirstDerivatives.push_back({{{1, 0, 0}, {1, 0, 2 * u}}});
            surface.mySecondDerivatives.push_back({{{0, 0, 0}, {0, 0, 2}}});
        }
        surface.myRulingStart = 1;
        surface.myRulingEnd = 3;
        surface.myLimits = {0, 3, vMin, vMax};
        return surface;
    }
};

TEST_F(BlendSurfacesTest, FilletFollowsItsArcsInProportionToTheAngle)
{
    ExpectSections(Make<CATSchema_FilletSurface>(MakeFillet()), 5, 1);
}

TEST_F(BlendSurfacesTest, FilletSpansItsLimitsWhenTheyStartAtZero)
{
    struct Case
    {
        double myVMin;
        double myVMax;
        std::int16_t myKind;
        double myLength;
        double myArcs;
    };
    const std::int16_t half = CATSchema_FilletSurface::HalfSectionKind;
    for (const auto& [vMin, vMax, kind, length, arcs] :
         {Case{0, 1.25, 0, 1.25, 1}, Case{0.5, 4, 0, 5, 1}, Case{0, 5, half, 5, 2}, Case{-0.01, 5, half, 10, 2}}) {
        SCOPED_TRACE(testing::Message() << "limits " << vMin << " to " << vMax << ", kind " << kind);
        auto& fillet = MakeFillet();
        fillet.myLimits.myVMin = vMin;
        fillet.myLimits.myVMax = vMax;
        auto& surface = Make<CATSchema_FilletSurface>(fillet);
        surface.myFilletKind = kind;
        ExpectSections(surface, length, arcs);
        EXPECT_EQ(Surface(surface).mySurface.Bounds().myVMax, length);
    }
}

TEST_F(BlendSurfacesTest, FilletMeetsItsDocumentWhereItsAngleTurnsFastFromNothing)
{
    const auto& fillet = MakeFillet({0, 400}, 0, 6e-3);
    for (const double u : {0.0, 50.0, 100.0, 200.0, 300.0, 350.0}) {
        for (const double fraction : {0.25, 0.5, 0.75}) {
            const gp_XYZ expected = u == 0 ? OnFillet(0, 0) : DocumentArc(fillet, 0, u, fraction);
            EXPECT_THAT(Surface(fillet).Value({u, 5 * fraction}), IsAt(expected, OnArc))
                << "at u = " << u << ", " << fraction << " across";
        }
    }
}

TEST_F(BlendSurfacesTest, FilletWithoutASideOrWithoutSamplesIsRefused)
{
    auto& fillet = MakeFillet();
    fillet.mySectionValues[1].myAngle = pi;
    EXPECT_THAT(FailuresOf(fillet), ElementsAre(HasSubstr("half turn")));
    fillet.myKnotVector.myKnots.push_back(2);
    EXPECT_THAT(FailuresOf(fillet), ElementsAre(HasSubstr("do not fit")));
}

TEST_F(BlendSurfacesTest, RuledSurfaceGoesOnToItsLimitsAtTheSameSpeed)
{
    const BaseGGeom_MDSurface& extended = Surface(MakeRuledSurface(-1, 4));
    EXPECT_EQ(extended.mySurface.Bounds().myVMin, -1);
    EXPECT_EQ(extended.mySurface.Bounds().myVMax, 4);
    for (const double v : {-1.0, 1.0, 2.5, 4.0})
        EXPECT_THAT(extended.Value({2, v}), IsAt({2, 2 * (v - 1), 2 * (v - 1)}));

    const ModelData_UVBox bounds = Surface(MakeRuledSurface(1 - 1e-7, 2)).mySurface.Bounds();
    EXPECT_EQ(bounds.myVMin, 1);
    EXPECT_EQ(bounds.myVMax, 3);
}

} // namespace
} // namespace tovan::test

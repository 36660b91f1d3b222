#include "CAT/geometry/GeometryFixture.hxx"

#include <numbers>

namespace tovan::test {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::HasSubstr;

//! A fillet along the z axis whose radius and angle grow: the point \a fraction of the way across its stored arc at u.
gp_XYZ OnFillet(double u, double fraction)
{
    const double radius = 2 + u * u / 4;
    const double angle = fraction * (1.2 + u / 10);
    return {radius * std::cos(angle), radius * std::sin(angle), u};
}

//! The derivative of \a order of a curve, by differences.
template <typename Function>
gp_XYZ Derivative(const Function& curve, double u, int order)
{
    constexpr double step = 1e-3;
    if (order == 0)
        return curve(u);
    return (Derivative(curve, u + step, order - 1) - Derivative(curve, u - step, order - 1)) / (2 * step);
}

class BlendSurfacesTest : public GeometryFixture
{
protected:
    CATSchema_GenericFillet& MakeFillet()
    {
        auto& fillet = Make<CATSchema_GenericFillet>();
        fillet.myKnotVector = {5, 0, {0, 0.4, 1}, {6, 2, 6}};
        fillet.mySectionLength = 1.2;
        fillet.myReferenceLength = 3;
        for (const double u : fillet.myKnotVector.myKnots) {
            const auto section = [u](int order, double z, double angle) -> CATSchema_FilletSection {
                return {Derivative([](double t) { return OnFillet(t, 0); }, u, order),
                        Derivative([](double t) { return OnFillet(t, 1); }, u, order),
                        {0, 0, z},
                        angle};
            };
            fillet.mySectionValues.push_back(section(0, u, 1.2 + u / 10));
            fillet.mySectionFirstDerivatives.push_back(section(1, 1, 0.1));
            fillet.mySectionSecondDerivatives.push_back(section(2, 0, 0));
        }
        return fillet;
    }

    //! Expects that v from 0 to \a length runs over \a arcs times the stored arc, on the knots and between them.
    void ExpectSections(const CATSchema_Surface& fillet, double length, double arcs)
    {
        constexpr double onKnot = 1e-7;
        constexpr double between = 1e-3;
        for (const auto& [u, tolerance] :
             {std::pair(0.0, onKnot), {0.15, between}, {0.4, onKnot}, {0.8, between}, {1, onKnot}}) {
            for (const double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                EXPECT_THAT(Surface(fillet).Value({u, fraction * length}),
                            IsAt(OnFillet(u, fraction * arcs), tolerance))
                    << "at u = " << u << ", " << fraction << " across";
            }
            const gp_Pnt point = Surface(fillet).Value({u, 0.1 * length});
            EXPECT_NEAR(std::hypot(point.X(), point.Y()), OnFillet(u, 0).X(), tolerance);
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

TEST_F(BlendSurfacesTest, FilletFollowsItsSections)
{
    ExpectSections(Make<CATSchema_FilletSurface>(MakeFillet()), 1.2, 1);
}

TEST_F(BlendSurfacesTest, FilletSpansItsLimitsWhenTheyStartAtZero)
{
    for (const double vMax : {3.0, 0.3}) {
        auto& fillet = MakeFillet();
        fillet.myLimits.myVMax = vMax;
        ExpectSections(fillet, vMax, 1);
    }
}

TEST_F(BlendSurfacesTest, HalfSectionFilletGoesOnByItsOwnAngle)
{
    auto& fillet = Make<CATSchema_FilletSurface>(MakeFillet());
    fillet.myFilletKind = CATSchema_FilletSurface::HalfSectionKind;
    ExpectSections(fillet, 2.4, 2);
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

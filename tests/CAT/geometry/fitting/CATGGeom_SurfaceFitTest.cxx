/*
 * Fits a quintic surface to a wavy sweep and checks on a grid of points that the fit stays within
 * a thousandth of it, which is hard because the profile has far more spans than a single patch
 * could follow.
 */
#include "geometry/fitting/CATGGeom_SurfaceFit.hxx"

#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace tovan::test {
namespace {

using namespace internal;

//! A cubic profile of 64 spans that waves up and down across them, swept along z.
ModelData_SurfaceOfLinearExtrusion WavySweep()
{
    constexpr int Spans = 64;
    std::vector<double> knots;
    std::vector<int> multiplicities;
    for (int knot = 0; knot <= Spans; ++knot) {
        knots.push_back(knot);
        // The end knots have multiplicity degree + 1 = 4, so the profile starts and ends at its
        // outer poles. The multiplicities sum to 71, which for a cubic calls for 71 - 4 = 67
        // poles, hence Spans + 3.
        multiplicities.push_back(knot == 0 || knot == Spans ? 4 : 1);
    }
    std::vector<gp_XYZ> poles;
    poles.reserve(Spans + 3);
    for (int pole = 0; pole < Spans + 3; ++pole)
        poles.emplace_back(pole, 3 * std::sin(pole * 1.3), 0);
    const ModelData_BSplineCurve profile(Algo_MakeBSplineHelper::MakeBSpline({3, knots, multiplicities}, poles));
    return {profile, gp_Dir(0, 0, 1)};
}

TEST(CATGGeom_SurfaceFitTest, FollowsASurfaceOnACurveOfManySpans)
{
    const ModelData_SurfaceOfLinearExtrusion surface = WavySweep();
    const ModelData_UVBox box{0, 64, 0, 10};
    const ModelData_BSplineSurface fit = CATGGeom_FitQuinticSurface(surface, box);
    double largest = 0;
    for (int row = 0; row <= 200; ++row) {
        for (int column = 0; column <= 4; ++column) {
            // Rows lie 0.32 apart in u, about three to a span, so a fit that is good only at the
            // knots would be noticed.
            const gp_Pnt2d uv(64.0 * row / 200, 2.5 * column);
            largest = std::max(largest, surface.Value(uv).Distance(fit.Value(uv)));
        }
    }
    EXPECT_LT(largest, 1e-3);
}

} // namespace
} // namespace tovan::test

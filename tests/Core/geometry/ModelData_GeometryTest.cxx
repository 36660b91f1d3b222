/*
 * Checks that curves and surfaces refuse input that describes no geometry by throwing
 * BaseError_InvalidGeometry, and that a parametric transformer maps a whole curve as it maps
 * single points. One spline description with valid defaults feeds all the tests; the refusal cases
 * override just the fields they are about.
 */
#include "support/GeometryMatchers.hxx"

#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>
#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

#include <Geom2d_Line.hxx>

#include <functional>
#include <limits>

namespace tovan::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The defaults form a valid quadratic: the multiplicities add up to 3 + 1 + 3 = 7, which is 4
// poles + degree 2 + 1.
struct SplineData
{
    Handle(Geom2d_BSplineCurve) Make() const
    {
        return Algo_MakeBSplineHelper::MakeBSpline({myDegree, myKnots, myMultiplicities}, myPoles, myWeights);
    }

    int myDegree = 2;
    std::vector<double> myKnots{0, 1, 2};
    std::vector<int> myMultiplicities{3, 1, 3};
    std::vector<gp_XY> myPoles{{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    std::vector<double> myWeights{1, 2, 2, 1};
};

TEST(GeometryChecksTest, RefuseSplinesThatDoNotAddUp)
{
    // In the wrapping case 3 - 1 + 2 + 3 is again 7, so a check of the sum alone would accept it;
    // the negative entry itself has to be refused.
    const std::pair<const char*, SplineData> cases[] = {
        {"degree 0", {.myDegree = 0}},
        {"negative degree", {.myDegree = -1}},
        {"no knots", {.myKnots = {}, .myMultiplicities = {}}},
        {"equal knots", {.myKnots = {0, 1, 1}}},
        {"knot that is no number", {.myKnots = {0, NaN, 2}}},
        {"knots that span next to nothing", {.myKnots = {0, 1e-78, 2e-78}}},
        {"missing multiplicity", {.myMultiplicities = {3, 3}}},
        {"open end", {.myMultiplicities = {3, 1, 2}}},
        {"multiplicities that add up by wrapping round", {.myKnots = {0, 1, 2, 3}, .myMultiplicities = {3, -1, 2, 3}}},
        {"missing pole", {.myPoles = {{0, 0}, {1, 2}, {3, 2}}}},
        {"remote pole", {.myPoles = {{0, 0}, {1, 2}, {3, 1e200}, {4, 0}}}},
        {"missing weight", {.myWeights = {1, 2, 2}}},
        {"weight of zero", {.myWeights = {1, 0, 2, 1}}}};
    // The defaults must pass, or the cases below could throw for a reason other than their own.
    EXPECT_NO_THROW(SplineData().Make());
    for (const auto& [name, data] : cases)
        EXPECT_THROW(data.Make(), BaseError_InvalidGeometry) << name;
}

TEST(GeometryChecksTest, RefuseNumbersThatDescribeNothing)
{
    const ModelData_Curve2d spline = ModelData_BSplineCurve2d(SplineData().Make());
    // Each construction is wrapped in a function so that it throws inside EXPECT_THROW and not
    // while the table is built. Near 1e20 neighbouring doubles lie 16384 apart, so adding or
    // subtracting a turn of 2 pi leaves the parameter as it was.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"origin",
         [] {
             ModelData_Line({0, NaN, 0}, gp::DX());
         }},
        {"radius",
         [] {
             ModelData_Circle2d({0, 0}, -1);
         }},
        {"radii", [] { ModelData_Ellipse(gp::XOY(), 1, 2); }},
        {"flat cone", [] { ModelData_ConicalSurface(gp::XOY(), 2, 1); }},
        {"offset", [] { ModelData_OffsetSurface(ModelData_Plane(gp::XOY()), 1e300); }},
        {"range beyond the knots", [&] { ModelData_TrimmedCurve2d(spline, 1, 3); }},
        {"range that whole turns do not change",
         [] { ModelData_TrimmedCurve2d(ModelData_Circle2d({}, 1), 1e20, 1e21); }},
        {"parameter", [&] { spline.Value(NaN); }},
        {"scale", [&] { BaseGGeom_ParametricTransformer{.myUScale = NaN}.TransformPCurve(spline); }}};
    for (const auto& [name, make] : cases)
        EXPECT_THROW(make(), BaseError_InvalidGeometry) << name;
}

TEST(ParametricTransformerTest, MapsBeforeItScales)
{
    // The two pairs are the images of the u and v axes: (1, 2) goes to 1 * (0, -2) + 2 * (1, 0) =
    // (2, -2), the shift makes it (2, 3), and the scales 10 and 0.5 give (20, 1.5). Scaling first
    // would give (1, -15).
    const BaseGGeom_ParametricTransformer transformer{{gp_XY(0, -2), gp_XY(1, 0)}, {0, 5}, 10, 0.5};
    EXPECT_THAT(transformer.Transform({1, 2}), IsAt(20, 1.5));

    const std::pair<const char*, ModelData_Curve2d> bases[] = {
        {"line", ModelData_Line2d({1, 2}, {3, 4})},
        {"spline", ModelData_BSplineCurve2d(SplineData().Make())},
        {"circle", ModelData_Circle2d({1, 2}, 3)}};
    for (const auto& [name, basis] : bases) {
        SCOPED_TRACE(name);
        const ModelData_Curve2d image = transformer.TransformPCurve(ModelData_TrimmedCurve2d(basis, 0.5, 1.5));
        // The image may run over another range than the basis, as a Geom2d_Line has unit speed
        // whatever the scale. Points are therefore compared at equal fractions; the trimmed range
        // is 1 long, so the basis parameter is 0.5 + fraction.
        for (const double fraction : {0.0, 0.5, 1.0}) {
            EXPECT_THAT(image.Value(std::lerp(image.UMin(), image.UMax(), fraction)),
                        IsWithin(1e-9, transformer.Transform(basis.Value(0.5 + fraction))));
        }
        EXPECT_EQ(image.Basis()->IsKind(STANDARD_TYPE(Geom2d_Line)),
                  basis.Geometry()->IsKind(STANDARD_TYPE(Geom2d_Line)));
    }
}

} // namespace
} // namespace tovan::test

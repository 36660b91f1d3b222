/*
 * Converts schema curves in space and on surfaces and compares points on the results with values
 * worked out by hand. The inputs are chosen so that a mix-up shows: directions are not of unit
 * length, radii differ, and stored ranges differ from knot ranges. Conics need care with their
 * parameter, because the document's parameter is not the angle; CATGGeom_ConicParameterMap turns
 * one into the other. Further tests cover reparametrizing, lifting curves from a surface into
 * space, and the order in which failures are reported.
 */
#include "CAT/geometry/GeometryFixture.hxx"
#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/curves/CATG_LinkedCurve.hxx"

#include <Geom2d_Line.hxx>

#include <numbers>

namespace tovan::test {
namespace {

using std::numbers::pi;
using testing::ElementsAre;

class CurvesTest : public GeometryFixture
{
protected:
    //! Samples t^degree * direction at uneven knots. Only a quintic gets second derivatives.
    template <typename Spline, typename Point>
    Spline& MakePowerSpline(int degree, const Point& direction)
    {
        auto& spline = Make<Spline>();
        // The range from 0 to 1.5 starts and ends between knots, so trimming to it differs visibly
        // from using all the knots.
        spline.myKnotVector.myKnots = {-1, 0.25, 0.5, 2};
        spline.myStartParameter = 0;
        spline.myEndParameter = 1.5;
        for (const double t : spline.myKnotVector.myKnots) {
            spline.myPoints.push_back(std::pow(t, degree) * direction);
            spline.myFirstDerivatives.push_back(degree * std::pow(t, degree - 1) * direction);
            // Values and first derivatives at both ends give a span four conditions, enough for a
            // cubic; second derivatives make it six, enough for a quintic. So t^3 and t^5 come
            // back exactly. The second derivative of t^5 is 20 t^3.
            if (degree == 5)
                spline.mySecondDerivatives.push_back(20 * std::pow(t, 3) * direction);
        }
        return spline;
    }

    ModelData_Curve Linked(const CATSchema_Curve& curve)
    {
        return CATG_ConvertLinkedCurve(&curve, myContext, "No curve").value();
    }
};

std::unique_ptr<CATSchema_MathFunction> Polynomial(std::vector<double> coefficients)
{
    auto function = std::make_unique<CATSchema_PolynomFunctionX>();
    function->myCoefficients = std::move(coefficients);
    return function;
}

TEST_F(CurvesTest, LinesAndConicsFollowTheirFrames)
{
    auto& line = Make<CATSchema_Line>();
    line.myOrigin = {1, 2, 3};
    line.myDirection = {0, 0, 2};
    // The direction has length 2 but counts as a unit vector: parameter 5 leads from z = 3 to 8,
    // not to 13.
    EXPECT_THAT(Curve(line).Value(5), IsAt({1, 2, 8}));

    // The first direction is z and the second x, with lengths 4 and 2 that must not scale the
    // radii.
    const CATSchema_Frame frame{{1, 2, 3}, {0, 0, 4}, {2, 0, 0}};
    const auto& circle = MakeCircle(frame, 2);
    // Parameter pi on radius 2 is a quarter turn, which leads along the second direction to x = 1
    // + 2.
    EXPECT_THAT(Curve(circle).Value(CATGGeom_ConicParameterMap(circle)(pi)), IsAt({3, 2, 3}));

    auto& ellipse = Make<CATSchema_Ellipse>();
    ellipse.myFrame = frame;
    ellipse.myFirstRadius = 4;
    ellipse.mySecondRadius = 3;
    ellipse.myParameterLength = 10;
    EXPECT_THAT(Curve(ellipse).Value(0), IsAt({1, 2, 7}));
    EXPECT_THAT(Curve(ellipse).Value(pi / 2), IsAt({4, 2, 3}));
    // The scale is the parameter length over the root of the squared radii: 10 / hypot(4, 3) = 2.
    // The map finds the ellipse through the intersection curve's link.
    EXPECT_DOUBLE_EQ(CATGGeom_ConicParameterMap(Make<CATSchema_IntCurve>(ellipse)).myScale, 2);
}

TEST_F(CurvesTest, EllipseWhoseFirstRadiusIsTheSmallerKeepsItsPointsAtTheDocumentsParameters)
{
    // The document's point at t is centre + r1 cos(a t) first + r2 sin(a t) second, whichever radius is larger.
    const CATSchema_Frame frame{{1, 2, 3}, {0, 0, 4}, {2, 0, 0}};
    // An Open CASCADE ellipse counts its parameter from the major axis, which here is the second
    // direction. The points are therefore compared by way of the parameter map, not at the angle
    // itself.
    auto& ellipse = Make<CATSchema_Ellipse>();
    ellipse.myFrame = frame;
    ellipse.myFirstRadius = 3;
    ellipse.mySecondRadius = 4;
    ellipse.myParameterLength = 10;
    auto& pellipse = Make<CATSchema_PEllipse>(MakePlane());
    pellipse.mySurfaceParameter = {{1, 1}, {1, 2}};
    pellipse.myFirstRadius = 1;
    pellipse.mySecondRadius = 2;
    pellipse.myRotationAngle = pi / 2;
    pellipse.myParameterLength = std::hypot(1, 2);
    const auto* onEdgeCurve = &Make<CATSchema_IntCurve>(ellipse);
    for (const double t : {0.0, 0.3, pi / 4, 2.0}) {
        SCOPED_TRACE(t);
        // The scale is 10 / hypot(3, 4) = 2 for the ellipse in space. For the one on the plane it
        // is hypot(1, 2) / hypot(1, 2) = 1, so its expected point uses t directly.
        const double angle = 2 * t;
        const gp_Pnt expected(1 + 4 * std::sin(angle), 2, 3 + 3 * std::cos(angle));
        EXPECT_THAT(Curve(ellipse).Value(CATGGeom_ConicParameterMap(*onEdgeCurve)(t)), IsAt(expected));
        EXPECT_THAT(PCurve(pellipse).Value(CATGGeom_ConicParameterMap(pellipse)(t)),
                    IsAt(1 - 2 * std::sin(t), 2 + std::cos(t)));
    }
}

TEST_F(CurvesTest, NURBSAreRationalOnlyWithWeights)
{
    auto& parabola = Make<CATSchema_NURBSCurve>();
    parabola.myKnotVector = {2, 0, {0, 2}, {3, 3}};
    parabola.myPoles = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // A single quadratic span over [0, 2], so 1 is its middle, where the poles weigh 1/4, 1/2 and
    // 1/4: x = 0.25 + 0.5.
    EXPECT_THAT(Curve(parabola).Value(1), IsAt({0.75, 0.75, 0}));

    auto& arc = Make<CATSchema_PNURBS>();
    arc.myKnotVector = parabola.myKnotVector;
    arc.myPoles = {{1, 0}, {1, 1}, {0, 1}};
    // With this middle weight the same poles give an exact quarter of the unit circle, whose
    // middle lies at equal x and y.
    arc.myWeights = {1, std::sqrt(0.5), 1};
    EXPECT_THAT(PCurve(arc).Value(1), IsAt(std::sqrt(0.5), std::sqrt(0.5)));
}

TEST_F(CurvesTest, SampledSplinesReproducePolynomialsOfTheirDegree)
{
    for (const int degree : {3, 5}) {
        SCOPED_TRACE(degree);
        const ModelData_Curve curve = Curve(MakePowerSpline<CATSchema_SplineCurve>(degree, gp_XYZ(1, 2, 3)));
        const ModelData_Curve2d pcurve = PCurve(MakePowerSpline<CATSchema_PSpline>(degree, gp_XY(1, -2)));
        for (const double t : {0.0, 0.3, 0.5, 1.4}) {
            const double power = std::pow(t, degree);
            EXPECT_THAT(curve.Value(t), IsAt({power, 2 * power, 3 * power}));
            EXPECT_THAT(pcurve.Value(t), IsAt(power, -2 * power));
        }
        EXPECT_EQ(pcurve.UMax(), degree == 5 ? 2 : 1.5) << "Only the cubic is trimmed to its stored range";
    }
}

TEST_F(CurvesTest, PLineKeepsItsSpeed)
{
    // The direction has length 1, so a plain line will do. Geom2d_Line has a unit direction and
    // could not carry the speed of 5 below.
    const auto& unit = MakePLine(MakePlane(), {1, 1}, {0.6, 0.8});
    EXPECT_TRUE(PCurve(unit).Geometry()->IsKind(STANDARD_TYPE(Geom2d_Line)));

    const auto& fast = MakePLine(MakePlane(), {1, 1}, {3, 4});
    EXPECT_THAT(PCurve(fast).Value(2), IsAt(7, 9));
    // The new range goes past the stored end at 3, and the line is continued: 1 + 3 * 10 = 31 and
    // 1 + 4 * 10 = 41.
    const ModelData_Curve2d longer = CATGGeom_ReparametrizeCurve2d(fast, PCurve(fast), 0, 10);
    EXPECT_THAT(longer.Value(longer.UMax()), IsAt(31, 41));
}

TEST_F(CurvesTest, ConicsOnASplineSurfaceAreCentredBySpans)
{
    // The knots that the centre depends on belong to the saddle, two links below the surface that
    // the circle names.
    const auto& offset = Make<CATSchema_OffsetSurface>(Make<CATSchema_ProcOffsetSurface>(MakeSaddle()));
    auto& circle = Make<CATSchema_PCircle>(offset);
    circle.mySurfaceParameter = {{1, 0.5}, {2, 0.25}, true};
    circle.myRadius = 0.5;
    // Each centre coordinate is the start of a span plus an offset in parameter units: u = 1 + 0.5
    // and v = 3 + 0.25. The offset is no fraction of the span, which in u is 2 wide and would give
    // 2. A quarter turn adds the radius to v.
    EXPECT_THAT(PCurve(circle).Value(pi / 2), IsAt(1.5, 3.75));

    auto& ellipse = Make<CATSchema_PEllipse>(MakePlane());
    ellipse.mySurfaceParameter = circle.mySurfaceParameter;
    ellipse.myFirstRadius = 2;
    ellipse.mySecondRadius = 1;
    ellipse.myRotationAngle = pi / 2;
    // A plane has no spans, so the offsets alone give the centre (0.5, 0.25). The rotation by pi /
    // 2 turns the first radius towards v and the second towards negative u.
    EXPECT_THAT(PCurve(ellipse).Value(0), IsAt(0.5, 2.25));
    EXPECT_THAT(PCurve(ellipse).Value(pi / 2), IsAt(-0.5, 0.25));
}

TEST_F(CurvesTest, EquationIsApproximatedInItsOwnParameter)
{
    auto wave = std::make_unique<CATSchema_ArctanCosFunctionX>();
    wave->myScale = wave->myAmplitude = wave->myFrequency = 2;
    auto& curve = Make<CATSchema_PCurveEquation>();
    curve.myStartParameter = 1;
    curve.myEndParameter = 4;
    curve.myUFunction = Polynomial({1, 0, 1});
    EXPECT_THAT(FailuresOf(curve), ElementsAre("Missing PCurve equation"));

    curve.myVFunction = std::move(wave);
    // The bound is wider than elsewhere because the arctangent is approximated, not reproduced.
    for (const double t : {1.0, 1.7, 2.9, 4.0})
        EXPECT_THAT(PCurve(curve).Value(t), IsAt(1 + t * t, 2 * std::atan(2 * std::cos(2 * t)), 2e-5));

    // Such values are still finite as doubles, so being finite is not enough to be accepted.
    curve.myUFunction = Polynomial({0, 1e300, 1e300});
    EXPECT_THAT(FailuresOf(curve), ElementsAre(testing::HasSubstr("out of range")));
}

TEST_F(CurvesTest, ReparametrizingRunsFromStartToEnd)
{
    auto& circle = Make<CATSchema_PCircle>(MakePlane());
    circle.myRadius = 2;
    circle.myParameterLength = 1;
    circle.myStartParameter = -pi;
    circle.myEndParameter = pi;
    // What the cases show: a given start and end are angles on the circle, but without an end the
    // stored range counts, and it measures arcs, so -pi to pi on radius 2 becomes -pi / 2 to pi /
    // 2 and the given start is ignored. A spline stops at its last knot, 2, where t^5 is 32. An
    // empty range gives the whole spline, from t = -1.
    const auto& spline = MakePowerSpline<CATSchema_PSpline>(5, gp_XY(1, 0));

    const struct
    {
        const char* myName;
        const CATSchema_PCurve& myPCurve;
        double myStart, myEnd;
        gp_Pnt2d myFrom, myTo;
    } cases[] = {{"across the period", circle, -pi / 2, pi, {0, -2}, {-2, 0}},
                 {"backwards", circle, pi / 2, 0, {0, 2}, {2, 0}},
                 {"the stored range, which measures arcs", circle, 0, CATSchema_NoValue, {0, -2}, {0, 2}},
                 {"beyond the knots", spline, 1, 7, {1, 0}, {32, 0}},
                 {"empty", spline, 1, 1, {-1, 0}, {32, 0}}};
    for (const auto& [name, pcurve, start, end, from, to] : cases) {
        const ModelData_Curve2d curve = CATGGeom_ReparametrizeCurve2d(pcurve, PCurve(pcurve), start, end);
        // The new curve's lower bound must lie at the start even when start is greater than end,
        // so a backwards range reverses the curve.
        EXPECT_THAT(curve.Value(curve.UMin()), IsWithin(1e-9, from)) << name;
        EXPECT_THAT(curve.Value(curve.UMax()), IsWithin(1e-9, to)) << name;
    }
}

TEST_F(CurvesTest, LinkedLineIsLiftedOverItsSurfaceAndKeepsItsParameter)
{
    const ModelData_Curve onSaddle = Linked(Make<CATSchema_IntCurve>(MakePLine(MakeSaddle(), {0, 3.5}, {1, 0})));
    // The line's stored range is -2 to 3, but the saddle begins at u = 1, so only 1 to 3 can be
    // lifted.
    EXPECT_NEAR(onSaddle.Geometry()->FirstParameter(), 1, 1e-5);
    EXPECT_NEAR(onSaddle.Geometry()->LastParameter(), 3, 1e-5);
    EXPECT_THAT(onSaddle.Value(2), IsAt({2, 3.5, 7}, 1e-6));

    const ModelData_Curve onCylinder = Linked(MakePLine(MakeCylinder(2), {0, 1}, {1, 0}));
    // The parameter is a length of arc, so on radius 2 the angle is half of it. The value -2 lies
    // outside the cylinder's own limits and must still be reached.
    for (const double arc : {-2.0, 3.0})
        EXPECT_THAT(onCylinder.Value(arc), IsAt({2 * std::cos(arc / 2), 2 * std::sin(arc / 2), 1}, 1e-6));

    // On a plane the line stays a line: neither its stored end at 3 nor the plane's limits of 10
    // cut it off, and it keeps its speed of 5.
    EXPECT_THAT(Linked(MakePLine(MakePlane(), {0, 1}, {3, 4})).Value(1000), IsAt({3000, 4001, 0}, 1e-6));
}

TEST_F(CurvesTest, LiftedSplineLosesOnlyTheCornersThatItDoesNotHave)
{
    // The middle knot has the multiplicity of the degree, so the form allows a corner there. The
    // pole (2, 1) is reached from (1, 1) and left towards (3, 1 + kink): with 0 both tangents
    // agree and the corner must go, with 1 it is real and must stay.
    for (const double kink : {0.0, 1.0}) {
        auto& pcurve = Make<CATSchema_PNURBS>(MakePlane());
        pcurve.myKnotVector = {2, 0, {0, 1, 2}, {3, 2, 3}};
        pcurve.myPoles = {{0, 0}, {1, 1}, {2, 1}, {3, 1 + kink}, {4, 0}};
        const ModelData_Curve lifted = Linked(pcurve);
        EXPECT_EQ(lifted.Geometry()->Continuity() == GeomAbs_C0, kink != 0);
        EXPECT_THAT(lifted.Value(1), IsAt({2, 1, 0}));
    }
}

TEST_F(CurvesTest, ProceduralCurveIsAnOffsetAndSimCurveItsFirstLink)
{
    const auto& circle = MakeCircle(WorldAxes, 2);
    auto& offset = Make<CATSchema_ProcCurve>(Make<CATSchema_SimCurve>(circle));
    // Only the direction of the vector counts: its length of 3 must not scale the offset, so
    // radius 2 becomes 2.5.
    offset.myProfileDefinition = {0.5, {0, 0, 3}};
    EXPECT_THAT(Curve(offset).Value(0), IsAt({2.5, 0, 0}));
    // Compares addresses: the simulated curve hands on its link's converted curve and makes no
    // copy.
    EXPECT_EQ(&Curve(Make<CATSchema_SimCurve>(circle)), &Curve(circle));
}

TEST_F(CurvesTest, FailuresAreReportedFromTheCauseUpwards)
{
    auto& shortOfSamples = MakePowerSpline<CATSchema_SplineCurve>(5, gp_XYZ(1, 0, 0));
    // Three second derivatives for four knots. The spline is refused rather than taken as a cubic
    // without them.
    shortOfSamples.mySecondDerivatives.pop_back();
    EXPECT_THAT(FailuresOf(shortOfSamples), ElementsAre("The samples of a spline do not fit its knots"));
    EXPECT_THAT(FailuresOf(Make<CATSchema_SimCurve>()), ElementsAre("Cannot convert Sim curve without linked objects"));
    // The default line has no direction. Its own failure comes first, then that of the curve built
    // on it.
    EXPECT_THAT(FailuresOf(Make<CATSchema_SimCurve>(Make<CATSchema_Line>())),
                ElementsAre("A direction has no length", "Cannot convert basis curve for Sim curve"));
    auto& line = Make<CATSchema_Line>();
    line.myDirection = {1, 0, 0};
    auto& basisNotRead = Make<CATSchema_SimCurve>(line);
    basisNotRead.myUnreadPlaces = {0};
    EXPECT_THAT(FailuresOf(basisNotRead), ElementsAre("Cannot convert basis curve for Sim curve"))
        << "The basis is the record stored first, not the first that was read";
    EXPECT_THAT(FailuresOf(Make<CATSchema_ProcCurve>(Make<CATSchema_Helix>())),
                ElementsAre("Failed to add sub-entity", "Failed to convert curve"));
    EXPECT_THAT(FailuresOf(Make<CATSchema_ProcCurve>(MakePLine(Make<CATSchema_OffsetSurface>(), {0, 0}, {1, 0}))),
                ElementsAre("Failed to convert surface", "Failed to convert curve"));
}

} // namespace
} // namespace tovan::test

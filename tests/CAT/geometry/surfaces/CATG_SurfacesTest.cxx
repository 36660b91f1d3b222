/*
 * Converts surfaces of the document's kinds and checks where given (u, v) pairs land in space.
 * Small factories build the entities with scales, shifts and directions of their own. The tests
 * hand them to Surface and evaluate the result with Value, which takes the document's parameters
 * and not those of the OCCT geometry underneath. Further tests cover offsets, linear images,
 * shared results and the order of reported failures. The expected points follow from the numbers
 * in the factories or from the converted basis, so a change to a factory also moves the
 * expectations of the tests that use it.
 */
#include "CAT/geometry/GeometryFixture.hxx"
#include "geometry/CATGGeom_Parameters.hxx"

#include <numbers>

namespace tovan::test {
namespace {

using std::numbers::pi;
using testing::ElementsAre;

class SurfacesTest : public GeometryFixture
{
protected:
    // The angle has cosine 3/5 and sine 4/5, so points come out in whole numbers. The apex lies at
    // v = -1: v = 4 is 5 along the slant, which gives radius 3 and height 4. The u scale of 2
    // makes u = pi a quarter turn.
    CATSchema_Cone& MakeCone()
    {
        auto& cone = Make<CATSchema_Cone>();
        cone.myAxisSystem = WorldAxes;
        cone.myAngle = std::atan2(4, 3);
        cone.myUScale = 2;
        cone.myVOffset = -1;
        cone.myLimits = {0, pi, 0, 4};
        return cone;
    }

    // Both parameters are arc lengths on the sphere of radius 2, so the limits cover a quarter
    // turn in u and an eighth in v. For example (pi, pi / 3) means the angles pi / 2 and pi / 6,
    // hence (0, sqrt(3), 1).
    CATSchema_Sphere& MakeSphere(const CATSchema_AxisSystem& axes = WorldAxes)
    {
        auto& sphere = Make<CATSchema_Sphere>();
        sphere.myAxisSystem = axes;
        sphere.myRadius = 2;
        sphere.myLimits = {0, pi, 0, pi / 2};
        return sphere;
    }

    // Each scale equals its radius, which makes u and v arc lengths. With radii 2 and 4, the pair
    // (pi, 2 * pi) is a quarter turn both ways and gives (0, 2, 4).
    CATSchema_Torus& MakeTorus(double majorRadius, double minorRadius)
    {
        auto& torus = Make<CATSchema_Torus>();
        torus.myAxisSystem = WorldAxes;
        torus.myMajorRadius = torus.myUScale = majorRadius;
        torus.myMinorRadius = torus.myVScale = minorRadius;
        torus.myLimits = {0, pi, 0, pi};
        return torus;
    }

    //! A torus of radii 5 and 2 about the z axis. The profile's arc is direction * u + 1, and the turn v / 4.
    CATSchema_RevolutionSurface& MakeRevolution(double direction)
    {
        // The profile stands in the xz plane, 5 from the axis. With direction 1, u = pi - 1 gives
        // arc pi, a quarter of the circle of radius 2, and so the profile point (5, 0, 2). The
        // turn at v = 2 * pi is pi / 2, which carries it to (0, 5, 2).
        auto& surface = Make<CATSchema_RevolutionSurface>(MakeCircle({{5, 0, 0}, {1, 0, 0}, {0, 0, 1}}, 2));
        surface.myAxisSystem = WorldAxes;
        surface.myReferenceRadius = 4;
        surface.myUMap = {direction, 1};
        surface.myUEnd.myLocal = surface.myVMax = 4;
        return surface;
    }

    //! A cylinder of radius 2 about the z axis. The directrix's arc is direction * u + 1.
    CATSchema_TabulatedCylinder& MakeExtrusion(double direction)
    {
        auto& surface = Make<CATSchema_TabulatedCylinder>(MakeCircle(WorldAxes, 2));
        // The length 7 must not count: v measures distance along the direction, so v = 3 is
        // expected at z = 3 and not at 21.
        surface.myDirection = {0, 0, 7};
        surface.myUMap = {direction, 1};
        surface.myUEnd.myLocal = surface.myVMax = 4;
        return surface;
    }

    // The links go in the order that the entity stores them: CATSchema_ProcOffsetSurface takes its
    // basis alone, CATSchema_OffsetSurface its own shape and then its basis. The limits are the
    // same for any basis, and some tests evaluate outside them, as at u = -pi / 2.
    template <typename Offset, typename... Links>
    Offset& MakeOffset(double distance, const Links&... links)
    {
        auto& offset = Make<Offset>(links...);
        offset.myOffset = distance;
        offset.myLimits = {0, 4, 0, 4};
        return offset;
    }
};

TEST_F(SurfacesTest, DocumentParametersNameTheRightPoints)
{
    // The axes have lengths 2 and 5, of which only the directions may count. With the u scale of
    // 2, (1, 1) goes 2 along y and 1 along z from (1, 2, 3), to (1, 4, 4).
    auto& plane = MakePlane({{1, 2, 3}, {0, 2, 0}, {0, 0, 5}});
    plane.myUScale = 2;
    const CATSchema_AxisSystem leftHanded{{{0, 0, 0}, {1, 0, 0}, {0, -1, 0}}, {0, 0, 1}};
    // Its first radius is the smaller; the document's point at t is (2 cos t, 3 sin t).
    auto& ellipse = Make<CATSchema_Ellipse>();
    ellipse.myFrame = WorldAxes;
    // OCCT wants the major radius of an ellipse to be no smaller than the minor one, so this curve
    // has to be built about its y axis and its parameter shifted by a quarter turn. Without the
    // shift, t = pi / 2 would miss (0, 3).
    ellipse.myFirstRadius = 2;
    ellipse.mySecondRadius = 3;
    ellipse.myParameterLength = std::hypot(2, 3);
    auto& ellipticExtrusion = MakeExtrusion(1);
    ellipticExtrusion.myReferences = {&ellipse};

    const struct
    {
        const char* myName;
        const CATSchema_Surface& mySurface;
        gp_Pnt2d myParameters;
        gp_Pnt myPoint;
        // Whether the map from the document's parameters to those of the OCCT surface turns the
        // normal over. OCCT puts the turn of a revolution in its first parameter and the profile
        // in its second, the other way round from the document. That swap reverses the normal, and
        // a profile run backwards undoes it. An extrusion has no swap, so there the backward
        // directrix reverses.
        bool myReversed = false;
    } cases[] = {
        {"scaled plane", plane, {1, 1}, {1, 4, 4}},
        {"cylinder", MakeCylinder(2), {pi, 3}, {0, 2, 3}},
        {"cone from its apex", MakeCone(), {pi, 4}, {0, 3, 4}},
        {"sphere", MakeSphere(), {pi, pi / 3}, {0, std::sqrt(3), 1}},
        {"left-handed sphere", MakeSphere(leftHanded), {pi, 0}, {0, -2, 0}},
        {"torus that meets its axis", MakeTorus(2, 4), {pi, 2 * pi}, {0, 2, 4}},
        {"NURBS", MakeSaddle(), {1.5, 3.5}, {1.5, 3.5, 5.25}},
        {"revolution", MakeRevolution(1), {pi - 1, 2 * pi}, {0, 5, 2}, true},
        {"revolution against its profile", MakeRevolution(-1), {1 + pi, 2 * pi}, {0, 5, -2}},
        {"extrusion", MakeExtrusion(1), {pi - 1, 3}, {0, 2, 3}},
        {"extrusion against its directrix", MakeExtrusion(-1), {1 + pi, 3}, {0, -2, 3}, true},
        {"extrusion of an ellipse made about its second axis", ellipticExtrusion, {pi / 2 - 1, 3}, {0, 3, 3}},
        {"offset", MakeOffset<CATSchema_ProcOffsetSurface>(1, MakeCylinder(2)), {pi, 3}, {0, 3, 3}},
        {"offset of an offset",
         MakeOffset<CATSchema_ProcOffsetSurface>(2, MakeOffset<CATSchema_ProcOffsetSurface>(1, MakeCylinder(2))),
         {pi, 3},
         {0, 5, 3}},
        {"offset with poles",
         MakeOffset<CATSchema_ProcOffsetSurface>(1, MakeSphere()),
         {-pi / 2, 0},
         {3 * std::sqrt(0.5), -3 * std::sqrt(0.5), 0}},
        {"offset with a shape of its own, in the parameters of its basis",
         MakeOffset<CATSchema_OffsetSurface>(1, MakeCylinder(3), MakeCylinder(2)),
         {pi, 3},
         {0, 3, 3}},
        {"offset of a revolution, whose own shape is broken",
         MakeOffset<CATSchema_OffsetSurface>(1, Make<CATSchema_Plane>(), MakeRevolution(1)),
         {pi - 1, 2 * pi},
         {0, 5, 1},
         true}};
    for (const auto& [name, entity, parameters, point, reversed] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(Surface(entity).Value(parameters), IsAt(point));
        EXPECT_EQ(Surface(entity).myTransformer.myReversed, reversed);
    }
    // Nothing may be logged even for the offset whose own shape is broken, since its basis is
    // enough to build it.
    EXPECT_THAT(myLog.Lines(), testing::IsEmpty());
}

TEST_F(SurfacesTest, OffsetTakesTheRangeOfItsBasisWithoutChangingItsShape)
{
    const auto& shape = MakeSaddle();
    auto& basis = MakeSaddle();
    // The basis runs to v = 10 where the shape ends at v = 4, so 10 must be carried to 4. The last
    // check repeats the shape at its own v = 4, because rescaling the knots of a shared converted
    // object in place would move that point too.
    basis.myVKnots.myKnots = {0, 5, 10};
    EXPECT_THAT(Surface(MakeOffset<CATSchema_OffsetSurface>(1, shape, basis)).Value({2, 10}), IsAt({2, 4, 8}));
    EXPECT_THAT(Surface(shape).Value({2, 4}), IsAt({2, 4, 8}));
}

TEST_F(SurfacesTest, OffsetOfACollapsedSideBecomesASpline)
{
    auto& triangle = Make<CATSchema_NURBSSurface>();
    triangle.myUKnots = triangle.myVKnots = {1, 0, {0, 1}, {2, 2}};
    // The poles run through v first. The side at u = 0 is only 1e-4 long, so the normal is poorly
    // defined there. At (0.5, 1) the triangle lies at (2, 1.00005, 0), and the offset of 1 lifts
    // it to z = 1, within the tolerance of 1e-3.
    triangle.myPoles = {{0, 0, 0}, {0, 1e-4, 0}, {4, -2, 0}, {4, 2, 0}};
    const BaseGGeom_MDSurface& offset = Surface(MakeOffset<CATSchema_ProcOffsetSurface>(1, triangle));
    EXPECT_TRUE(offset.mySurface.Geometry()->IsKind(STANDARD_TYPE(Geom_BSplineSurface)));
    EXPECT_THAT(offset.Value({0.5, 1}), IsAt({2, 1, 1}, 1e-3));
}

TEST_F(SurfacesTest, SurfacesThatOnlyNameAnotherShareItsObject)
{
    const auto& plane = MakePlane();
    // The list needs its type spelled out, as pointers to different classes give no common type to
    // deduce. The check compares addresses: an equal copy of the plane would not pass.
    for (const CATSchema_Surface* surface : std::initializer_list<const CATSchema_Surface*>{
             &Make<CATSchema_SweepSurface>(plane), &Make<CATSchema_SweepSegmentSurface>(plane),
             &Make<CATSchema_DraftSurface>(plane), &Make<CATSchema_ChamferSurface>(plane),
             &Make<CATSchema_BisectorSurface>(plane), &Make<CATSchema_FilletSurface>(plane),
             &Make<CATSchema_OffsetSurface>(plane)})
        EXPECT_EQ(&Surface(*surface), &Surface(plane));
}

TEST_F(SurfacesTest, TransformedSurfaceKeepsTheDocumentParameters)
{
    // Each triple holds the images of the x, y and z axes. The shear is there because a
    // determinant of 1 alone does not make a map rigid.
    const std::pair<const char*, std::array<gp_XYZ, 3>> maps[] = {
        {"rotation", {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}},
        {"mirror", {{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"uniform scale", {{{0, 3, 0}, {-3, 0, 0}, {0, 0, 3}}}},
        {"mirror and uniform scale", {{{0, 0.5, 0}, {0.5, 0, 0}, {0, 0, 0.5}}}},
        {"shear, whose determinant is 1", {{{1, 0, 0}, {1, 1, 0}, {0, 0, 1}}}},
        {"stretch", {{{2, 0, 0}, {0, 1, 0}, {0, 0, 3}}}}};
    const std::pair<const char*, const CATSchema_Surface*> bases[] = {
        {"plane", &MakePlane()},
        {"cylinder", &MakeCylinder(2)},
        {"cone", &MakeCone()},
        {"sphere", &MakeSphere()},
        {"torus", &MakeTorus(5, 1)},
        {"NURBS", &MakeSaddle()},
        {"revolution", &MakeRevolution(-1)},
        {"extrusion", &MakeExtrusion(1)},
        {"offset of a cylinder", &MakeOffset<CATSchema_ProcOffsetSurface>(1, MakeCylinder(2))},
        {"offset of a revolution", &MakeOffset<CATSchema_ProcOffsetSurface>(1, MakeRevolution(1))}};

    // One pair serves every basis, so it has to lie within the saddle, whose parameters run over
    // [1, 3] x [2, 4].
    const gp_Pnt2d parameters(2.9, 2.3);
    for (const auto& [mapName, matrix] : maps) {
        for (const auto& [basisName, basis] : bases) {
            SCOPED_TRACE(std::string(mapName) + " of " + basisName);
            auto& image = Make<CATSchema_LinearTransfoSurface>(*basis);
            image.myMatrix = matrix;
            image.myTranslation = {10, 20, 30};
            const gp_Pnt point = Surface(*basis).Value(parameters);
            // Computed from the converted basis, so this checks the image against the basis and
            // not the basis itself. Under the uniform scale, (1, 2, 3) goes to (-6, 3, 9) and
            // then, with the translation, to (4, 23, 39).
            const gp_XYZ expected =
                point.X() * matrix[0] + point.Y() * matrix[1] + point.Z() * matrix[2] + image.myTranslation;
            EXPECT_THAT(Surface(image).Value(parameters), IsAt(expected, 1e-6));
        }
    }
}

TEST_F(SurfacesTest, StretchedExtrusionOfASplineHoldsBeyondItsLimits)
{
    // A quarter circle of radius 10 over [0, 4], of which the extrusion keeps [0, 1]. Faces on an offset of the image
    // reach beyond those limits, where a fit over them would stray.
    auto& arc = Make<CATSchema_NURBSCurve>();
    arc.myKnotVector = {2, 0, {0, 4}, {3, 3}};
    arc.myPoles = {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    arc.myWeights = {1, std::sqrt(0.5), 1};
    auto& extrusion = Make<CATSchema_TabulatedCylinder>(arc);
    extrusion.myDirection = {0, 0, 1};
    extrusion.myUMap = {1, 0};
    extrusion.myUEnd = {1, 1};
    extrusion.myVMax = 2;
    auto& image = Make<CATSchema_LinearTransfoSurface>(extrusion);
    image.myMatrix = {{{2, 0, 0}, {0, 1, 0}, {0, 0, 3}}};

    // The first pair lies within the limits of the extrusion. The second exceeds them in u and v
    // but stays on the arc in u, and the third also leaves the arc's own range [0, 4].
    for (const gp_Pnt2d parameters : {gp_Pnt2d(0.5, 1), gp_Pnt2d(3, 5), gp_Pnt2d(-1, -2)}) {
        SCOPED_TRACE(std::to_string(parameters.X()) + ", " + std::to_string(parameters.Y()));
        const gp_Pnt point = Surface(extrusion).Value(parameters);
        EXPECT_THAT(Surface(image).Value(parameters), IsAt({2 * point.X(), point.Y(), 3 * point.Z()}, 1e-9));
    }
}

TEST_F(SurfacesTest, FailuresAreReportedFromTheCauseUpwards)
{
    EXPECT_THAT(FailuresOf(Make<CATSchema_SweepSurface>()), ElementsAre("Failed to convert surface"));
    EXPECT_THAT(FailuresOf(Make<CATSchema_RevolutionSurface>(Make<CATSchema_Helix>())),
                ElementsAre("Failed to add sub-entity", "Failed to convert 3dCurve"));
    // A broken basis fails the offset although its own shape, the plane, is good. A broken shape
    // over a good basis is accepted instead, as the table of parameters above has it.
    EXPECT_THAT(FailuresOf(Make<CATSchema_OffsetSurface>(MakePlane(), MakeCylinder(0))),
                ElementsAre("A radius, weight or scale is not positive", "Failed to convert surface"));
    // The two axes are parallel, so their cross product is zero and gives no normal.
    EXPECT_THAT(FailuresOf(Make<CATSchema_LinearTransfoSurface>(MakePlane({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}))),
                ElementsAre("A direction has no length", "Failed to convert surface"));
}

TEST_F(SurfacesTest, TheWalkDownThroughOffsetsFollowsTheRuleOfItsCaller)
{
    using Procedural = CATGGeom_OffsetWalk::Procedural;
    auto& underProcedure = MakePlane();
    auto& second = MakePlane();
    auto& procedure = Make<CATSchema_ProcOffsetSurface>(underProcedure);
    auto& both = Make<CATSchema_OffsetSurface>(procedure, second);
    auto& alone = Make<CATSchema_OffsetSurface>(procedure);
    auto& nested = Make<CATSchema_OffsetSurface>(second, both);
    // By default the walk prefers the second link, so both ends at second, while alone goes down
    // through the procedure. With First, nested goes to both and then takes the procedural first
    // link, down to underProcedure. With Never, alone stops at itself and nested goes through both
    // to second. The casts give the tuples one type, which std::array needs.
    const std::array cases{
        std::tuple{&both, CATGGeom_OffsetWalk{}, static_cast<const CATSchema_Surface*>(&second)},
        std::tuple{&alone, CATGGeom_OffsetWalk{}, static_cast<const CATSchema_Surface*>(&underProcedure)},
        std::tuple{&nested, CATGGeom_OffsetWalk{false, Procedural::First},
                   static_cast<const CATSchema_Surface*>(&underProcedure)},
        std::tuple{&alone, CATGGeom_OffsetWalk{false, Procedural::Never},
                   static_cast<const CATSchema_Surface*>(&alone)},
        std::tuple{&nested, CATGGeom_OffsetWalk{false, Procedural::Never},
                   static_cast<const CATSchema_Surface*>(&second)}};
    for (const auto& [offset, walk, basis] : cases) {
        SCOPED_TRACE(testing::Message() << walk.myIsByStoredPlace << static_cast<int>(walk.myProcedural));
        EXPECT_EQ(CATGGeom_BasisOfOffsets(offset, walk), basis);
    }
}

} // namespace
} // namespace tovan::test

/*
 * Checks the drawing of annotations in a plane, from text widths, box placement and frames to
 * dimension values, and the crossings of lines and arcs. The drawing tests fill a graphics
 * container and read back its texts, polylines or box. Containers can be appended to one another,
 * and MakeGraphicalElement carries the content from the plane into space.
 */
#include <tovan/pmi/BasePMIG_Generators.hxx>

#include <gmock/gmock.h>

#include <limits>
#include <numbers>

namespace tovan::test {
namespace {

// Returns the texts in the container's order. Symbols are not among them, so cells and prefixes
// made of a symbol code leave no entry in the lists compared below.
std::vector<std::string> TextsOf(const BasePMIG_GraphicsContainer& container)
{
    std::vector<std::string> texts;
    for (const auto& text : container.Texts())
        texts.push_back(text.myText);
    return texts;
}

TEST(BasePMIG_GraphicsContainer, ATextIsAsLongAsThePreviewsOfDocumentsDrawIt)
{
    // The stored previews draw a character about 0.82 of the text's height wide; UTF-8 continuation bytes add none.
    EXPECT_NEAR(BasePMIG_TextHelper::SimpleTextLength("abcd", 1.0) / 4, 0.82, 0.005);
    // Both strings have two characters, though the first takes four bytes in UTF-8.
    EXPECT_DOUBLE_EQ(BasePMIG_TextHelper::SimpleTextLength("\u00B1\u00B0", 2.0),
                     BasePMIG_TextHelper::SimpleTextLength("ab", 2.0));
}

TEST(BasePMIG_GraphicsContainer, AppendPlacesTheBoxPointOnThePoint)
{
    BasePMIG_GraphicsContainer inner;
    inner.AddText("ab", {0.0, 0.0}, 2.0); // 2 high
    const double w = BasePMIG_TextHelper::SimpleTextLength("ab", 2.0);
    BasePMIG_GraphicsContainer outer;
    // Each case pairs a box point with the lower left corner expected once that point lies on (10,
    // 10). The inner box is w wide and 2 high, so Centre gives (10 - w / 2, 10 - 1) and TopLeft
    // gives (10, 10 - 2).
    const std::vector<std::pair<BasePMIG_Position, gp_XY>> cases = {
        {BasePMIG_Position::TopLeft, {10.0, 8.0}},         {BasePMIG_Position::BottomRight, {10.0 - w, 10.0}},
        {BasePMIG_Position::Centre, {10.0 - w / 2, 9.0}},  {BasePMIG_Position::TopMiddle, {10.0 - w / 2, 8.0}},
        {BasePMIG_Position::RightMiddle, {10.0 - w, 9.0}},
    };
    for (const auto& [position, origin] : cases) {
        const ModelData_Box2d box = outer.AppendContainer(inner, {{10.0, 10.0}, position});
        EXPECT_NEAR(box.Left(), origin.X(), 1e-12) << static_cast<int>(position);
        EXPECT_NEAR(box.Bottom(), origin.Y(), 1e-12) << static_cast<int>(position);
        // The outer container keeps growing through the loop, so the text just appended is the
        // last one.
        EXPECT_NEAR(outer.Texts().back().myOrigin.X(), origin.X(), 1e-12);
    }
    // With nothing to place there is no box, and the result is infinite rather than a point at (1,
    // 1).
    EXPECT_TRUE(
        outer.AppendContainer(BasePMIG_GraphicsContainer(), {{1.0, 1.0}, BasePMIG_Position::Centre}).IsInfinite());
}

TEST(BasePMIG_GraphicsContainer, CentreOfSquareAndElementInSpace)
{
    // The centre lies half a side right of and below the top left corner: (1 + 2, 1 - 2) = (3,
    // -1).
    const gp_XY centre =
        BasePMIG_PositionHelper::ComputeCenterOfSquareBox({{1.0, 1.0}, BasePMIG_Position::TopLeft}, 4.0);
    EXPECT_NEAR(centre.X(), 3.0, 1e-12);
    EXPECT_NEAR(centre.Y(), -1.0, 1e-12);

    // The arguments are origin, normal and x direction, so the plane's y direction is DX x DY =
    // DZ. The line's start (1, 2) therefore lands on (0, 1, 5 + 2).
    BasePMIG_GraphicsContainer container(ModelData_Plane(gp_Pnt(0.0, 0.0, 5.0), gp::DX(), gp::DY()));
    container.AddLine2d({1.0, 2.0}, {3.0, 4.0});
    container.AddSymbolTextAligned(32, {0.0, 0.0}, 2.0);
    const ModelData_PMIGraphicalElementHandle element = container.MakeGraphicalElement(1.0);
    ASSERT_EQ(element->myPolylines.size(), 1u);
    const gp_Pnt start = element->myPolylines.front().myPoints.front();
    EXPECT_NEAR(start.X(), 0.0, 1e-12); // x of the plane is y of space, y of the plane is z
    EXPECT_NEAR(start.Y(), 1.0, 1e-12);
    EXPECT_NEAR(start.Z(), 7.0, 1e-12);
    ASSERT_EQ(element->mySymbols.size(), 1u);
    EXPECT_EQ(element->mySymbols.front().myCode, 32);
}

TEST(BasePMIG_GraphicsContainer, FilledCircleThatIsNotFiniteFillsNothing)
{
    BasePMIG_GraphicsContainer container;
    // The line is there to show that the refused circle neither adds a polyline nor marks an
    // earlier one as filled.
    container.AddLine2d({0.0, 0.0}, {1.0, 0.0});
    container.AddFilledCircle({0.0, 0.0}, std::numeric_limits<double>::quiet_NaN());
    const ModelData_PMIGraphicalElementHandle element = container.MakeGraphicalElement(1.0);
    ASSERT_EQ(element->myPolylines.size(), 1u);
    EXPECT_FALSE(element->myPolylines.front().myIsFilled);

    BasePMIG_GraphicsContainer empty;
    empty.AddFilledCircle({0.0, 0.0}, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(BasePMIG_FrameGen, LaysRowsFromTheTopDown)
{
    // The frame hangs from its top left corner at the origin, so its rows reach down into negative
    // y, each starting at the bottom of the one before.
    BasePMIG_FrameGen frame({{0.0, 0.0}, BasePMIG_Position::TopLeft}, 1.0);
    frame.AppendFrameToRow(0, {0, {{{}, 11, true}}});
    frame.AppendFrameToRow(0, {1, {{"0.1", 0, false}}});
    frame.AppendFrameToRow(1, {1, {{"A", 0, false}}});
    BasePMIG_GraphicsContainer container;
    frame.FinalizeFrame(container);

    const std::vector<ModelData_Box2d> rows = frame.ComputeRowBoxes();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0].Top(), 0.0, 1e-12);
    EXPECT_NEAR(rows[0].Bottom(), rows[1].Top(), 1e-12);
    // Row 0 holds two cells and row 1 just one.
    EXPECT_GT(rows[0].Width(), rows[1].Width());
    EXPECT_TRUE(frame.FrameBox(2).IsInfinite()); // Documents name rows that a frame lacks.
    EXPECT_EQ(container.Polylines().size(), 3u); // one box for each cell
    EXPECT_THAT(TextsOf(container), testing::ElementsAre("0.1", "A"));
    for (const auto& text : container.Texts())
        EXPECT_TRUE(container.ComputeBox().Contains(text.myOrigin));
}

// Takes the settings by value and draws into a fresh container, so a test can keep changing one
// settings object between calls without earlier texts showing up.
std::vector<std::string> Rendered(BasePMIG_ValueSettings settings)
{
    BasePMIG_GraphicsContainer container;
    BasePMIG_DimensionMainValueRenderer(std::move(settings), container).Render(true, {0.0, 0.0});
    return TextsOf(container);
}

TEST(BasePMIG_DimensionMainValueRenderer, WritesValuesAndTolerances)
{
    using Display = BasePMIG_ValueSettings::ToleranceDisplay;
    // The settings carry over from case to case; each step below changes only what it names.
    BasePMIG_ValueSettings settings;
    settings.myHeight = 2.5;
    settings.myValue = 12.5;
    settings.myUpperTolerance = 0.127;
    settings.myLowerTolerance = 0.127;
    settings.myDecimals = 3;

    settings.myToleranceDisplay = Display::UpperAndLower;
    // Both above the value: the lower one keeps its sign.
    EXPECT_THAT(Rendered(settings), testing::ElementsAre("12.500", "+0.127", "+0.127"));
    settings.myLowerTolerance = -0.127;
    settings.myToleranceDisplay = Display::Symmetric;
    EXPECT_THAT(Rendered(settings), testing::ElementsAre("12.500", "\u00B10.127"));
    // The limits replace the nominal value: 12.5 + 0.127 = 12.627 and 12.5 - 0.127 = 12.373.
    settings.myToleranceDisplay = Display::Limits;
    EXPECT_THAT(Rendered(settings), testing::ElementsAre("12.627", "12.373"));
    settings.myToleranceDisplay = Display::Plain;
    // With no decimals 12.6 rounds to 13, and the angle adds the degree sign. The prefix is a
    // symbol, so it does not appear among the texts.
    settings.myIsAngle = true;
    settings.myValue = 12.6;
    settings.myDecimals = 0;
    settings.myPrefix = {{{}, 101, true}};
    EXPECT_THAT(Rendered(settings), testing::ElementsAre("13\u00B0"));

    BasePMIG_GraphicsContainer hidden;
    BasePMIG_DimensionMainValueRenderer(settings, hidden).Render(false, {0.0, 0.0});
    EXPECT_TRUE(hidden.IsEmpty());
    // A value that rounds to zero must lose its minus sign.
    EXPECT_EQ(BasePMIG_DimensionMainValueRenderer::FormatNumber(-0.0001, 2), "0.00");
    EXPECT_EQ(BasePMIG_DimensionMainValueRenderer::FormatNumber(1e70, 2).size(), 74u); // 71 digits and ".00"
}

TEST(BasePMIG_CurveSegment, CrossesTheBordersOfABox)
{
    const ModelData_Box2d box({-1.0, -1.0}, {1.0, 1.0});
    const auto line = BasePMIG_CurveSegment::MakeLineSegment({-3.0, 0.0}, {3.0, 0.0});
    // Crossings are fractions of the segment's length: from x = -3 to 3, the border at -1 comes
    // after 2 / 6 and the one at 1 after 4 / 6.
    EXPECT_THAT(line.IntersectBox(box),
                testing::ElementsAre(testing::DoubleNear(1.0 / 3.0, 1e-12), testing::DoubleNear(2.0 / 3.0, 1e-12)));
    // Extended backwards, this segment would touch the corner (1, 1), but fractions outside 0 to 1
    // do not count.
    EXPECT_TRUE(BasePMIG_CurveSegment::MakeLineSegment({2.0, 2.0}, {3.0, 3.0}).IntersectBox(box).empty());

    // A quarter arc of radius 2 about the origin crosses the box nowhere; one of radius 1.2 twice.
    EXPECT_TRUE(BasePMIG_CurveSegment::MakeArcSegment({2.0, 0.0}, {0.0, 2.0}, {0.0, 0.0}).IntersectBox(box).empty());
    // The box's corner is about 1.414 from the origin and its sides are 1 away. Radius 1.2 lies
    // between the two, so the arc leaves through x = 1 and comes back in through y = 1, in that
    // order; radius 2 passes outside the corner.
    const auto arc = BasePMIG_CurveSegment::MakeArcSegment({1.2, 0.0}, {0.0, 1.2}, {0.0, 0.0});
    const std::vector<double> crossings = arc.IntersectBox(box);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_NEAR(arc.BariValue(crossings[0]).X(), 1.0, 1e-9);
    EXPECT_NEAR(arc.BariValue(crossings[1]).Y(), 1.0, 1e-9);
    // Halfway along the arc is halfway in angle, here 45 degrees.
    EXPECT_NEAR(arc.BariValue(0.5).X(), 1.2 * std::cos(std::numbers::pi / 4.0), 1e-12);
    EXPECT_NEAR(arc.Retrimmed(0.5, 1.0).BariValue(0.0).X(), arc.BariValue(0.5).X(), 1e-12);
}

TEST(AlgoGeom_LineIntersector, MeetsLinesThatAreNotParallel)
{
    ModelData_Point2d meeting;
    // Each line is given by two points and taken as endless: the meeting point (2, 2) lies beyond
    // the end (1, 1) of the first pair.
    ASSERT_TRUE(AlgoGeom_LineIntersector::SimplifiedIntersect2d({0, 0}, {1, 1}, {2, 0}, {2, 5}, 1e-7, meeting));
    EXPECT_NEAR(meeting.X(), 2.0, 1e-12);
    EXPECT_NEAR(meeting.Y(), 2.0, 1e-12);
    EXPECT_FALSE(AlgoGeom_LineIntersector::SimplifiedIntersect2d({0, 0}, {1, 0}, {0, 1}, {3, 1}, 1e-7, meeting));
}

} // namespace
} // namespace tovan::test

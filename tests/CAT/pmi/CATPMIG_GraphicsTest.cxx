/*
 * Checks how annotations become texts, symbols and polylines, from the small steps to whole
 * records. The first tests cover the sizes taken from the settings, the end symbols, names and
 * markup, the layout of text and the leaders; the later ones convert tolerances, texts, datum
 * features and dimensions. CATPMIG_PMITableData holds the sizes, a CATPMIG_DrawStyle points to it,
 * and the drawing functions add to a BasePMIG_GraphicsContainer. A conversion also needs a view
 * and a context, which the fixtures keep together with the PMI table.
 */
#include "pmi/graphics/CATPMIG_AnnotationGraphics.hxx"
#include "pmi/graphics/CATPMIG_LeaderGen.hxx"
#include "pmi/graphics/CATPMIG_Symbols.hxx"

#include <gmock/gmock.h>

#include <numbers>

namespace tovan::internal {
namespace {

using Tree = boost::property_tree::ptree;

CATPMIG_PMITableData Filled(const Tree& settings)
{
    CATPMIG_PMITableData data;
    CATPMIG_FillPMITableData(data, settings);
    return data;
}

TEST(CATPMIG_PMITableData, TakesSizesFromTheSettingsWithTheirDefaults)
{
    EXPECT_TRUE(Filled(Tree()).myArrowSymbols.empty());

    Tree onlyDimensions;
    onlyDimensions.put("Dimension.DIMLTextGap", "2");
    EXPECT_EQ(Filled(onlyDimensions).myDimensionTextGap, 0.0); // Nothing is read without symbol sizes.

    Tree settings;
    settings.put("DressUp.Symbols.ClosedArrow.Length", "2.500000");
    settings.put("DressUp.Symbols.Circle.Diameter", "letters");
    settings.put("DressUp.Symbols.Unknown.Length", "9");
    settings.put("Annotation.Text.LeaderGap", "1.5");
    settings.put("Styles.Text.Default.Leader.Symbol.ArrowEndType", "FilledArrow");
    settings.put("Styles.Tolerance.Default.Leader.Symbol.ArrowEndType", "Automatic");
    settings.put("Styles.DatumFeature.Default.Leader.Symbol.ArrowEndType", "NoSuchSymbol");
    settings.put("Dimension.DIMLTextGap", "0.75");
    settings.put("Styles.DimensionsSystem.Other", "1");
    const CATPMIG_PMITableData data = Filled(settings);
    // Six arrows are present although the settings name only one, so looking up a code finds an
    // entry even for an arrow that has no settings.
    EXPECT_EQ(data.myArrowSymbols.size(), 6u);
    EXPECT_EQ(data.myArrowSymbols.at(5).mySize, 2.5);
    EXPECT_EQ(data.myArrowSymbols.at(5).myAngle, 1.0); // The entry lacks it.
    EXPECT_EQ(data.myArrowSymbols.at(3).mySize, 0.0);  // No entry.
    EXPECT_EQ(data.myCircleSymbols.at(8), 1.0);        // No number counts as absent.
    EXPECT_EQ(data.myTextLeaderShift, 1.5);
    // Not every absent value has the same default: this offset and the gap of framed text fall
    // back to 1.0, the extension to 0.0.
    EXPECT_EQ(data.myTextUnderlineOffset, 1.0);
    EXPECT_THAT(data.myLeaderSymbols, testing::ElementsAre(0, 0, 17, -1));
    EXPECT_EQ(data.myDimensionTextGap, 0.75);
    EXPECT_EQ(data.myDimensionFramedTextGap, 1.0);
    EXPECT_EQ(data.myExtensionValue, 0.0);
    EXPECT_EQ(data.myDimensionsSystemValue, 0.0); // Its style level is missing.
}

CATPMIG_PMITableData SymbolSizes()
{
    CATPMIG_PMITableData data;
    // A length of 3.0 and a full opening angle in degrees; the test below reckons with half of it,
    // 30 degrees.
    data.myArrowSymbols[5] = {3.0, 60.0};
    data.mySquareSymbols[11] = 2.0;
    data.myCircleSymbols[10] = 2.0;
    data.myTriangleSymbols[13] = 2.0;
    return data;
}

TEST(CATPMIG_DrawSymbol, AnswersHowFarTheLineStopsShort)
{
    const CATPMIG_PMITableData data = SymbolSizes();
    const CATPMIG_DrawStyle style{&data, 1.0, 1.0};
    const gp_XY diagonal = gp_XY(1.0, 1.0) / std::numbers::sqrt2;
    // The stop depends on shape and direction. The arrow gives 3 cos 30° = 2.598. The square of
    // side 2 gives 1 straight on, but 1.414 towards its corner. The circle of diameter 2 gives its
    // radius 1, and the triangle of side 2 its height, 1.732. Codes that draw nothing give 0, so
    // the line reaches its end point.
    const std::vector<std::tuple<int, gp_XY, double>> cases = {
        {5, {1.0, 0.0}, 3.0 * std::cos(std::numbers::pi / 6.0)},
        {11, {0.0, 1.0}, 1.0},
        {11, diagonal, std::numbers::sqrt2},
        {10, {1.0, 0.0}, 1.0},
        {13, {1.0, 0.0}, std::cos(std::numbers::pi / 6.0) * 2.0},
        {0, {1.0, 0.0}, 0.0},
        {18, {1.0, 0.0}, 0.0},
        {-2, {1.0, 0.0}, 0.0},
    };
    for (const auto& [code, direction, stop] : cases) {
        BasePMIG_GraphicsContainer container;
        EXPECT_NEAR(CATPMIG_DrawSymbol(container, code, {0.0, 0.0}, direction, style), stop, 1e-12) << code;
        EXPECT_EQ(container.IsEmpty(), code <= 0 || code > 17) << code;
    }
}

TEST(CATPMIG_Drawing, NamesAnchorsAndMarkup)
{
    CATPMISchema_Tolerance tolerance;
    // The 32 hexadecimal digits are a key that is replaced by a readable name, while the rest,
    // ".1", is kept. The key must match in case as well, and a name that is not found comes back
    // unchanged.
    tolerance.myName = "75a60f86400611d3a92c006094b99c4b.1";
    EXPECT_EQ(CATPMIG_ConvertName(tolerance), "Profile tolerance of any surface.1");
    tolerance.myName = "75A60F86400611D3A92C006094B99C4B.1";
    EXPECT_EQ(CATPMIG_ConvertName(tolerance), tolerance.myName);
    tolerance.myName = "75a60f80400611d3a92c006094b99c4b1";
    EXPECT_EQ(CATPMIG_ConvertName(tolerance), tolerance.myName); // Too short.
    CATPMISchema_Dimension dimension;
    dimension.myName = "75a60f86400611d3a92c006094b99c4b.1";
    EXPECT_EQ(CATPMIG_ConvertName(dimension), dimension.myName); // Each kind has its own names.
    CATPMISchema_DatumFeatureDrw datum;
    datum.myName = "75a60f95400611d3a92c006094b99c4b.2";
    // For a datum the type code matters too: the same key gives two different names below.
    datum.myTypeCode = 62189;
    EXPECT_EQ(CATPMIG_ConvertName(datum), "Simple Datum.2");
    datum.myTypeCode = 62190;
    EXPECT_EQ(CATPMIG_ConvertName(datum), "Datum Feature.2");

    // The codes run down the columns, not along the rows: 4 is the top and 5 the centre of the
    // middle column.
    EXPECT_EQ(CATPMIG_AnchorToPosition(4), BasePMIG_Position::TopMiddle);
    EXPECT_EQ(CATPMIG_AnchorToPosition(1), BasePMIG_Position::TopLeft);
    EXPECT_EQ(CATPMIG_AnchorToPosition(5), BasePMIG_Position::Centre);
    EXPECT_EQ(CATPMIG_AnchorToPosition(9), BasePMIG_Position::BottomRight);

    // An unknown tag empties the whole result, including the plain text after it.
    EXPECT_TRUE(CATPMIG_SplitMarkup("<NOSUCH>ab").empty());
    ASSERT_EQ(CATPMIG_SplitMarkup("ab").size(), 1u);
    EXPECT_EQ(CATPMIG_SplitMarkup("ab").front().myText, "ab");
    // A tag and the text that follows it share one cell.
    const auto cells = CATPMIG_SplitMarkup("<DIAMETER>12");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(cells.front().myIsSymbol);
    EXPECT_EQ(cells.front().mySymbolCode, CATPMIG_FindSymbolTag("DIAMETER"));
    EXPECT_EQ(CATPMIG_FindSymbolTag("POSITION"), 32);
    // Tags are matched by case; 0 stands for a tag that is not found.
    EXPECT_EQ(CATPMIG_FindSymbolTag("position"), 0);
}

CATPMISchema_TextRuns Paragraphs(const std::vector<std::string>& texts, CATPMISchema_Alignment alignment)
{
    CATPMISchema_TextRuns runs;
    for (const std::string& text : texts) {
        CATPMISchema_TextRun run;
        run.myText = text;
        run.myAlignment = alignment;
        // Each text ends its paragraph, so each gets a line of its own.
        run.myParagraphEnd = true;
        runs.push_back(run);
    }
    return runs;
}

TEST(CATPMIG_Drawing, LaysTextBlocksOut)
{
    const CATPMIG_PMITableData data;
    const CATPMIG_DrawStyle style{&data, 2.0, 1.0};
    BasePMIG_GraphicsContainer centred;
    CATPMIG_MakeTextBlock(Paragraphs({"a", "abc"}, CATPMISchema_Alignment::Centred), style, centred);
    ASSERT_EQ(centred.Texts().size(), 2u);
    // The longest line sets the width of the block, and the middle of the short line must lie at
    // half of it.
    const double width = [](const std::string& text) {
        return BasePMIG_TextHelper::SimpleTextLength(text, 2.0);
    }("abc");
    EXPECT_NEAR(centred.Texts()[0].myOrigin.X() + BasePMIG_TextHelper::SimpleTextLength("a", 2.0) / 2.0, width / 2.0,
                1e-12);

    BasePMIG_GraphicsContainer three;
    CATPMIG_MakeTextBlock(Paragraphs({"a", "", "c"}, CATPMISchema_Alignment::Left), style, three);
    // The middle paragraph draws no text but still takes up its line. With a height of 2.0 the
    // step is 2.0 + 0.8 = 2.8, so the first and last lines lie 5.6 apart.
    ASSERT_EQ(three.Texts().size(), 2u);
    const double step = 2.0 + 0.4 * 2.0;
    EXPECT_NEAR(three.Texts()[0].myOrigin.Y() - three.Texts()[1].myOrigin.Y(), 2.0 * step, 1e-12);

    CATPMISchema_TextRuns framed = Paragraphs({"F"}, CATPMISchema_Alignment::Left);
    framed.front().myFramed = true;
    BasePMIG_GraphicsContainer box;
    CATPMIG_MakeTextBlock(framed, style, box);
    ASSERT_EQ(box.Polylines().size(), 1u);
    // The frame leaves a tenth of the text height above and below: 2.0 + 2 · 0.2 = 2.4.
    EXPECT_NEAR(box.ComputeBox().Height(), 2.0 + 2.0 * 0.1 * 2.0, 1e-12);
}

TEST(CATPMIG_LeaderGen, TextLeaderUnderlinesTheWholeText)
{
    CATPMIG_PMITableData data;
    data.myTextUnderlineOffset = 0.5;
    const CATPMIG_DrawStyle style{&data, 2.0, 1.0};
    const ModelData_Box2d box({0.0, 0.0}, {10.0, 2.0});
    CATPMISchema_Leader leader;
    leader.myTargetPoint = {20.0, -5.0};
    leader.myAttachCode = 2; // right
    BasePMIG_GraphicsContainer container;
    // The last two arguments are the gaps on the left and right. The leader leaves on the right,
    // so its knee runs from the end of the underline at 10 to 10 + 3 = 13.
    CATPMIG_LeaderGen::ForText(box, style, leader, 0.0, 3.0).Generate(container);
    ASSERT_EQ(container.Polylines().size(), 3u); // underline, knee, line
    const auto& underline = container.Polylines()[0].myPoints;
    EXPECT_EQ(underline[0].X(), 0.0);
    EXPECT_EQ(underline[1].X(), 10.0);
    EXPECT_EQ(underline[0].Y(), -1.5);
    const auto& knee = container.Polylines()[1].myPoints;
    EXPECT_EQ(knee[1].X(), 13.0);
    const auto& line = container.Polylines()[2].myPoints;
    // A leader's line starts at the target and ends at the text.
    EXPECT_EQ(line[0].X(), 20.0);

    // As far from both sides: the leader leaves on the left.
    leader.myAttachCode = 0;
    // x = 5 is the middle of the box from 0 to 10, and attach code 0 leaves the choice of side to
    // the leader.
    leader.myTargetPoint = {5.0, 10.0};
    BasePMIG_GraphicsContainer left;
    CATPMIG_LeaderGen::ForText(box, style, leader, 0.0, 0.0).Generate(left);
    EXPECT_EQ(left.Polylines().back().myPoints.back().X(), 0.0);

    BasePMIG_GraphicsContainer nothing;
    // A void box gives the leader nothing to start from, so not even a line to the target is
    // drawn.
    CATPMIG_LeaderGen::ForText(ModelData_Box2d(), style, leader, 0.0, 0.0).Generate(nothing);
    EXPECT_TRUE(nothing.IsEmpty());
}

TEST(CATPMIG_LeaderGen, ToleranceLeaderKeepsOutOfTheFrame)
{
    const CATPMIG_PMITableData data;
    const CATPMIG_DrawStyle style{&data, 1.0, 1.0};
    BasePMIG_FrameGen frame({{0.0, 0.0}, BasePMIG_Position::BottomLeft}, 1.0);
    frame.AppendFrameToRow(0, {1, {{"0.1", 0, false}}});
    BasePMIG_GraphicsContainer container;
    // The frame must be drawn first, as the box that the leader starts from is computed from the
    // container.
    frame.FinalizeFrame(container);
    const ModelData_Box2d box = container.ComputeBox();
    const std::vector<ModelData_Box2d> avoided = frame.ComputeRowBoxes();
    CATPMISchema_Leader leader;
    leader.myAttachCode = 3;             // bottom right of the row
    leader.myTargetPoint = {-10.0, 1.0}; // the line runs back through the frame
    // The frame's own lines are in the same container, so only the growth in their number tells
    // what the leader added.
    const std::size_t before = container.Polylines().size();
    CATPMIG_LeaderGen::ForTolerance(box, frame, avoided, style, leader, 0.0).Generate(container);
    // Only the piece from the target to the frame's left edge is drawn.
    ASSERT_EQ(container.Polylines().size(), before + 1);
    const auto& points = container.Polylines().back().myPoints;
    EXPECT_EQ(points[0].X(), -10.0);
    // The line starts at the target and is cut where it meets the frame, instead of going on to
    // the corner on the right.
    EXPECT_NEAR(points[1].X(), box.Left(), 1e-9);

    leader.myAttachCode = 20; // a row that the frame lacks: the box of the whole
    BasePMIG_GraphicsContainer other;
    // With no boxes to avoid, nothing is cut from the leader.
    CATPMIG_LeaderGen::ForTolerance(box, frame, {}, style, leader, 0.0).Generate(other);
    EXPECT_FALSE(other.IsEmpty());
}

CATPMISchema_TextRuns Runs(const std::string& text, double height = 2.0)
{
    return CATPMIG_MakeTextRuns(text, height);
}

struct AnnotationFixture
{
    AnnotationFixture() { view->myXDirection = {1.0, 0.0, 0.0}; }

    // The context refers to the fixture's table, so planes added by a conversion can be looked up
    // there afterwards. The fixture must outlive it.
    CATPMIG_ConverterContext Context() { return {{}, table, content}; }

    ModelData_PMITable table;
    CATBase_PMIData content;
    boost::intrusive_ptr<CATPMISchema_View> view = Base_MakeHandle<CATPMISchema_View>();
};

TEST(CATPMIG_ConvertTolerance, ValuesAfterTheFirstOpenRows)
{
    AnnotationFixture fixture;
    CATPMISchema_Tolerance tolerance;
    tolerance.myCharacteristicCodes = {10, 15};
    // The compartments come as one flat list. A value after the first opens a new row, so these
    // five make the rows "0.1 A B" and "0.05 A", and each row takes its own characteristic code.
    for (const char* text : {"0.1", "A", "B", "0.05", "A"})
        tolerance.myCompartments.push_back(Runs(text));
    auto context = fixture.Context();
    const ModelData_PMIData record = CATPMIG_ConvertTolerance(tolerance, *fixture.view, context);
    ASSERT_FALSE(record.IsEmpty());
    EXPECT_EQ(record.Type(), ModelData_PMIType::GeometricTolerance);
    const auto& texts = record.GraphicalElement()->myTexts;
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].myOrigin.Y(), texts[2].myOrigin.Y());
    EXPECT_GT(texts[2].myOrigin.Y(), texts[3].myOrigin.Y());
    EXPECT_EQ(texts[3].myOrigin.Y(), texts[4].myOrigin.Y());
    const auto& symbols = record.GraphicalElement()->mySymbols;
    ASSERT_EQ(symbols.size(), 2u);
    // Characteristic 10 becomes symbol 32, the code that the tag POSITION has as well.
    EXPECT_EQ(symbols[0].myCode, 32);
    EXPECT_EQ(symbols[1].myCode, 0); // A characteristic outside the table.

    tolerance.myCompartments.clear();
    // Characteristics alone draw nothing: a tolerance without compartments gives an empty record.
    EXPECT_TRUE(CATPMIG_ConvertTolerance(tolerance, *fixture.view, context).IsEmpty());
}

TEST(CATPMIG_ConvertText, HiddenTextDrawsOnlyItsLeaders)
{
    AnnotationFixture fixture;
    CATPMISchema_Text text;
    text.myText = Runs("note");
    text.myIsShown = false;
    auto leader = Base_MakeHandle<CATPMISchema_Leader>();
    leader->myTargetPoint = {-20.0, -20.0};
    // Symbol 0 draws no arrowhead, so the polylines found below can only be the lines of the
    // leader.
    leader->myEndSymbol = 0;
    text.myLeaders.push_back(leader);
    auto context = fixture.Context();
    const ModelData_PMIData record = CATPMIG_ConvertText(text, *fixture.view, context);
    ASSERT_FALSE(record.IsEmpty());
    EXPECT_TRUE(record.GraphicalElement()->myTexts.empty());
    EXPECT_FALSE(record.GraphicalElement()->myPolylines.empty());
}

TEST(CATPMIG_ConvertText, LeaderKneesLieOnTheUnderline)
{
    AnnotationFixture fixture;
    auto context = fixture.Context();
    CATPMISchema_Text text;
    text.myText = Runs("note");
    text.myLeftGap = 2.0;
    text.myRightGap = 3.0;
    auto leader = Base_MakeHandle<CATPMISchema_Leader>();
    leader->myEndSymbol = 0;
    text.myLeaders.push_back(leader);
    // Attach code 1 is the left side and 2 the right, each with a target on that side. The left
    // gap of 2.0 leads the knee towards negative x, the right gap of 3.0 towards positive x.
    for (const auto& [attachCode, target, gap] :
         {std::tuple{1u, gp_XY(-20.0, -20.0), -2.0}, std::tuple{2u, gp_XY(40.0, 20.0), 3.0}}) {
        SCOPED_TRACE(attachCode);
        // The text holds the same leader by handle, so these changes reach it without adding the
        // leader again.
        leader->myAttachCode = attachCode;
        leader->myTargetPoint = target;
        const ModelData_PMIData record = CATPMIG_ConvertText(text, *fixture.view, context);
        const auto& polylines = record.GraphicalElement()->myPolylines;
        ASSERT_EQ(polylines.size(), 3u); // underline, knee, leader
        const auto& underline = polylines[0].myPoints;
        const auto& knee = polylines[1].myPoints;
        ASSERT_EQ(underline.size(), 2u);
        ASSERT_EQ(knee.size(), 2u);
        // The underline runs from left to right, so its first point is the left end.
        const gp_Pnt& end = attachCode == 1 ? underline[0] : underline[1];
        EXPECT_EQ(underline[0].Y(), underline[1].Y());
        EXPECT_TRUE(knee[0].IsEqual(end, 1e-12));
        EXPECT_TRUE(knee[1].IsEqual(end.Translated(gp_Vec(gap, 0.0, 0.0)), 1e-12));
        EXPECT_TRUE(polylines[2].myPoints.back().IsEqual(knee[1], 1e-12)); // The leader goes on from the knee.
    }
}

TEST(CATPMIG_ConvertText, TextFacingTheCameraTakesThePlaneOfTheLastCaptureThatShowsIt)
{
    AnnotationFixture fixture;
    auto text = Base_MakeHandle<CATPMISchema_Text>();
    text->myId = 7;
    text->myText = Runs("note");
    text->myFacesCamera = true;
    for (const double x : {5.0, 9.0}) {
        auto capture = Base_MakeHandle<CATPMISchema_Capture>();
        capture->myCameraLocation = {x, 0.0, 0.0};
        capture->myCameraUp = {0.0, 0.0, 1.0};
        capture->myLinkedEntities = {text};
        fixture.content.myCaptures.push_back(capture);
    }
    // Both captures would otherwise look along x and give the same plane. Now only the last one,
    // at (9, 0, 0), leads to the direction +X, and a conversion that used the first would fail the
    // check.
    fixture.content.myCaptures.front()->myCameraLocation = {0.0, -5.0, 0.0};
    auto context = fixture.Context();
    const ModelData_PMIData facing = CATPMIG_ConvertText(*text, *fixture.view, context);
    EXPECT_TRUE(facing.GraphicalElement()->Plane().Plane().Direction().IsEqual(gp::DX(), 1e-12));

    // The same text, still linked to both captures, now lies in the plane of its view, whose
    // normal is +Z.
    text->myFacesCamera = false;
    const ModelData_PMIData flat = CATPMIG_ConvertText(*text, *fixture.view, context);
    EXPECT_TRUE(flat.GraphicalElement()->Plane().Plane().Direction().IsEqual(gp::DZ(), 1e-12));
}

TEST(CATPMIG_MakeDatumFeatureLeader, FramesTheLabelInASquareOfTwiceItsHeight)
{
    AnnotationFixture fixture;
    // The scale of the view enlarges the label from 2.5 to 5, and the square's side is twice that,
    // 10.
    fixture.view->myScale = 2.0;
    CATPMISchema_DatumFeatureDrw datum;
    auto context = fixture.Context();
    BasePMIG_GraphicsContainer container;
    CATPMIG_MakeDatumFeatureLeader({2.5, {Runs("A", 2.5)}}, datum, *fixture.view, context, container);
    const ModelData_Box2d box = container.ComputeBox();
    EXPECT_NEAR(box.Width(), 10.0, 1e-12);
    EXPECT_NEAR(box.Height(), 10.0, 1e-12);
    ASSERT_EQ(container.Texts().size(), 1u);
    EXPECT_TRUE(box.Contains(container.Texts().front().myOrigin));
}

struct DimensionFixture
{
    DimensionFixture()
    {
        view->myXDirection = {1.0, 0.0, 0.0};
        dimension.myKind = 0;
        dimension.mySidePoint1 = {0.0, 0.0};
        dimension.mySidePoint2 = {40.0, 0.0};
        dimension.myBasePoint1 = {0.0, 10.0};
        dimension.myBasePoint2 = {40.0, 10.0};
        dimension.myValue = 40.0;
        dimension.myTextHeight = 3.5;
        // One decimal place, which is why 40 is written as "40.0".
        dimension.myPrecisionStep = 0.1;
    }

    ModelData_PMIData Convert()
    {
        CATPMIG_ConverterContext context{{}, table, content};
        return CATPMIG_ConvertDimension(dimension, *view, context);
    }

    //! The first text drawn, or the empty text.
    ModelData_PMIText Value()
    {
        // Converts again on each call and keeps the result, so record is filled only after Value
        // has run and shows the fields as they were then.
        record = Convert();
        return record.IsEmpty() || record.GraphicalElement()->myTexts.empty()
                   ? ModelData_PMIText()
                   : record.GraphicalElement()->myTexts.front();
    }

    ModelData_PMITable table;
    CATBase_PMIData content;
    boost::intrusive_ptr<CATPMISchema_View> view = Base_MakeHandle<CATPMISchema_View>();
    CATPMISchema_Dimension dimension;
    ModelData_PMIData record;
};

TEST(CATPMIG_ConvertDimension, PlacesTheValueOnTheLine)
{
    DimensionFixture fixture;
    const ModelData_PMIText value = fixture.Value();
    EXPECT_EQ(value.myText, "40.0");
    // The middle of the text lies at the middle of the line, 40 / 2 = 20.
    EXPECT_NEAR(value.myOrigin.X() + BasePMIG_TextHelper::SimpleTextLength("40.0", 3.5) / 2.0, 20.0, 1e-9);
    EXPECT_EQ(fixture.record.Type(), ModelData_PMIType::Dimension);
    EXPECT_EQ(fixture.table.Planes().size(), 1u);

    fixture.dimension.myTextShift = {5.0, 0.0};
    const double shifted = fixture.Value().myOrigin.X();
    fixture.dimension.myKind = 2; // stores its shift the other way
    // The same shift of 5 moves the two kinds in opposite directions, so their texts lie 2 · 5 =
    // 10 apart.
    EXPECT_NEAR(fixture.Value().myOrigin.X() - shifted, 10.0, 1e-9);
}

TEST(CATPMIG_ConvertDimension, DrawsWhatItsKindAndVariantAskFor)
{
    DimensionFixture lineless;
    // Variant 2 leaves out the dimension line and its value and keeps the two extension lines.
    lineless.dimension.myLineVariant = 2;
    const ModelData_PMIData extensionsOnly = lineless.Convert();
    EXPECT_EQ(extensionsOnly.GraphicalElement()->myPolylines.size(), 2u);
    EXPECT_TRUE(extensionsOnly.GraphicalElement()->myTexts.empty());

    DimensionFixture unknown;
    unknown.dimension.myKind = 3;
    EXPECT_TRUE(unknown.Convert().IsEmpty());

    DimensionFixture parallel;
    // Kind 4 is an angle. The fixture's two sides, at x = 0 and x = 40, are parallel and never
    // meet, so there is no value to place.
    parallel.dimension.myKind = 4;
    EXPECT_TRUE(parallel.Convert().GraphicalElement()->myTexts.empty());

    DimensionFixture angle;
    angle.dimension.myKind = 4;
    // Moves both sides to start at the origin, one along x and one along y, which makes a right
    // angle. The value is in radians, and unit 6 writes it in degrees.
    angle.dimension.mySidePoint2 = {0.0, 0.0};
    angle.dimension.myBasePoint2 = {0.0, 10.0};
    angle.dimension.myBasePoint1 = {10.0, 0.0};
    angle.dimension.mySidePoint1 = {0.0, 0.0};
    angle.dimension.myValue = std::numbers::pi / 2.0;
    angle.dimension.myValueUnit = 6;
    EXPECT_EQ(angle.Value().myText, "90.0\u00B0");

    DimensionFixture inch;
    // Lengths are stored in millimetres and unit 11 writes inches: 25.4 becomes 1.0 and 2.54
    // becomes 0.1. Tolerances of equal size and opposite sign share one text with a plus-minus
    // sign.
    inch.dimension.myValueUnit = 11;
    inch.dimension.myValue = 25.4;
    inch.dimension.myToleranceMode = 1;
    inch.dimension.myUpperTolerance = 2.54;
    inch.dimension.myLowerTolerance = -2.54;
    inch.Value();
    std::vector<std::string> texts;
    for (const ModelData_PMIText& text : inch.record.GraphicalElement()->myTexts)
        texts.push_back(text.myText);
    EXPECT_THAT(texts, testing::ElementsAre("1.0", "\u00B10.1"));

    // The rows show the factor of each unit: 0.5 · 1000 = 500 for 15, 20 / 10 = 2 for 17, 3000 /
    // 1000 = 3 for 18 and 4e6 / 1e6 = 4 for 19, while 2 leaves the value as it is.
    const struct
    {
        int myUnit;
        double myValue;
        const char* myText;
    } lengths[] = {{15, 0.5, "500.0"}, {17, 20, "2.0"}, {18, 3000, "3.0"}, {19, 4e6, "4.0"}, {2, 5, "5.0"}};
    for (const auto& [unit, value, text] : lengths) {
        DimensionFixture length;
        length.dimension.myValueUnit = unit;
        length.dimension.myValue = value;
        EXPECT_EQ(length.Value().myText, text) << unit;
    }
}

} // namespace
} // namespace tovan::internal

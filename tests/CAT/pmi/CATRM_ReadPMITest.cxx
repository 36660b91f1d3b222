/*
 * Builds small object graphs in memory, reads them as PMI and checks the entities, views and
 * captures that come out, in places also the table the converter fills from them. An annotation is
 * put under a view with AddView, and Read hands the fixture's part and drawing objects to the
 * reader together. Links are pointers into the fixture, so a linked object has to be created
 * before the link to it, and the fixture has to outlive the call to Read. The last tests need no
 * fixture: they pass annotation RTF straight to its parser and check the runs it returns.
 */
#include "CATBase/CATBase_FailureOf.hxx"
#include "pmi/entities/CATPMISchema_Entities.hxx"
#include "pmi/graphics/CATPMIG_AnnotationConverter.hxx"
#include "pmi/reading/CATRM_AnnotationRtf.hxx"
#include "pmi/reading/CATRM_PMIReaders.hxx"
#include "pmi/reading/CATRM_ReadPMI.hxx"
#include "support/LogCapture.hxx"
#include "support/PMIFixture.hxx"

#include <Standard_ConstructionError.hxx>
#include <gmock/gmock.h>

namespace tovan::internal {
namespace {

using test::PMIFixture;

// A font table, which is no text, followed by one left-aligned paragraph. The parser divides the
// size by 1000, so 2500 is a height of 2.5.
constexpr std::string_view PlainText = "{{\\fonttbl{\\f1 Arial;}}{\\ql\\fs2500 AB\\par}}";

//! A view that lists \a annotations, as drawings and parts store it.
PMIFixture::Object& AddView(PMIFixture& fixture, std::uint32_t identifier,
                            const std::vector<const PMIFixture::Object*>& annotations)
{
    // Takes two identifiers, the view's own and the next one for the set between view and
    // annotations: view 20 also uses 21. Callers must leave that one free.
    PMIFixture::Object& set = fixture.AddDrawing(identifier + 1, "DrwDressUp");
    PMIFixture::Links(set, "DrwTextList", annotations);
    PMIFixture::Object& view = fixture.AddDrawing(identifier, "View");
    PMIFixture::Links(view, "DrwDressUp", {&set});
    return view;
}

PMIFixture::Object& AddLeader(PMIFixture& fixture, std::uint32_t identifier, double x, double y)
{
    // The coordinates are stored as two parallel lists. With one entry in each, the leader has a
    // single point, which the tests read back as its target point.
    PMIFixture::Object& leader = fixture.AddDrawing(identifier, "DrwLeader");
    PMIFixture::Value(leader, "XList", {std::vector<double>{x}});
    PMIFixture::Value(leader, "YList", {std::vector<double>{y}});
    PMIFixture::Value(leader, "SymbolType", {16});
    return leader;
}

CATBase_PMIData Read(const PMIFixture& fixture)
{
    CATBase_PMIData content;
    CATRM_ReadPMIViewsAndCaptures(fixture.myMain, fixture.myDrawing, content);
    return content;
}

// The capture does not link the drawing's text but its counterpart among the part objects. The
// reader has to follow the pair, so the entity found in the capture carries the text's identifier
// 10 and not the counterpart's 100.
TEST(CATRM_ReadPMITest, CaptureShowsTheAnnotationsItLinks)
{
    PMIFixture fixture;
    PMIFixture::Object& text = fixture.AddDrawing(10, "DrwText");
    PMIFixture::Value(text, "RTFString", {CATSchema_SharedString(PlainText)});
    AddView(fixture, 20, {&text});
    PMIFixture::Object& counterpart = fixture.AddMain(100, "CATTPSText", "f4a2d3943ddc11d3a929006094b99c4b.7");
    // The two offsets of the pair are summed into the plane offset: 2.5 - 1.0 = 1.5.
    PMIFixture::Pair(counterpart, text, {2.5, -1.0});
    PMIFixture::Object& capture = fixture.AddMain(101, "CATTPSCapture", "Capture.1");
    PMIFixture::Early(capture, "Shown").myFirstLinks = {CATSchema_SpecObjectLink{&counterpart}};
    // Twelve numbers: the location comes first (1, 2, 3) and the target last (7, 8, 9). The up
    // direction is the third triple, whose length of 2 shows that it is normalised to (0, 0, 1).
    PMIFixture::Early(capture, "Camera").myReals = {1, 2, 3, 0, 0, 0, 0, 0, 2, 7, 8, 9};

    const CATBase_PMIData content = Read(fixture);
    ASSERT_EQ(content.myCaptures.size(), 1u);
    const CATPMISchema_Capture& read = *content.myCaptures.front();
    EXPECT_EQ(read.myName, "Capture.1");
    EXPECT_EQ(read.myCameraLocation.X(), 1.0);
    EXPECT_EQ(read.myCameraTarget.Z(), 9.0);
    EXPECT_EQ(read.myCameraUp.Z(), 1.0); // normalised
    ASSERT_EQ(read.myLinkedEntities.size(), 1u);
    EXPECT_EQ(read.myLinkedEntities.front()->myId, 10u);
    const auto& readText = dynamic_cast<const CATPMISchema_Text&>(*read.myLinkedEntities.front());
    EXPECT_DOUBLE_EQ(readText.myPlaneOffset, 1.5);

    ModelData_PMITable table;
    CATPMIG_FillPMITable(content, table);
    ASSERT_EQ(table.Records().size(), 1u);
    // The record is named after its kind and the number behind the dot in the counterpart's name,
    // here 7.
    EXPECT_EQ(table.Records().front().Name().ToUTF8(), "Text.7");
    ASSERT_EQ(table.Views().size(), 1u);
    ASSERT_EQ(table.Views().front().GraphicalElements().size(), 1u);
    // The view refers to the very element of the record, so the annotation is not drawn a second
    // time for the view.
    EXPECT_EQ(table.Views().front().GraphicalElements().front(), table.Records().front().GraphicalElement());
}

TEST(CATRM_ReadPMITest, CaptureWithoutCameraKeepsTheDefaultOne)
{
    PMIFixture fixture;
    AddView(fixture, 20, {});
    // Eleven numbers are one short of a camera. None of them is used: the location stays at 0
    // instead of taking a 5, and the up direction stays at Z.
    PMIFixture::Early(fixture.AddMain(101, "CATTPSCapture"), "Camera").myReals.assign(11, 5.0);
    const CATBase_PMIData content = Read(fixture);
    ASSERT_EQ(content.myCaptures.size(), 1u);
    EXPECT_EQ(content.myCaptures.front()->myCameraLocation.X(), 0.0);
    EXPECT_EQ(content.myCaptures.front()->myCameraUp.Z(), 1.0);
    EXPECT_TRUE(content.myCaptures.front()->myLinkedEntities.empty());
}

// Each label is reached over two links, from the target to a sub-text and from there to a string
// literal. The order of the sub-text list decides which label stands above.
TEST(CATRM_ReadPMITest, DatumTargetIsReadAndDrawn)
{
    PMIFixture fixture;
    const PMIFixture::Object& above = fixture.AddStringLiteral(30, "A1");
    const PMIFixture::Object& below = fixture.AddStringLiteral(31, "8");
    PMIFixture::Object& upper = fixture.AddDrawing(32, "DrwSubText");
    PMIFixture::Links(upper, "TextString", {&above});
    PMIFixture::Object& lower = fixture.AddDrawing(33, "DrwSubText");
    PMIFixture::Links(lower, "TextString", {&below});
    PMIFixture::Object& style = fixture.AddDrawing(34, "TextStyle");
    // This height becomes the label height, and the size of the drawn circle follows from it.
    PMIFixture::Value(style, "CharHeight", {2.0});
    const PMIFixture::Object& leader = AddLeader(fixture, 35, 20.0, 0.0);
    PMIFixture::Object& target = fixture.AddDrawing(10, "DrwDatumTarget");
    PMIFixture::Links(target, "SubtextList", {&upper, &lower});
    PMIFixture::Links(target, "TextStyle", {&style});
    PMIFixture::Links(target, "LeaderList", {&leader});
    PMIFixture::Value(target, "AnchorPos", {5});
    AddView(fixture, 20, {&target});

    const CATBase_PMIData content = Read(fixture);
    const auto& read = dynamic_cast<const CATPMISchema_DatumTargetDrw&>(*content.myEntities.at(10));
    EXPECT_EQ(read.myLabels, (std::vector<std::string>{"A1", "8"}));
    EXPECT_EQ(read.myLabelHeight, 2.0);
    EXPECT_EQ(read.myAnchorCode, 5u);
    ASSERT_EQ(read.myLeaders.size(), 1u);
    EXPECT_EQ(read.myLeaders.front()->myTargetPoint.X(), 20.0);

    ModelData_PMITable table;
    CATPMIG_FillPMITable(content, table);
    ASSERT_EQ(table.Records().size(), 1u);
    const ModelData_PMIData& record = table.Records().front();
    EXPECT_EQ(record.Type(), ModelData_PMIType::Datum);
    ASSERT_EQ(record.GraphicalElement()->myTexts.size(), 2u);
    // The circle of radius 1.75 h about the anchor's centre: its labels lie r/2 above and below.
    const ModelData_PMIText& upperText = record.GraphicalElement()->myTexts[0];
    const ModelData_PMIText& lowerText = record.GraphicalElement()->myTexts[1];
    EXPECT_EQ(upperText.myText, "A1");
    // Half a radius to either side makes one radius between the labels: 1.75 * 2.0 = 3.5.
    EXPECT_NEAR(upperText.myOrigin.Y() - lowerText.myOrigin.Y(), 1.75 * 2.0, 1e-9);
}

TEST(CATRM_ReadPMITest, RoughnessIsReadButDrawsNothing)
{
    PMIFixture fixture;
    PMIFixture::Object& roughness = fixture.AddDrawing(10, "DftRough");
    PMIFixture::Value(roughness, "AnnPositionX", {4.0});
    PMIFixture::Value(roughness, "DisplayModeTextBox", {4});
    AddView(fixture, 20, {&roughness});
    const CATBase_PMIData content = Read(fixture);
    const auto& read = dynamic_cast<const CATPMISchema_Roughness&>(*content.myEntities.at(10));
    EXPECT_EQ(read.myPosition.X(), 4.0);
    EXPECT_FALSE(read.myIsShown);
    ModelData_PMITable table;
    CATPMIG_FillPMITable(content, table);
    // Not even an empty record is added, although the entity itself was read with its position.
    EXPECT_TRUE(table.Records().empty());
}

// The view reaches itself through its set. The link back is not followed, but its slot remains, so
// whoever walks the linked entities has to test a handle before using it.
TEST(CATRM_ReadPMITest, ViewThatListsItselfHoldsAnEmptyHandle)
{
    PMIFixture fixture;
    PMIFixture::Object& set = fixture.AddDrawing(21, "DrwDressUp");
    PMIFixture::Object& view = fixture.AddDrawing(20, "View");
    PMIFixture::Links(set, "DrwTextList", {&view});
    PMIFixture::Links(view, "DrwDressUp", {&set});
    const CATBase_PMIData content = Read(fixture);
    ASSERT_EQ(content.myViews.size(), 1u);
    ASSERT_EQ(content.myViews.front()->myLinkedEntities.size(), 1u);
    EXPECT_FALSE(content.myViews.front()->myLinkedEntities.front());
}

// Three things share the fixture: views nested without a cycle (30 lists 20 and the text 10), two
// views that list each other (40 and 50), and a capture that shows view 30 through its
// counterpart.
TEST(CATRM_ReadPMITest, ViewsAndCapturesListOneAnotherUnlessTheyFormACycle)
{
    const test::LogCapture log;
    PMIFixture fixture;
    const PMIFixture::Object& text = fixture.AddDrawing(10, "DrwText");
    const PMIFixture::Object& inner = AddView(fixture, 20, {&text});
    const PMIFixture::Object& outer = AddView(fixture, 30, {&inner, &text});
    PMIFixture::Object& firstSet = fixture.AddDrawing(41, "DrwDressUp");
    PMIFixture::Object& first = fixture.AddDrawing(40, "View");
    PMIFixture::Links(first, "DrwDressUp", {&firstSet});
    // Closes the cycle. The set 41 was linked to view 40 while still empty, because view 50 can
    // only be built once view 40 exists.
    PMIFixture::Links(firstSet, "DrwTextList", {&AddView(fixture, 50, {&first})});
    PMIFixture::Object& counterpart = fixture.AddMain(100, "CATTPSView");
    PMIFixture::Pair(counterpart, outer);
    PMIFixture::Early(fixture.AddMain(101, "CATTPSCapture"), "Shown").myFirstLinks = {
        CATSchema_SpecObjectLink{&counterpart}};

    const CATBase_PMIData content = Read(fixture);
    const auto listOf = [&](std::uint32_t identifier) {
        std::vector<std::uint32_t> listed;
        for (const CATPMISchema_Handle& entity :
             CATRM_FindPMIEntity<CATPMISchema_View>(content, identifier)->myLinkedEntities)
            listed.push_back(entity ? entity->myId : 0);
        return listed;
    };
    EXPECT_EQ(listOf(30), (std::vector<std::uint32_t>{20, 10}));
    // Of the two links in the cycle, one survives: 40, which was added first, still lists 50, and
    // 50 loses its link back.
    EXPECT_EQ(listOf(40), std::vector<std::uint32_t>{50});
    EXPECT_EQ(listOf(50), std::vector<std::uint32_t>{0}); // The link that closes the cycle.
    ASSERT_EQ(content.myCaptures.size(), 1u);
    ASSERT_EQ(content.myCaptures.front()->myLinkedEntities.size(), 1u);
    EXPECT_EQ(content.myCaptures.front()->myLinkedEntities.front()->myId, 30u);
    // One cut link gives one line and nothing else is logged. The check stands before the chain is
    // read, so that messages from that second reading cannot enter it.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("Left out 1 links of views or captures")));

    // A chain of views that list the next is cut where it would nest too deep for a walk through them.
    PMIFixture chain;
    const PMIFixture::Object* next = &chain.AddDrawing(1, "DrwText");
    // Steps by 2 because each view takes two identifiers. It runs from 1000 down to 12, which
    // makes 495 views, the innermost first, and stays clear of the text's identifier 1.
    for (std::uint32_t identifier = 1000; identifier > 10; identifier -= 2)
        next = &AddView(chain, identifier, {next});
    std::size_t cuts = 0;
    // The loop binds to a member of the returned object, which keeps that object alive until the
    // loop ends. Going through a function that returns a reference would not do so before C++23.
    for (const auto& view : Read(chain).myViews)
        cuts += static_cast<std::size_t>(std::ranges::count(view->myLinkedEntities, nullptr));
    // Seven cuts split the 495 views into eight pieces, about 62 views each on average. The number
    // depends on the depth the reader allows and changes with it.
    EXPECT_EQ(cuts, 7u);
}

// What is known of one annotation comes from two objects. Position, anchor, gap and leaders are
// stored on the drawing object; name, plane offset and the flag for facing the camera come from
// its counterpart in the part.
TEST(CATRM_ReadPMITest, AnnotationLayersComeFromTheObjectAndItsCounterpart)
{
    PMIFixture fixture;
    const PMIFixture::Object& leader = AddLeader(fixture, 30, 3.0, 7.0);
    const PMIFixture::Object& other = fixture.AddDrawing(31, "DrwText");
    PMIFixture::Object& text = fixture.AddDrawing(10, "DrwText");
    PMIFixture::Value(text, "AnnPositionX", {1.5});
    // The two anchors are merged into the single code that is checked below: vertical 2 and
    // horizontal 1 give 4.
    PMIFixture::Value(text, "VertAnchor", {2});
    PMIFixture::Value(text, "HorzAnchor", {1});
    // Two fields packed into one integer, the upper one in the top byte. The shift binds tighter
    // than the bar, and 108 is below 128, so the value still fits a positive int.
    PMIFixture::Value(text, "TextGlobalParameter", {108 << 24 | 5});
    // The second number is the one that arrives as the right gap.
    PMIFixture::Value(text, "AnchorLeaderDelta", {std::vector<double>{3.0, 4.0}});
    PMIFixture::Links(text, "LeaderList", {&leader, &other, &leader});
    PMIFixture::Object& alone = fixture.AddDrawing(11, "DrwText");
    PMIFixture::Value(alone, "AnnPositionY", {2.0});
    // Here the position is stored as one number instead of two anchors: 23 is read as code 3.
    PMIFixture::Value(alone, "AnchorPos", {23});
    AddView(fixture, 20, {&text, &alone});
    PMIFixture::Object& counterpart = fixture.AddMain(100, "CATTPSText", "Note");
    PMIFixture::Pair(counterpart, text, {1.0, 2.0, 3.0});
    // Has to be a real bool. The integer 1 in the same place makes the whole annotation fail, as
    // the next test shows.
    counterpart.myNamedValues.push_back({CATSchema_SharedString("TPSDisplayParallelOnScreen"), {true}});

    const CATBase_PMIData content = Read(fixture);
    const auto& read = dynamic_cast<const CATPMISchema_Text&>(*content.myEntities.at(10));
    EXPECT_EQ(read.myName, "Note");
    EXPECT_EQ(read.myPlaneOffset, 0.0); // Three offsets are no pair.
    EXPECT_EQ(read.myPosition.X(), 1.5);
    EXPECT_EQ(read.myAnchorCode, 4u); // The vertical grid counts from the bottom.
    EXPECT_FALSE(read.myIsShown);
    EXPECT_TRUE(read.myFacesCamera);
    EXPECT_EQ(read.myRightGap, 4.0);
    ASSERT_EQ(read.myLeaders.size(), 2u); // The text is no leader; the leader named twice is held twice.
    // Both slots hold the same handle: the leader was read once and is shared, not copied.
    EXPECT_EQ(read.myLeaders[0], read.myLeaders[1]);
    EXPECT_EQ(read.myLeaders[0]->myTargetPoint.Y(), 7.0);
    EXPECT_EQ(read.myLeaders[0]->myAttachCode, 1u);

    // Without a counterpart an annotation still has its own position.
    const auto& lone = dynamic_cast<const CATPMISchema_Text&>(*content.myEntities.at(11));
    EXPECT_TRUE(lone.myName.empty());
    EXPECT_EQ(lone.myPosition.Y(), 2.0);
    EXPECT_EQ(lone.myAnchorCode, 3u);
}

// Two annotations each carry one value of the wrong type, 10 in a linked literal and 11 in its
// counterpart. Each is lost as a whole, while 12, listed in the same view, is read as usual.
TEST(CATRM_ReadPMITest, ValuesOfAnotherTypeCostTheirAnnotation)
{
    const test::LogCapture log;
    PMIFixture fixture;
    PMIFixture::Object& literal = fixture.AddStringLiteral(30, "A");
    // The literal is created as a string and then overwritten with an integer, which leaves the
    // links to it intact. The cast to a reference throws if the fixture should ever return another
    // type.
    dynamic_cast<CATSchema_SpecLiteral&>(literal).myValue = CATSchema_SpecValue{5};
    PMIFixture::Object& label = fixture.AddDrawing(31, "DrwSubText");
    PMIFixture::Links(label, "TextString", {&literal});
    PMIFixture::Object& datum = fixture.AddDrawing(10, "DrwDatumFeature");
    PMIFixture::Links(datum, "SubtextList", {&label});
    const PMIFixture::Object& facing = fixture.AddDrawing(11, "DrwText");
    const PMIFixture::Object& kept = fixture.AddDrawing(12, "DrwText");
    AddView(fixture, 20, {&datum, &facing, &kept});
    PMIFixture::Object& counterpart = fixture.AddMain(100, "CATTPSText");
    PMIFixture::Pair(counterpart, facing);
    counterpart.myNamedValues.push_back({CATSchema_SharedString("TPSDisplayParallelOnScreen"), {1}});

    const CATBase_PMIData content = Read(fixture);
    // A failed annotation is missing from the map of entities, yet the view keeps an empty slot
    // for it. The third annotation therefore stays at index 2.
    EXPECT_FALSE(content.myEntities.contains(10));
    EXPECT_FALSE(content.myEntities.contains(11));
    ASSERT_EQ(content.myViews.size(), 1u);
    const auto& listed = content.myViews.front()->myLinkedEntities;
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_FALSE(listed[0] || listed[1]);
    EXPECT_EQ(listed[2]->myId, 12u);
    // One line for each lost annotation, in the order in which the view lists them, and none for
    // the one that was kept.
    EXPECT_THAT(
        log.Lines(),
        testing::ElementsAre("Failed to read the annotation 10 due to: The label of a datum is no string",
                             "Failed to read the annotation 11 due to: Whether a text faces the camera is no bool"));
}

TEST(CATRM_ReadPMITest, FailuresOfTheLibrariesCostOnlyTheirPieceOfWork)
{
    using Failure = std::optional<std::string>;
    // No value means that the work succeeded; otherwise the text of the failure is returned.
    EXPECT_EQ(CATBase_FailureOf([] {}), std::nullopt);
    EXPECT_EQ(CATBase_FailureOf([] { throw std::runtime_error("damaged"); }), Failure("damaged"));
    EXPECT_EQ(CATBase_FailureOf([] { throw std::bad_alloc(); }), Failure("std::bad_alloc"));
    // A failure of Open CASCADE is reported with its type name in front of the message, unlike the
    // runtime error above, which gives its message alone.
    EXPECT_EQ(CATBase_FailureOf([] { throw Standard_ConstructionError("gp_Dir() - input vector has zero norm"); }),
              Failure("Standard_ConstructionError: gp_Dir() - input vector has zero norm"));
    // Something thrown that belongs to neither family is not turned into text but passes through
    // to the caller.
    EXPECT_THROW(CATBase_FailureOf([] { throw 1; }), int);
}

// A dimension is spread over several objects: it links a definition, whose DimInst group links the
// geometry and the value text. Each group is a set of plain lists in which the position alone
// gives a number its meaning.
TEST(CATRM_ReadPMITest, DimensionGroupsAndTolerancesAreRead)
{
    PMIFixture fixture;
    PMIFixture::Object& geometry = fixture.AddDrawing(40, "CATDrwDimLinesEarly");
    // Index 2 is the X of the second side point, index 9 the Y of the second base point and index
    // 12 the value of the dimension. The distinct numbers reveal a shift by one place.
    PMIFixture::Early(geometry, "DimMath").myReals = {0, 1, 2, 3, 0, 0, 6, 7, 8, 9, 0, 0, 12.5};
    auto& line = PMIFixture::Early(geometry, "DimLine");
    // The fourth number is the arrow mode, 2.
    line.mySecondIntegers = {1, 0, 0, 2};
    line.myFirstIntegers = {3, 0, 4, 0, 0, 0, 0, 0, 0};
    PMIFixture::Object& value = fixture.AddDrawing(41, "CATDrwDimValueEarly");
    auto& texts = PMIFixture::Early(value, "DimValCompMain");
    // The text height is the second number, 2.5, not the first.
    texts.myReals = {0.01, 2.5};
    texts.myStrings = {CATSchema_SharedString("a"),     CATSchema_SharedString("before"),
                       CATSchema_SharedString("after"), CATSchema_SharedString("b"),
                       CATSchema_SharedString("c"),     CATSchema_SharedString("<DIAMETER>")};
    auto& tolerance = PMIFixture::Early(value, "DimTolMain");
    // Lower limit first, with its sign. The mode of the tolerance is the third integer of the same
    // group.
    tolerance.myReals = {-0.1, 0.2};
    tolerance.mySecondIntegers = {0, 0, 1};
    PMIFixture::Object& definition = fixture.AddDrawing(42, "CATDrwDimensionEarly");
    auto& components = PMIFixture::Early(definition, "DimInst");
    components.myFirstIntegers = {5};
    components.mySecondLinks = {CATSchema_SpecObjectLink{&geometry}, CATSchema_SpecObjectLink{&value}};
    components.mySecondIntegers = {0, 1};
    PMIFixture::Early(definition, "DimStyle").mySecondIntegers = {0, 0, 1, 3};
    PMIFixture::Object& dimension = fixture.AddDrawing(10, "DrwDimension");
    PMIFixture::Links(dimension, "DimensionEarly", {&definition});
    AddView(fixture, 20, {&dimension});

    const CATBase_PMIData content = Read(fixture);
    const auto& read = dynamic_cast<const CATPMISchema_Dimension&>(*content.myEntities.at(10));
    EXPECT_EQ(read.myKind, 5);
    EXPECT_EQ(read.mySidePoint2.X(), 2.0);
    EXPECT_EQ(read.myBasePoint2.Y(), 9.0);
    EXPECT_EQ(read.myValue, 12.5);
    EXPECT_EQ(read.myLineVariant, 1);
    EXPECT_EQ(read.myArrowMode, 2);
    EXPECT_EQ(read.myArrowCode1, 0); // Nine first integers are too few.
    EXPECT_EQ(read.myTextHeight, 2.5);
    EXPECT_TRUE(read.myTextBefore.IsNull()); // Six strings are too few.
    EXPECT_EQ(read.myLowerTolerance, -0.1);
    EXPECT_EQ(read.myToleranceMode, 1);
    EXPECT_EQ(read.myValuePlacement, 3);
    EXPECT_EQ(read.myDirectionSelector, 1);
    EXPECT_FALSE(read.myArrowsOnBothEnds);
    EXPECT_EQ(read.mySideGap1, 2.0); // No extension group.
}

TEST(CATRM_ReadPMITest, ToleranceAndViewAreRead)
{
    PMIFixture fixture;
    PMIFixture::Object& tolerance = fixture.AddDrawing(10, "DftGDT");
    // The codes are kept as stored. There are three of them but only two strings below, so neither
    // list may be indexed by the size of the other.
    PMIFixture::Value(tolerance, "ToleranceType", {std::vector<int>{10, 2, 3}});
    PMIFixture::Value(tolerance, "StringList",
                      {std::vector<CATSchema_SharedString>{CATSchema_SharedString("{{\\ql 0.1}}"),
                                                           CATSchema_SharedString("{{\\ql A}}")}});
    PMIFixture::Value(tolerance, "UpperText", {CATSchema_SharedString("{{\\ql ALL AROUND}}")});
    PMIFixture::Object& axis = fixture.AddDrawing(30, "SketchSupport");
    // Nine numbers: X direction, Y direction, origin. Neither direction has unit length, so X (2,
    // 0, 0) has to come out as (1, 0, 0), and the normal, the cross product (0, 0, 6), as (0, 0,
    // 1).
    PMIFixture::Value(axis, "DataBloc", {std::vector<double>{2, 0, 0, 0, 3, 0, 5, 6, 7}});
    PMIFixture::Object& view = AddView(fixture, 20, {&tolerance});
    PMIFixture::Links(view, "AbsoluteAxis", {&axis});
    PMIFixture::Object& counterpart = fixture.AddMain(100, "CATTPSView");
    PMIFixture::Pair(counterpart, view);
    // The scale is stored on the counterpart, while the axis comes from the drawing's view.
    PMIFixture::Early(counterpart, "DisplayRatioBloc").myReals = {2.0};
    fixture.AddDrawing(50, "DrwStandard");
    // Fills the object added just before, so nothing may be added in between. Its name becomes the
    // key under which the type definitions are looked up.
    PMIFixture::Value(*fixture.myDrawing.back(), "StandardName", {CATSchema_SharedString("ISO_3D")});

    const CATBase_PMIData content = Read(fixture);
    EXPECT_EQ(content.myTypeDefinitionKey, "ISO_3D");
    ASSERT_EQ(content.myViews.size(), 1u);
    const CATPMISchema_View& readView = *content.myViews.front();
    EXPECT_EQ(readView.myScale, 2.0);
    EXPECT_EQ(readView.myOrigin.Z(), 7.0);
    EXPECT_EQ(readView.myXDirection.X(), 1.0);
    EXPECT_EQ(readView.myNormal.Z(), 1.0);
    const auto& read = dynamic_cast<const CATPMISchema_Tolerance&>(*readView.myLinkedEntities.front());
    EXPECT_EQ(read.myCharacteristicCodes, (std::vector<int>{10, 2, 3}));
    ASSERT_EQ(read.myCompartments.size(), 2u);
    EXPECT_EQ(read.myCompartments[1].front().myText, "A");
    EXPECT_EQ(read.myTextAbove.front().myText, "ALL AROUND");
}

TEST(CATRM_AnnotationRtfTest, ReadsRunsAtAnyDepth)
{
    // The font and colour tables and the group marked with an asterisk give no runs, while the
    // result of the field is found although its paragraph lies deeper than the others. The blank
    // after a control word ends the word and is not part of the text, hence "a" and not " a".
    const CATPMISchema_TextRuns runs = CATRM_ParseAnnotationRtf(
        "{{\\fonttbl{\\f1 A;}}{\\colortbl\\red0;}{\\qc\\fs3500\\expnd-2 a\\\\b\\{c\\par}"
        "{\\field{\\*\\dsindex1}{\\fldrslt {\\ql\\fs2500 linked \\u233 x}}}{\\qr\\fsabc\\symb <DIAMETER>}}");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].myText, "a\\b{c");
    // Sizes are in thousandths: 3500 gives 3.5.
    EXPECT_EQ(runs[0].myFontHeight, 3.5);
    EXPECT_EQ(runs[0].myExpansion, -2.0);
    EXPECT_EQ(runs[0].myAlignment, CATPMISchema_Alignment::Centred);
    EXPECT_TRUE(runs[0].myParagraphEnd);
    EXPECT_EQ(runs[1].myText, "linked \u00e9"); // The x stands in for the é where a reader does not know it.
    EXPECT_EQ(runs[1].myAlignment, CATPMISchema_Alignment::Left);
    EXPECT_EQ(runs[2].mySymbol, "DIAMETER");
    EXPECT_EQ(runs[2].myFontHeight, 0.0); // An argument that is no number is ignored.
}

TEST(CATRM_AnnotationRtfTest, EscapesAndGroupsInsideAParagraphGiveItsText)
{
    // A negative unit has 65536 added: -3971 becomes 61565, which is F07D in hexadecimal. The
    // surrogate pair works the same way: -10179 and -8434 become D83D and DF0E, which together are
    // 1F70E. Bytes are read as Windows-1252, where 80 is the euro sign and 8D is unassigned. A
    // blank after an escaped byte is text, unlike one after a control word.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\\u233?t\\u233?", "\u00e9t\u00e9"},
        {"\\u-3971?", "\uf07d"},            // signed, as RTF writes units over 32767
        {"\\u8364\\'80 net", "\u20ac net"}, // the fallback may be an escaped byte
        {"\\'e9t\\'e9 \\'80", "\u00e9t\u00e9 \u20ac"},
        {"\\'8d\\'zz", "'zz"},                   // a byte that stands for nothing, and no hexadecimal
        {"a\\u99999 b", "ab"},                   // out of range: an unknown word
        {"\\u-10179?\\u-8434?", "\U0001f70e"},   // one character, as the two halves of a surrogate pair
        {"\\u-10179?\\u233?x", "\ufffd\u00e9x"}, // half a pair
    };
    for (const auto& [rtf, text] : cases) {
        const CATPMISchema_TextRuns runs = CATRM_ParseAnnotationRtf("{{\\ql " + std::string(rtf) + "}}");
        // However many escapes it contains, a paragraph of one format has to stay a single run.
        ASSERT_EQ(runs.size(), 1u) << rtf;
        EXPECT_EQ(runs[0].myText, text) << rtf;
    }
}

TEST(CATRM_AnnotationRtfTest, ParagraphsComeOutInTheOrderOfTheirText)
{
    using enum CATPMISchema_Alignment;
    using Run =
        std::tuple<std::string, std::string, CATPMISchema_Alignment, bool>; // text, symbol, alignment, paragraph end
    // A group inside a paragraph splits it: "A " has to be given out before the group's "B", and "
    // C" returns to the outer alignment. An outer paragraph without text of its own gives no run.
    // Raw line breaks in the source are dropped, a paragraph end starts a new run, and the symbol
    // mode carries over into inner groups.
    const std::pair<std::string_view, std::vector<Run>> cases[] = {
        {"{{\\ql A {\\qr B} C}}", {{"A ", "", Left, false}, {"B", "", Right, false}, {" C", "", Left, false}}},
        {"{{\\ql {\\qr B}}}", {{"B", "", Right, false}}},
        {"{{\\qc ABC\\par\r\n}{\\ql D\\par\rE}}",
         {{"ABC", "", Centred, true}, {"D", "", Left, true}, {"E", "", Left, false}}},
        {"{{\\ql\\symb {\\f2 <DIAMETER>}}}", {{"", "DIAMETER", Left, false}}},
    };
    for (const auto& [rtf, expected] : cases) {
        std::vector<Run> runs;
        for (const CATPMISchema_TextRun& run : CATRM_ParseAnnotationRtf(rtf))
            runs.emplace_back(run.myText, run.mySymbol, run.myAlignment, run.myParagraphEnd);
        EXPECT_EQ(runs, expected) << rtf;
    }
}

TEST(CATRM_AnnotationRtfTest, SymbolIsTheLastWordBetweenAngleBrackets)
{
    // A word counts only if it runs unbroken from one bracket to the other. In "x<A><B_2>y" the
    // later word wins; in "<AB> x>" the last bracket closes no word, so the search goes on back to
    // AB; "<a b>" has a blank and gives nothing.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"<DIAMETER>", "DIAMETER"}, {"x<A><B_2>y", "B_2"}, {"<AB> x>", "AB"}, {"<a b>", ""}, {"<>", ""}, {">", ""},
    };
    for (const auto& [piece, symbol] : cases) {
        const CATPMISchema_TextRuns runs = CATRM_ParseAnnotationRtf("{{\\ql\\symb " + std::string(piece) + "}}");
        // A piece without a valid word still gives its run, with an empty symbol.
        ASSERT_EQ(runs.size(), 1u) << piece;
        EXPECT_EQ(runs.front().mySymbol, symbol) << piece;
        EXPECT_TRUE(runs.front().myText.empty()) << piece; // The piece after the word is its argument.
    }
}

TEST(CATRM_AnnotationRtfTest, CutShortOrMalformedTextsGiveWhatTheyHold)
{
    // Text outside a paragraph gives nothing, and surplus closing braces do no harm. A paragraph
    // that is cut off is given out as far as it goes: "{{\ql abc" gives one run, and in "{{\ql
    // a}{\qr" even the second paragraph, which has no text yet, counts as one.
    const std::vector<std::pair<std::string_view, std::size_t>> cases = {
        {"", 0}, {"plain", 0}, {"{\\rtf1{\\ql a}}", 1}, {"{{\\ql abc", 1}, {"{{\\ql a}{\\qr", 2}, {"}}}{", 0},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(CATRM_ParseAnnotationRtf(text).size(), count) << text;
    // A parser that called itself once for each brace would exhaust the stack here. The paragraph
    // at the bottom does hold text, so the empty result shows that it was never reached.
    const std::string deep = std::string(100000, '{') + "\\ql a}";
    EXPECT_TRUE(CATRM_ParseAnnotationRtf(deep).empty()); // Deep groups are passed over, not followed.
}

} // namespace
} // namespace tovan::internal

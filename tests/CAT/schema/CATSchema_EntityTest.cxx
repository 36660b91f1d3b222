/*
 * Builds small graphs of schema entities by hand, through `myReferences`, and checks what the
 * entities answer about them. The linked entities are locals of each test, so the graphs need no
 * reader and no owner. Recorder serves the two walk tests: `Accept` drives it and its list of
 * calls is the result. The other tests query links, parameter ranges, sampled maps and the entity
 * table directly.
 */
#include "CATBase/CATBase_EntityVisitor.hxx"
#include "schema/CATSchema_Entities.hxx"
#include "schema/CATSchema_EntityTable.hxx"
#include "support/SmallStack.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;
using testing::ElementsAre;

class Recorder : public CATBase_VoidEntityVisitor<true>
{
public:
    using CATBase_VoidEntityVisitor<true>::Visit;
    using CATBase_VoidEntityVisitor<true>::Leave;

    bool Visit(const CATSchema_Shell&) override { return Record("shell"); }
    // The result of `Visit` decides whether the walk goes on to the links. `Record` returns true,
    // so the negation stops the walk at faces, and "loop" must not appear in the list.
    bool Visit(const CATSchema_Face&) override { return !Record("face"); }
    bool Visit(const CATSchema_Loop&) override { return Record("loop"); }
    void Leave(const CATSchema_Shell&) override { Record("/shell"); }
    void Leave(const CATSchema_Face&) override { Record("/face"); }

    std::vector<std::string> myCalls;

private:
    bool Record(const char* call)
    {
        myCalls.emplace_back(call);
        return true;
    }
};

TEST(Entity, WalkStopsWhereTheVisitorSaysAndGoesBelowASharedEntityOnce)
{
    CATSchema_Loop loop;
    CATSchema_Face face;
    CATSchema_Shell shell;
    CATSchema_Volume volume;
    face.myReferences = {&loop};
    shell.myReferences = {&face};
    // The same shell is linked twice. Both links report "shell" and "/shell", but the face below
    // it is reported only for the first. "/face" shows that `Leave` is called even where `Visit`
    // has refused to go deeper.
    volume.myReferences = {&shell, &shell};

    Recorder recorder;
    volume.Accept(recorder);
    EXPECT_THAT(recorder.myCalls, ElementsAre("shell", "face", "/face", "/shell", "shell", "/shell"));
}

// The read refuses longer chains, so that the walk may recurse.
TEST(Entity, AWalkAlongTheLongestChainOfLinksFitsASmallStack)
{
    // The vector gets its full size at once, because growing it later would move the shells and
    // break the pointers between them.
    std::vector<CATSchema_Shell> chain(CATSchema_Entity::MaxDepth);
    for (std::size_t i = 1; i < chain.size(); ++i)
        chain[i].myReferences = {&chain[i - 1]};
    Recorder recorder;
    RunOnStackOf(WindowsThreadStack, [&] { chain.back().Accept(recorder); });
    // Each shell gives one call on the way down and one on the way back.
    EXPECT_EQ(recorder.myCalls.size(), 2 * chain.size());
}

TEST(Entity, LinksAreFoundByKindOrFamily)
{
    CATSchema_Edge edge;
    CATSchema_PLine line;
    CATSchema_PSpline spline;
    CATSchema_Plane plane;
    CATSchema_Loop loop;
    loop.myReferences = {&edge, &line, &edge, &spline, &plane};

    EXPECT_THAT(loop.CollectLinked<CATSchema_PCurve>(), ElementsAre(&line, &spline));
    EXPECT_EQ(loop.FindFirstLinked<CATSchema_Surface>(), &plane);
    EXPECT_EQ(loop.FindFirstLinked<CATSchema_EdgeCurve>(), nullptr);
    // The position counts all links, edges included: 0 is the edge, 1 the line. The last one is 4,
    // so 5 yields null.
    EXPECT_EQ(loop.Link<CATSchema_Curve>(1), &line);
    EXPECT_EQ(loop.Link(5), nullptr);
}

TEST(Entity, SeveralLumpsAreAtLeastTwoAndNothingElse)
{
    CATSchema_Lump lump;
    CATSchema_Wire wire;
    CATSchema_Body body;
    const auto hasSeveral = [&](std::initializer_list<const CATSchema_Entity*> links) {
        body.myReferences = links;
        return CATSchema_HasSeveralLumps(body);
    };
    EXPECT_TRUE(hasSeveral({&lump, &lump}));
    EXPECT_FALSE(hasSeveral({&lump}));
    EXPECT_FALSE(hasSeveral({&lump, &lump, &wire}));
    // This stays set on the body, since `hasSeveral` replaces only the links. The same two lumps
    // that passed above now fail.
    body.myUnreadPlaces = {1};
    EXPECT_FALSE(hasSeveral({&lump, &lump})) << "a link to a record that is not read is not a lump";
}

TEST(Entity, PSplineRangeIsTheWholeOfItsKnots)
{
    CATSchema_PSpline spline;
    spline.myKnotVector = {5, 1, {1.0, 2.0, 5.0}, {6, 3, 6}};
    EXPECT_EQ(spline.ParameterValue(spline.FirstParameter()), 1.0);
    EXPECT_EQ(spline.ParameterValue(spline.LastParameter()), 5.0);
    EXPECT_EQ(spline.LastParameter().mySpan, 1);
    // Span numbers beyond either end of the knots yield `CATSchema_NoValue` and are not clamped.
    EXPECT_EQ(spline.ParameterValue({3, 0.0}), CATSchema_NoValue);
    EXPECT_EQ(spline.ParameterValue({-1, 0.0}), CATSchema_NoValue);
}

TEST(Entity, LimitsAlongAProfileGoThroughTheKnotsOfItsBasis)
{
    CATSchema_NURBSCurve basis;
    basis.myKnotVector = {1, 0, {0.0, 10.0, 20.0}, {2, 1, 2}};
    CATSchema_SimCurve profile;
    profile.myReferences = {&basis};
    CATSchema_RevolutionSurface revolution;
    revolution.myReferences = {&profile};
    revolution.myUStart = {1, 0.5};
    revolution.myUEnd = {2, 3.0};
    CATSchema_SweepSurface sweep;
    // Without a profile to follow, the limit is 0.
    EXPECT_EQ(sweep.Limits().myUMax, 0.0);

    sweep.myReferences = {&revolution};
    EXPECT_EQ(sweep.Limits().myUMin, 0.5);
    // The basis is reached from the sweep through the revolution and the profile. The end {2, 3.0}
    // lies 3.0 past the knot 10.0, hence 13.0; the start lies 0.5 past the knot 0.0.
    EXPECT_EQ(sweep.Limits().myUMax, 13.0);
}

TEST(SampledMap, AnswersBySampleByInterpolationOrByItsEnds)
{
    CATSchema_SetOfPointsMapX map;
    map.myEdgeRange = {-1.0, 2.0};
    map.myLinkRange = {5.0, 35.0};
    map.myTolerance = 0.01;
    map.myEdgeSamples = {0.0, 1.0, 2.0};
    map.myLinkSamples = {30.0, 20.0, 10.0};

    const struct
    {
        double myEdge;
        double myLink;
        // 1.0 + 5e-10 counts as the sample 1.0. 1.25 lies a quarter of the way from 20 to 10,
        // hence 17.5. -1.005 and 2.005 are within 0.01 of the ends of the edge range and take the
        // ends of the link range, crosswise because the link falls as the edge grows. 2.05 is
        // outside that tolerance but still takes the last sample; 2.5 is too far.
        bool myIsInterpolated;
    } cases[] = {{1.0 + 5e-10, 20.0, false}, {1.25, 17.5, true},  {-1.005, 35.0, false},
                 {2.005, 5.0, false},        {2.05, 10.0, false}, {2.5, CATSchema_NoValue, false}};
    for (const auto& expected : cases) {
        bool isInterpolated = false;
        EXPECT_EQ(map.EdgeToLink(expected.myEdge, isInterpolated), expected.myLink) << expected.myEdge;
        EXPECT_EQ(isInterpolated, expected.myIsInterpolated) << expected.myEdge;
    }

    bool isInterpolated = false;
    // The link samples descend, so the way back must also work on falling values.
    EXPECT_EQ(map.LinkToEdge(17.5, isInterpolated), 1.25);
    EXPECT_EQ(CATSchema_SetOfPointsMapX().EdgeToLink(0.0, isInterpolated), CATSchema_NoValue);
}

TEST(EntityTable, ListsWhatItMadeByIDApartFromTheID0AndKeepsItWhenMoved)
{
    CATSchema_EntityTable table;
    table.Make<CATSchema_Face>().myID = 7;
    table.Make<CATSchema_Loop>().myID = 0;
    CATSchema_Shell& shell = table.Make<CATSchema_Shell>();
    shell.myID = 3;
    // Must follow the setting of the IDs, which are given only after `Make` has returned.
    table.List();
    CATSchema_EntityTable moved = std::move(table);
    ASSERT_NE(moved.Find(7), nullptr);
    EXPECT_TRUE(moved.Find(7)->Is<CATSchema_Face>());
    // The order is by ID, 3 before 7, though the shell was made last. Its address is unchanged by
    // the move, so references from `Make` stay good. The loop with ID 0 is not listed.
    EXPECT_THAT(moved.All(), ElementsAre(&shell, moved.Find(7)));
    EXPECT_EQ(moved.Find(0), nullptr);
    EXPECT_EQ(moved.Find(4), nullptr);
    moved = CATSchema_EntityTable();
    EXPECT_TRUE(moved.All().empty());
}

} // namespace
} // namespace tovan::test

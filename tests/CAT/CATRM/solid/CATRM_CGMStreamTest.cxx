/*
 * Checks the reading of whole streams: the layouts of the header across releases, the linking of
 * records and the choice of which to decode. Tests describe records in a CGMStream, which writes
 * them as bytes, and Parse() reads these back into a part model and a report of counts and
 * leftovers. Structural errors are expected as refusals by exception; a record of a type that is
 * not read only takes its links away, along with the values stored for them. The last test covers
 * the table from release names to levels.
 */
#include "CATRM/solid/CATRM_CGMRecordHeader.hxx"
#include "CATRM/solid/CATRM_CGMStream.hxx"
#include "schema/CATSchema_Entities.hxx"
#include "support/CGMStreamWriter.hxx"
#include "support/GeometryMatchers.hxx"
#include "support/Matchers.hxx"

namespace tovan::test {
namespace {

using namespace internal;
using namespace CGMType;
using testing::ElementsAre;
using testing::IsEmpty;

// Decoding flags.
constexpr std::uint64_t TypeIndex = 0x1;
constexpr std::uint64_t ImpliedCounts = 0x10;
constexpr std::uint64_t LinkedParameterCount = 0x80;
constexpr std::uint64_t FourEdgeLinks = 0x200;
constexpr std::uint64_t PackedShells = 0x400;
constexpr std::uint64_t CompactPoints = 0x400000;

CATRM_CGMRecordReport Parse(const CGMStream& stream, CATBase_PartModel& part)
{
    // These bytes live only until the return, while callers go on to use the part, so nothing in
    // the part may point into them.
    const Bytes data = stream.Write();
    return CATRM_CGMParseStream(CATRM_MakeView(data, "solid-modeller stream"), {.myIsEverything = true}, part,
                                Base_ProgressStatus());
}

//! Refuses the stream with a text that holds \a problem.
void ExpectRefused(const CGMStream& stream, const std::string& problem)
{
    CATBase_PartModel part;
    EXPECT_THAT([&] { Parse(stream, part); }, IsRefused(problem));
}

//! The reader's message is \a text itself, with no place in the stream before it.
void ExpectRefusedWith(const CGMStream& stream, const std::string& text)
{
    CATBase_PartModel part;
    EXPECT_THAT([&] { Parse(stream, part); }, IsRefusedWith(text));
}

Bytes Points(const CGMStream& stream, std::initializer_list<double> values)
{
    return stream.Fields().Doubles(values).Data();
}

//! A body whose face lies on a sphere, an edge of an ellipse and a plane, written as \a stream codes them.
std::vector<CGMRecord> SmallSolid(const CGMStream& stream, std::uint16_t variant)
{
    // The last five records carry a false flag when the counts are implied, and the first four
    // never do.
    const bool isImplied = (stream.myFlags & ImpliedCounts) != 0;
    // Four or five copies of the ID 7, not a list of two IDs, which braces in place of the
    // parentheses would make.
    const std::vector<std::uint64_t> edgeLinks(stream.myFlags & FourEdgeLinks ? 4 : 5, 7);
    CGMFieldWriter plane = stream.Fields();
    plane.Doubles({1, 2, 3});
    // Any variant but 0 puts one more byte between the plane's origin and its directions. A reader
    // with the wrong variant would take all the doubles after it one byte off.
    if (variant != 0)
        plane.Byte(0);
    plane.Doubles({1, 0, 0, 0, 1, 0, 1, 1, -10, 10, -20, 20});
    return {
        {Body,
         1,
         {2},
         stream.Fields().Coded32(0).Byte(1).Float(-1).Float(1).Float(-2).Float(2).Float(-3).Float(3).Coded16(0).Data()},
        {Lump, 2, {3}, stream.Fields().Coded32(0).Coded16(0).Data()},
        {Volume, 3, {4}},
        {Face, 4, {5}, stream.Fields().Coded16(0xFFFF).Data()},
        {Sphere, 5, {}, Points(stream, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 0, 6, -1.5, 1.5, 0}), !isImplied},
        {Edge, 6, edgeLinks, stream.Fields().Byte(0).Data(), !isImplied},
        {CartesianPoint, 7, {}, Points(stream, {4, 5, 6}), !isImplied},
        {Ellipse, 8, {}, Points(stream, {0, 0, 0, 1, 0, 0, 0, 1, 0, 3, 2, 0, 6, 1, 0}), !isImplied},
        {Plane, 9, {}, plane.Data(), !isImplied},
    };
}

struct LayoutCase
{
    std::endian myOrder;
    CGMRelease myRelease;
    std::uint64_t myFlags = 0;
    // Written into the header, and not always what the records follow: the release 17 case stores
    // 0 while its planes are coded as variant 2, so the reader cannot rely on the stored number
    // alone.
    std::uint16_t myStoredVariant = 0;
    std::uint16_t myVariant = 0; //!< That the records are read with.
};

TEST(CGMStream, ReadsTheRecordsOfEveryLayoutOfTheHeader)
{
    const std::uint64_t scalable = CGMStream::ScalableIntegers | CGMStream::RelativeReferences | ImpliedCounts;
    for (const LayoutCase& layout : {
             LayoutCase{std::endian::little, CGMRelease16},
             LayoutCase{std::endian::little, CGMRelease17, 0, 0, 2},
             LayoutCase{std::endian::big, CGMRelease19, 0, 3, 3},
             LayoutCase{std::endian::big, CGMRelease20, scalable | FourEdgeLinks},
             LayoutCase{std::endian::little, CGMRelease22, CGMStream::ScalableIntegersToo},
             LayoutCase{std::endian::little, CGMRelease30, 0},
             LayoutCase{std::endian::big, CGMRelease32, scalable},
         }) {
        SCOPED_TRACE(layout.myRelease.myText);
        CGMStream stream{.myRelease = layout.myRelease,
                         .myFlags = layout.myFlags,
                         .myVariant = layout.myStoredVariant,
                         .myOrder = layout.myOrder};
        // The records are coded only after the release, flags and byte order are set, because the
        // field writers take these from the stream.
        stream.myRecords = SmallSolid(stream, layout.myVariant);

        CATBase_PartModel part;
        const CATRM_CGMRecordReport report = Parse(stream, part);
        EXPECT_THAT(report.myLeftovers, IsEmpty());
        // All nine count, although no other record links the edge, the ellipse or the plane:
        // everything is selected.
        EXPECT_EQ(report.myReadCount, 9U);
        EXPECT_EQ(part.myEntities.All().size(), 9U);
        EXPECT_EQ(part.myTrailerValues, stream.myTrailerValues);

        const auto* body = part.myEntities.Find(1)->As<CATSchema_Body>();
        ASSERT_TRUE(body && body->myBox);
        EXPECT_EQ(body->myBox->myZMax, 3.0f);
        EXPECT_EQ(body->Link<CATSchema_Lump>(0), part.myEntities.Find(2));
        // The face stores its sense as 0xFFFF, which is -1 in 16 bits.
        EXPECT_EQ(part.myEntities.Find(4)->As<CATSchema_Face>()->mySense, CATSchema_Sense::Negative);
        EXPECT_EQ(part.myEntities.Find(5)->As<CATSchema_Sphere>()->myRadius, 2.0);
        EXPECT_EQ(part.myEntities.Find(6)->myReferences.size(), stream.myFlags & FourEdgeLinks ? 4U : 5U);
        EXPECT_EQ(part.myEntities.Find(7)->As<CATSchema_CartesianPoint>()->myPoint.Z(), 6.0);
        EXPECT_EQ(part.myEntities.Find(8)->As<CATSchema_Ellipse>()->mySecondRadius, 2.0);
        const auto* plane = part.myEntities.Find(9)->As<CATSchema_Plane>();
        EXPECT_EQ(plane->myFrame.mySecondDirection.Y(), 1.0);
        EXPECT_EQ(plane->myLimits.myVMax, 20.0);
    }
}

TEST(CGMStream, RefusesReferencesThatCannotBeFollowed)
{
    CGMStream cycle;
    // Records 1 and 2 link each other, so neither can be finished before the other.
    cycle.myRecords = {{MacroPoint, 1, {2}}, {MacroPoint, 2, {1}}};
    ExpectRefusedWith(cycle, "Entities cyclic dependency");

    CGMStream loop;
    loop.myRecords = {{MacroPoint, 1, {1}}};
    ExpectRefusedWith(loop, "Entities cyclic dependency");

    CGMStream missing;
    missing.myRecords = {{MacroPoint, 1, {99}}};
    ExpectRefused(missing, "a reference to 99, which no record has");

    CGMStream negative{.myFlags = CGMStream::RelativeReferences};
    // All bits set is -1 as a signed number, and no record can have a negative ID.
    negative.myRecords = {{MacroPoint, 5, {~std::uint64_t{0}}}};
    ExpectRefusedWith(negative, "Invalid ID");

    CGMStream deep;
    // A chain of 300 records, each linking the one before it, goes past the limit of 256. It is
    // refused even though each linked record comes earlier in the stream.
    for (std::uint64_t id = 1; id <= 300; ++id)
        deep.myRecords.push_back(
            {MacroPoint, id, id > 1 ? std::vector<std::uint64_t>{id - 1} : std::vector<std::uint64_t>{}});
    ExpectRefused(deep, "links deeper than 256");

    CGMStream shortRecord;
    // A point needs three doubles, 24 bytes; two are given, so 8 are missing.
    shortRecord.myRecords = {{CartesianPoint, 1, {}, Points(shortRecord, {1, 2})}};
    ExpectRefused(shortRecord, "expected 8 more bytes");
}

TEST(CGMStream, ReadsNoRecordsUnderAToleranceThatNoPartHas)
{
    // Too small, zero, negative, too large and not a number. The last fails all ordered
    // comparisons, so it is refused only by a check that asks for a value inside the range.
    for (const double tolerance : {4e-270, 0.0, -0.001, 2.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(tolerance);
        CGMStream stream;
        stream.myRecords = {{CartesianPoint, 1, {}, Points(stream, {1, 2, 3})}};
        // The reader takes the tolerance from the third trailer value.
        stream.myTrailerValues[2] = tolerance;
        CATBase_PartModel part;
        const CATRM_CGMRecordReport report = Parse(stream, part);
        // A bad tolerance is no exception: the parse returns normally, with the refusal in the
        // report and no record in the part.
        ASSERT_TRUE(report.myRefusedTolerance);
        EXPECT_EQ(report.myReadCount, 0U);
        EXPECT_EQ(part.myEntities.Find(1), nullptr);
    }
}

TEST(CGMStream, RefusesHeadersThatNameNoKnownTypeOrNoRecord)
{
    struct Case
    {
        const char* myProblem;
        CATRM_CGMFlags myFlags;
        Bytes myHeader;
    };
    // In the first case the type index lies outside the table of types. The other two leave out
    // the ID, once in the short header with a type index and once in the long one without.
    const Case cases[] = {
        {"the record type index 152", CATRM_CGMFlags(TypeIndex), {0, 0x1, 152, 1, 0, 0, 0}},
        {"a record header without an ID", CATRM_CGMFlags(TypeIndex), {0, 0x2, 3, 0, 0, 0, 0}},
        {"a record header without an ID", CATRM_CGMFlags(), {0, 0, 0x8, 10, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.myProblem);
        CATRM_CGMContext context;
        context.myFlags = test.myFlags;
        Base_ByteView header = CATRM_MakeView(test.myHeader, "header");
        EXPECT_THAT([&] { CATRM_CGMRecordReader(context).Next(header); }, IsRefused(test.myProblem));
    }

    CGMStream stream{.myRelease = CGMRelease16};
    Bytes data = stream.Write();
    const Bytes container = {0, 0, 0x4, 0, 0};
    // Looks for the first container header in the written bytes. The assertion has to stop the
    // test if there is none, since the next step writes through the iterator.
    const auto found = std::search(data.begin(), data.end(), container.begin(), container.end());
    ASSERT_NE(found, data.end());
    found[2] = 0x1; // An entity's header in its place.
    CATBase_PartModel part;
    // The selection is empty here, neither everything nor any root, so the missing container is
    // refused even when no record is asked for.
    EXPECT_THAT([&] { CATRM_CGMParseStream(CATRM_MakeView(data, "stream"), {}, part, Base_ProgressStatus()); },
                IsRefused("the records lie in no container"));
}

TEST(CGMStream, DropsReferencesToRecordsThatAreNotReadAndKeepsTheFirstRecordOfAnID)
{
    CGMStream stream;
    stream.myRecords = {
        {MacroPoint, 1, {2, 3, 4}},
        {SkippedPCurve, 2, {}, {1, 2, 3}},
        {CartesianPoint, 3, {}, Points(stream, {1, 1, 1})},
        {CartesianPoint, 4, {}, Points(stream, {2, 2, 2})},
        {CartesianPoint, 4, {}, Points(stream, {3, 3, 3})},
        {MacroPoint, 6, {0, 3}},
        {MacroPoint, 0, {3}},
    };
    CATBase_PartModel part;
    const CATRM_CGMRecordReport report = Parse(stream, part);
    EXPECT_EQ(report.mySkippedCount, 1U);
    // Records 1, 3, 4, 6 and 0 are read; the second record of ID 4 is not counted. The table below
    // holds one entity fewer, as ID 0 gets no entry.
    EXPECT_EQ(report.myReadCount, 5U);
    EXPECT_EQ(part.myEntities.All().size(), 4U);
    const CATSchema_Entity* point = part.myEntities.Find(4);
    EXPECT_THAT(part.myEntities.Find(1)->myReferences, ElementsAre(part.myEntities.Find(3), point));
    // The record of ID 0 is read, but is in no table and in no entity's links.
    EXPECT_THAT(part.myEntities.Find(6)->myReferences, ElementsAre(part.myEntities.Find(3)));
    EXPECT_EQ(point->As<CATSchema_CartesianPoint>()->myPoint.X(), 2.0);
}

TEST(CGMStream, FindsRecordsWhoseIDsLieFarBeyondTheirCount)
{
    // A table indexed by ID would need over a billion places for these five records, so the lookup
    // must not grow with the largest ID.
    constexpr std::uint64_t Far = 1'000'000'007;
    CGMStream stream;
    stream.myRecords = {
        {MacroPoint, 1, {Far, Far + 2, 3}},
        {SkippedPCurve, Far + 2, {}, {1, 2, 3}},
        {CartesianPoint, Far, {}, Points(stream, {1, 1, 1})},
        {CartesianPoint, 3, {}, Points(stream, {2, 2, 2})},
        {CartesianPoint, Far, {}, Points(stream, {3, 3, 3})},
    };
    CATBase_PartModel part;
    Parse(stream, part);
    const CATSchema_Entity* far = part.myEntities.Find(Far);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->As<CATSchema_CartesianPoint>()->myPoint.X(), 1.0);
    EXPECT_THAT(part.myEntities.Find(1)->myReferences, ElementsAre(far, part.myEntities.Find(3)));
    // Place 1, counted from 0 among the stored links, is the link to the skipped record. The place
    // is kept so that data stored per link can still be matched after the link is gone.
    EXPECT_THAT(part.myEntities.Find(1)->myUnreadPlaces, ElementsAre(1));
}

TEST(CGMStream, DecodesOnlyTheSelectedRecordsAndThoseThatTheyLink)
{
    CGMStream stream;
    stream.myRecords = {
        {MacroPoint, 1, {2}},
        {CartesianPoint, 2, {}, Points(stream, {1, 1, 1})},
        {CartesianPoint, 3, {}, Points(stream, {2, 2, 2})},
        {MacroPoint, 4, {99}},        // Names no record.
        {CartesianPoint, 5, {}, {1}}, // Too short for its point.
        {MacroPoint, 6, {3}},
    };
    const Bytes data = stream.Write();
    // Takes the selection as an argument, so that the same bytes are read once in full and twice
    // in part.
    const auto parse = [&](const CATRM_CGMSelection& selection, CATBase_PartModel& part) {
        return CATRM_CGMParseStream(CATRM_MakeView(data, "stream"), selection, part, Base_ProgressStatus());
    };
    CATBase_PartModel whole;
    // Record 4 or record 5 alone would be enough to refuse the stream. This shows that both later
    // parses succeed only because they never decode them.
    EXPECT_THROW(parse({.myIsEverything = true}, whole), CATRM_InvalidSource);

    // A root repeated, one that no record has, and the ID 0, which names nothing.
    CATBase_PartModel part;
    // Record 1 is read once though named twice, and brings in record 2 through its link. The roots
    // 42 and 0 are passed over without an error.
    EXPECT_EQ(parse({.myRoots = {1, 42, 0, 1}}, part).myReadCount, 2U);
    ASSERT_EQ(part.myEntities.All().size(), 2U);
    EXPECT_THAT(part.myEntities.Find(1)->myReferences, ElementsAre(part.myEntities.Find(2)));
    EXPECT_EQ(part.myEntities.Find(2)->As<CATSchema_CartesianPoint>()->myPoint.X(), 1.0);

    CATBase_PartModel other;
    parse({.myRoots = {6}}, other);
    // The point that record 6 links comes first in the table, and the records of the other roots
    // are absent.
    EXPECT_THAT(other.myEntities.All(), ElementsAre(other.myEntities.Find(3), other.myEntities.Find(6)));
    EXPECT_EQ(other.myEntities.Find(1), nullptr);
}

TEST(CGMStream, ReadsARecordAfterTheRecordsThatItLinksWhereverTheyLie)
{
    // A compact line on a plane takes its ends from the plane's limits.
    CGMStream stream{.myRelease = CGMRelease22, .myFlags = CompactPoints};
    // The line comes before its plane in the stream, so reading in stored order would find no
    // limits to take its ends from.
    stream.myRecords = {
        {PLine, 1, {2}, stream.Fields().Byte(0x1D).Data()},
        {Plane, 2, {}, Points(stream, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 10, -5, 5})},
    };
    CATBase_PartModel part;
    EXPECT_THAT(Parse(stream, part).myLeftovers, IsEmpty());
    const auto* line = part.myEntities.Find(1)->As<CATSchema_PLine>();
    // The plane's limits are 0 to 10 in u and -5 to 5 in v. The line runs along v through the
    // origin, so its parameters are the v limits.
    EXPECT_THAT(gp_Pnt2d(line->myOrigin2d), IsAt(0, 0));
    EXPECT_THAT(gp_Pnt2d(line->myDirection2d), IsAt(0, 1));
    EXPECT_EQ(line->myStartParameter, -5.0);
    EXPECT_EQ(line->myEndParameter, 5.0);
}

TEST(CGMStream, APointOnEdgeCurvesDropsTheParameterOfALinkThatIsNotRead)
{
    // Three ways to store the parameters: with a count of their own, with the count taken from the
    // links, and compact.
    for (const std::uint64_t flags : {std::uint64_t{0}, LinkedParameterCount, CompactPoints}) {
        SCOPED_TRACE(flags);
        CGMStream stream{.myFlags = flags};
        CGMFieldWriter point = stream.Fields();
        // The compact form stores two parameters for the three links, those of the second and the
        // third.
        if (flags == CompactPoints)
            point.Byte(0x80).Doubles({1.5}).Coded32(2).Doubles({2.5}).Coded32(3);
        else if (flags == 0)
            point.Compact(3).Doubles({0.5}).Coded32(1).Doubles({1.5}).Coded32(2).Doubles({2.5}).Coded32(3);
        else
            point.Doubles({0.5}).Coded32(1).Doubles({1.5}).Coded32(2).Doubles({2.5}).Coded32(3);
        stream.myRecords = {
            {PointOnEdgeCurve, 1, {2, 3, 2}, point.Data()},
            {MacroPoint, 2, {}},
            {SkippedPCurve, 3, {}},
        };
        CATBase_PartModel part;
        EXPECT_THAT(Parse(stream, part).myLeftovers, IsEmpty());
        const auto* onCurves = part.myEntities.Find(1)->As<CATSchema_PointOnEdgeCurve>();
        EXPECT_EQ(onCurves->myReferences.size(), 2U);
        // The second link goes to the skipped record, so its parameter 1.5 is dropped with it. One
        // is left in the compact form and two in the others, and the last is 2.5 in span 3 in all
        // of them.
        ASSERT_EQ(onCurves->myParameters.size(), flags == CompactPoints ? 1U : 2U);
        EXPECT_EQ(onCurves->myParameters.back().myLocal, 2.5);
        EXPECT_EQ(onCurves->myParameters.back().mySpan, 3);
    }
}

TEST(CGMStream, AShellDropsTheSenseOfALinkThatIsNotRead)
{
    for (const std::uint64_t flags : {std::uint64_t{0}, PackedShells}) {
        SCOPED_TRACE(flags);
        CGMStream stream{.myFlags = flags};
        CGMFieldWriter shell = stream.Fields();
        // The packed form needs no count, as the links give it: of 0x10, bit 4 is set for +1, and
        // bits 5 and 6 are clear for -1. The other form writes the count 3 and each sense as a
        // 16-bit number.
        if (flags == PackedShells)
            shell.Byte(0x10).Coded16(0); // Senses +1, -1, -1 from bit 4 on.
        else
            shell.Compact(3).Coded16(0).U16(1).U16(0xFFFF).U16(0xFFFF).Coded16(0);
        stream.myRecords = {
            {Shell, 1, {2, 3, 4}, shell.Data()},
            {Face, 2, {}, stream.Fields().Coded16(1).Data()},
            {SkippedPCurve, 3, {}},
            {Face, 4, {}, stream.Fields().Coded16(1).Data()},
        };
        CATBase_PartModel part;
        EXPECT_THAT(Parse(stream, part).myLeftovers, IsEmpty());
        const auto* read = part.myEntities.Find(1)->As<CATSchema_Shell>();
        EXPECT_EQ(read->myReferences.size(), 2U);
        // The senses have to stay in step with the links that are left, so one goes for the
        // skipped record and two remain.
        EXPECT_THAT(read->mySenses, ElementsAre(CATSchema_Sense::Positive, CATSchema_Sense::Negative));
    }
}

TEST(CGMStream, KnowsTheLevelOfEachRelease)
{
    // A name has to match as a whole: one blank at its end, or a known year with another text
    // after the @, gives level 0. An unknown name is thus reported by 0 and not refused.
    for (const auto& [release, level] : std::initializer_list<std::pair<std::string, int>>{
             {"  V5R16-???:??200?", 1108},
             {"  V5R18-FDN:102006", 1120},
             {"www.3ds.com/2009Fall", 1668},
             {"2013Fall@ifwe", 1694},
             {"2014Fall@3DExperience", 1696},
             {"2015Fall@Prototype", 1700},
             {"2015Fall@Prototype ", 0},
             {"2019Fall@3DExperience", 1712},
             {"2019Fall@anything-else", 0},
             {"2023Fall@3RErovodazir", 1723},
             {"", 0},
         }) {
        EXPECT_EQ(CATRM_CGMLevelFromString(release), level) << release;
    }
}

} // namespace
} // namespace tovan::test

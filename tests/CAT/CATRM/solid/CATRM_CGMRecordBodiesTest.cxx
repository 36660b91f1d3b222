/*
 * Checks how the bodies of single record types are decoded: NURBS surfaces and curves, laws, sweep
 * segments, edge curves, offset surfaces and functions. Each test codes a record's fields with a
 * field writer, puts it into a stream as ID 1 beside the records it links, and has the fixture
 * parse the whole stream into its part model. The fixture expects no leftover bytes, so a field
 * read at the wrong width shows up even where its value is not checked. Several tests write the
 * same record in more than one layout and expect the same result.
 */
#include "CATRM/solid/CATRM_CGMStream.hxx"
#include "schema/CATSchema_Entities.hxx"
#include "support/CGMStreamWriter.hxx"
#include "support/GeometryMatchers.hxx"
#include "support/Matchers.hxx"

#include <cmath>

namespace tovan::test {
namespace {

using namespace internal;
using namespace CGMType;
using testing::ElementsAre;
using testing::IsEmpty;

// Decoding flags.
constexpr std::uint64_t CompressedPoles = 0x40;
constexpr std::uint64_t PackedPoleTail = 0x200000;

//! Reads single records and the records that they link.
class CGMRecordBodies : public testing::Test
{
protected:
    //! The entity of ID 1, whose record must be read to its last byte.
    template <typename Kind>
    const Kind& Read(const CGMStream& stream)
    {
        // The whole stream is parsed rather than the record alone, because the links of record 1
        // have to be resolved too.
        const Bytes data = stream.Write();
        EXPECT_THAT(CATRM_CGMParseStream(CATRM_MakeView(data, "stream"), {.myIsEverything = true}, myPart,
                                         Base_ProgressStatus())
                        .myLeftovers,
                    IsEmpty());
        const Kind* entity = myPart.myEntities.Find(1)->As<Kind>();
        // As() gives null for an entity of another kind. This throws because the expectation above
        // lets the test go on, and a fatal assertion cannot be used in a function that returns a
        // value.
        if (!entity)
            throw std::runtime_error("The record of ID 1 was not read");
        return *entity;
    }

    //! Degree 2 over the knots 0 and 1: three poles.
    static void WriteQuadraticKnots(CGMFieldWriter& fields)
    {
        // The closing 3 and 3 are the multiplicities of the two knots, and the number of poles
        // follows from them: 3 + 3 - 2 - 1 = 3.
        fields.Coded32(2).Coded32(0).Coded32(0).Coded32(2).Coded32(1).Doubles({0, 1}).Coded32(3).Coded32(3);
    }

    CATBase_PartModel myPart;
};

// A grid of 3 by 3 poles that is affine but for a few values, which the bit stream codes in each of its ways.
constexpr double RaisedY = 7.25;
// The next double after 3, so that one pole differs from its prediction in the last bit only; a
// reader that rounds would return 3 and fail. It is const because std::nextafter is not constexpr
// before C++23.
const double AboveThree = std::nextafter(3.0, 4.0);

// X grows with the row and y with the column, but y jumps where both indices are at least 1: pole
// (0, 1) has y = 2 and pole (1, 1) has y = 7.25. The corner (2, 2) is given here with x = 3; only
// the compressed grid raises it.
gp_XYZ GridPole(std::size_t i, std::size_t j)
{
    const auto row = static_cast<double>(i);
    const auto column = static_cast<double>(j);
    const double y = i >= 1 && j >= 1 ? RaisedY + (column - 1.0) : 1.0 + column;
    return {1.0 + row, y, 0.0};
}

// The first row and first column are stored as plain doubles, and the other four poles as bits.
// Their values fit the prediction P(i-1, j) + P(i, j-1) - P(i-1, j-1): for y at (1, 1) it gives 2
// + 1 - 1 = 2, so 7.25 has to be written in full, but at (1, 2) it gives 3 + 7.25 - 2 = 8.25,
// which is exact.
Bytes CompressedGrid(std::endian order)
{
    ByteWriter plain(order);
    for (const auto& [i, j] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}})
        plain.F64(GridPole(i, j).X()).F64(GridPole(i, j).Y()).F64(0.0);
    CGMBitWriter bits;
    // A 6-bit code of 0 stands for the predicted value, and 63 announces all 64 bits of a double.
    const auto same = [&] { bits.Bits(0, 6); };
    const auto plainDouble = [&](double value) { bits.Bits(std::bit_cast<std::uint64_t>(value), 64); };
    same();                                 // (1, 1): x as predicted,
    bits.Bits(63, 6), plainDouble(RaisedY); // y in full,
    plainDouble(0.0);                       // z in full, since its prediction is below 1.
    same(), same(), plainDouble(0.0);       // (1, 2)
    same(), same(), plainDouble(0.0);       // (2, 1)
    bits.Bits(1, 6), bits.Bits(0, 1);       // (2, 2): x one step above its prediction,
    same(), plainDouble(0.0);
    return plain.Raw(bits.Words(order)).Data();
}

// One layout of the same surface. The mask counts only with PackedPoleTail, and weights are
// written only in that branch too.
struct TailCase
{
    std::uint64_t myFlags;
    std::uint16_t myMask = 0; //!< Of the packed tail.
    bool myIsRational = false;
};

TEST_F(CGMRecordBodies, ANURBSSurfaceReadsItsPolesInEachLayout)
{
    for (const TailCase& layout : {
             TailCase{CompressedPoles},
             TailCase{PackedPoleTail | CompressedPoles, 0xFCFD, true},
             TailCase{PackedPoleTail | CompressedPoles, 0x0000},
             TailCase{PackedPoleTail, 0xFCFD, true},
         }) {
        SCOPED_TRACE(layout.myFlags + layout.myMask);
        for (const std::endian order : {std::endian::little, std::endian::big}) {
            const CGMStream stream{.myFlags = layout.myFlags, .myOrder = order};
            CGMFieldWriter surface = stream.Fields();
            WriteQuadraticKnots(surface);
            WriteQuadraticKnots(surface);
            const Bytes grid = CompressedGrid(order);
            if (!(layout.myFlags & PackedPoleTail))
                surface.Byte(0);
            // The compressed grid is preceded by its size in bytes; the plain one is nine poles of
            // three doubles, with the column running fastest.
            if (layout.myFlags & CompressedPoles) {
                surface.U32(static_cast<std::uint32_t>(grid.size())).Raw(grid);
            } else {
                for (std::size_t i = 0; i < 9; ++i)
                    surface.Doubles({GridPole(i / 3, i % 3).X(), GridPole(i / 3, i % 3).Y(), 0.0});
            }
            if (layout.myFlags & PackedPoleTail) {
                // The mask decides which fields of the tail are stored. With 0 the eight integers
                // and both runs of eight doubles are written out; with 0xFCFD only two doubles are
                // left before the weights.
                surface.Coded16(layout.myMask);
                if (layout.myMask == 0)
                    surface.Coded16(1).Coded16(1).Coded16(1).Coded16(1).Coded16(1).Coded16(1).Coded16(1).Coded16(1);
                surface.Doubles(layout.myMask == 0 ? std::initializer_list<double>{1, 2, 3, 4, 5, 6, 7, 8}
                                                   : std::initializer_list<double>{1, 2});
                if (layout.myMask == 0)
                    surface.U16(1).U16(2).Doubles({1, 2, 3, 4, 5, 6, 7, 8});
                if (layout.myIsRational)
                    surface.Doubles({1, 2, 1, 2, 4, 2, 1, 2, 1});
            } else {
                surface.Coded16(0).Coded16(0).Coded16(0).Coded16(0).Doubles({1, 2, 3, 4, 5, 6, 7, 8});
                surface.Doubles({1, 2, 3, 4, 5, 6, 7, 8}).Coded16(0).Byte(1).Coded16(0).Coded16(0).Byte(0);
                surface.Coded16(0).Coded16(0);
            }
            CGMStream withRecord = stream;
            withRecord.myRecords = {{NURBSSurface, 1, {}, surface.Data()}};

            const auto& nurbs = Read<CATSchema_NURBSSurface>(withRecord);
            ASSERT_EQ(nurbs.myPoles.size(), 9U);
            // The first eight poles must match with a tolerance of 0, since no coding may lose a
            // bit. The ninth is checked apart, as its x depends on the layout.
            for (std::size_t i = 0; i < 8; ++i)
                EXPECT_THAT(gp_Pnt(nurbs.myPoles[i]), IsAt(gp_Pnt(GridPole(i / 3, i % 3)), 0.0)) << i;
            EXPECT_EQ(nurbs.myPoles[8].X(), layout.myFlags & CompressedPoles ? AboveThree : 3.0);
            EXPECT_EQ(nurbs.myWeights.size(), layout.myIsRational ? 9U : 0U);
            // Empties the table for the next layout. The entity behind nurbs belongs to this part,
            // so it must not be used after this.
            myPart.myEntities = {};
        }
    }
}

TEST_F(CGMRecordBodies, LawsKeepTheirParametersAndValues)
{
    CGMStream stream;
    // The start that all laws share: two parameters, 0 and 1, and a flag. Only the flag value 1
    // brings three more integers; the linear law passes 2 and the spline law 0 to show that
    // neither does.
    const auto header = [&](std::uint32_t hasBlock) {
        CGMFieldWriter fields = stream.Fields();
        fields.Coded32(2).Doubles({0, 1}).Coded32(7).Coded32(hasBlock);
        if (hasBlock == 1)
            fields.Coded32(1).Coded32(2).Coded32(1);
        return fields;
    };
    stream.myRecords = {
        {ConstantLaw, 1, {}, header(1).Doubles({5, 6}).Data()},
        {LinearLaw, 2, {}, header(2).Doubles({5, 6, 7}).Data()},
        {SplineLaw,
         3,
         {},
         header(0)
             .Doubles({1, 2, 3, 4})
             .Coded32(0)
             .Coded32(0)
             .Coded32(9)
             .Doubles({0.5, 5, 6})
             .Coded32(0)
             .Coded32(0)
             .Data()},
    };
    const auto& constant = Read<CATSchema_ConstantLaw>(stream);
    EXPECT_THAT(constant.myParameters, ElementsAre(0.0, 1.0));
    EXPECT_THAT(constant.myValues, ElementsAre(5.0, 6.0));
    EXPECT_THAT(myPart.myEntities.Find(2)->As<CATSchema_LinearLaw>()->myValues, ElementsAre(5.0, 6.0, 7.0));
    const auto* spline = myPart.myEntities.Find(3)->As<CATSchema_SplineLaw>();
    // The first four doubles are two runs of two, so the second values are 3 and 4. The third
    // values come after three integers and a lone 0.5.
    EXPECT_THAT(spline->mySecondValues, ElementsAre(3.0, 4.0));
    EXPECT_THAT(spline->myThirdValues, ElementsAre(5.0, 6.0));
}

TEST_F(CGMRecordBodies, ASweepSegmentGrowsAtRelease30)
{
    for (const CGMRelease& release : {CGMRelease29, CGMRelease30}) {
        CGMStream stream{.myRelease = release};
        CGMFieldWriter segment = stream.Fields().Coded16(1).Coded16(2);
        // Levels from 1715 on store two more integers. A reader with the wrong limit would either
        // leave them unread or run past the end of the record.
        if (release.myLevel >= 1715)
            segment.Coded16(3).Coded16(4);
        // The plane is there only to be linked; zero bytes of the right length, 15 doubles, are
        // enough for it.
        stream.myRecords = {{SweepSegmentSurface, 1, {2}, segment.Data()}, {Plane, 2, {}, Bytes(15 * sizeof(double))}};
        Read<CATSchema_SweepSegmentSurface>(stream);
        myPart.myEntities = {};
    }
}

TEST_F(CGMRecordBodies, TheRangeOfANURBSCurveIsALocalValueInASpan)
{
    CGMStream stream;
    CGMFieldWriter curve = stream.Fields();
    // Knots 0, 1 and 3 with multiplicities 3, 1 and 3 at degree 2 make 7 - 2 - 1 = 4 poles, the
    // twelve doubles below.
    curve.Coded32(2).Coded32(0).Coded32(0).Coded32(3).Coded32(0).Doubles({0, 1, 3}).Coded32(3).Coded32(1).Coded32(3);
    curve.Coded16(0).Doubles({0, 0, 0, 1, 1, 0, 2, 1, 0, 3, 0, 0});
    // Spans 1 and 2 begin at the knots 0 and 1, so the local values 0.25 and 1.5 become the
    // parameters 0 + 0.25 = 0.25 and 1 + 1.5 = 2.5.
    curve.Coded16(1).Coded16(2).Doubles({0.25, 1.5, 0, 0}).Byte(0).Coded16(0);
    stream.myRecords = {{NURBSCurve, 1, {}, curve.Data()}};
    const auto& nurbs = Read<CATSchema_NURBSCurve>(stream);
    EXPECT_EQ(nurbs.myPoles.size(), 4U);
    EXPECT_EQ(nurbs.myStartParameter, 0.25);
    EXPECT_EQ(nurbs.myEndParameter, 2.5);
    EXPECT_EQ(nurbs.LastParameter().mySpan, 2);
}

TEST_F(CGMRecordBodies, AnEdgeCurveKeepsItsMapsAndLeavesAnUnknownOneEmpty)
{
    CGMStream stream;
    CGMFieldWriter maps = stream.Fields().Compact(2);
    // An interpolated map: the edge parameters 0, 1 and 2 go to 10, 20 and 30 on the link, so 1.5
    // lies halfway between 20 and 30, at 25.
    maps.Coded16(5).Doubles({0, 2, 1e-6, 10, 30}).Compact(3).Doubles({0, 1, 2, 10, 20, 30});
    // Kind 9 has no fields here; the doubles after it are already the curve's own, and they give
    // its end parameter 2.
    maps.Coded16(9).Doubles({0, 2, 0}).Coded32(1).Coded16(1).Coded16(2);
    stream.myRecords = {
        {IntCurve, 1, {2, 3, 3}, maps.Data()},
        {Line, 2, {}, Bytes(9 * sizeof(double))},
        {Line, 3, {}, Bytes(9 * sizeof(double))},
    };
    const auto& curve = Read<CATSchema_IntCurve>(stream);
    ASSERT_EQ(curve.myMaps.size(), 2U);
    bool isInterpolated = false;
    EXPECT_EQ(curve.MapOfLink(1)->EdgeToLink(1.5, isInterpolated), 25.0);
    EXPECT_EQ(curve.MapOfLink(2), nullptr);
    EXPECT_EQ(curve.myEndParameter, 2.0);
}

// The stream stores a map for each stored link after the first, a link to a record that is not read or to ID 0
// included; that map goes with its link, and the later links keep theirs. Only the link stored first has the identity.
TEST_F(CGMRecordBodies, EdgeCurveMapsPairWithTheLinksAsStored)
{
    const auto linear = [](CGMFieldWriter& maps, double scale) {
        // Maps a link's parameter t to scale * t on the edge. As the scale is 10 times the stored
        // position, the value at 1 tells which map was picked.
        maps.Coded16(3).Doubles({0, 1, 1e-6, 0, 1, scale, 0});
    };
    const auto read = [&](std::vector<std::uint64_t> links) -> const CATSchema_IntCurve& {
        CGMStream stream;
        CGMFieldWriter maps = stream.Fields().Compact(static_cast<std::uint32_t>(links.size() - 1));
        for (std::size_t i = 1; i < links.size(); ++i)
            linear(maps, static_cast<double>(10 * i));
        maps.Doubles({0, 1, 0}).Coded32(0);
        stream.myRecords = {
            {IntCurve, 1, links, maps.Data()},        {Line, 2, {}, Bytes(9 * sizeof(double))},
            {Line, 3, {}, Bytes(9 * sizeof(double))}, {SkippedPCurve, 4, {}, {1, 2, 3}},
            {Line, 0, {}, Bytes(9 * sizeof(double))},
        };
        return Read<CATSchema_IntCurve>(stream);
    };
    bool isInterpolated = false;
    // Record 4 is of a skipped type and ID 0 names nothing. Either way the link is dropped but its
    // map, of scale 10, is still in the stream and has to be read past.
    for (const std::uint64_t dropped : {4, 0}) {
        SCOPED_TRACE(dropped);
        const auto& curve = read({2, dropped, 3});
        ASSERT_EQ(curve.myReferences.size(), 2U);
        ASSERT_TRUE(curve.MapOfLink(1));
        EXPECT_EQ(curve.MapOfLink(1)->LinkToEdge(1, isInterpolated), 20.0) << "the map stored for the third link";
        EXPECT_EQ(curve.StoredLinkCount(), 3U);
        // StoredLink() counts places as in the stream and gives null for the dropped one, whereas
        // MapOfLink() and myReferences count only the links that were kept.
        EXPECT_EQ(curve.StoredLink(1), nullptr);
        EXPECT_EQ(curve.StoredLink(2), curve.myReferences[1]);
    }
    const auto& withoutFirst = read({4, 2, 3});
    ASSERT_TRUE(withoutFirst.MapOfLink(0));
    EXPECT_EQ(withoutFirst.MapOfLink(0)->LinkToEdge(1, isInterpolated), 10.0)
        << "the link read first is stored second: its map is not the identity";
    EXPECT_EQ(withoutFirst.MapOfLink(1)->LinkToEdge(1, isInterpolated), 20.0);
}

TEST_F(CGMRecordBodies, AnOffsetSurfaceStoresItsLimitsByDirection)
{
    CGMStream stream;
    stream.myRecords = {
        {OffsetSurface, 1, {2, 2}, stream.Fields().Doubles({4}).Coded16(0).Doubles({1, 2, 3, 4}).Data()},
        {Plane, 2, {}, Bytes(15 * sizeof(double))},
    };
    const CATSchema_Limits limits = Read<CATSchema_OffsetSurface>(stream).Limits();
    // The four limits are stored as 1 to 4, both of u and then both of v. These two would trade
    // values if the order were minima first.
    EXPECT_EQ(limits.myUMax, 2.0);
    EXPECT_EQ(limits.myVMin, 3.0);
}

TEST_F(CGMRecordBodies, FunctionsOfAnUnknownKindLeaveTheirWholeFunctionEmpty)
{
    CGMStream stream;
    CGMFieldWriter functions = stream.Fields().Doubles({0, 1, 0, 0});
    functions.Byte(0).Coded16(11);                              // u: a composition
    functions.Byte(0).Coded16(1).Compact(1).Doubles({1, 2, 0}); // of 1 + 2t
    functions.Byte(0).Coded16(7).Doubles({2, 1, 1, 0, 0});      // and 2 atan(cos t).
    functions.Byte(0).Coded16(4).Compact(2).Doubles({1, 1, 0}); // v: a combination
    functions.Byte(0).Coded16(1).Compact(0).Doubles({1, 0});    // of 1
    functions.Byte(0).Coded16(3);                               // and of an unknown kind.
    stream.myRecords = {{PCurveEquation, 1, {2}, functions.Data()}, {Plane, 2, {}, Bytes(15 * sizeof(double))}};
    const auto& curve = Read<CATSchema_PCurveEquation>(stream);
    ASSERT_TRUE(curve.myUFunction);
    // The inner function gives 2 atan(cos 0) = 2 atan(1) at 0, and the outer one turns that into 1
    // + 2 times it, about 4.14.
    EXPECT_DOUBLE_EQ(curve.myUFunction->Value(0), 1 + 2 * 2 * std::atan(1.0));
    // The first term of v is known, yet the sum cannot be evaluated without the second, so no
    // function is kept instead of a wrong one.
    EXPECT_EQ(curve.myVFunction, nullptr);

    CGMStream deep;
    CGMFieldWriter nested = deep.Fields().Doubles({0, 1, 0, 0});
    // Forty compositions are opened and none gets its operands, so the depth limit has to stop the
    // reader before the data runs out.
    for (int i = 0; i < 40; ++i)
        nested.Byte(0).Coded16(11);
    deep.myRecords = {{PCurveEquation, 1, {2}, nested.Data()}, {Plane, 2, {}, Bytes(15 * sizeof(double))}};
    EXPECT_THAT([&] { Read<CATSchema_PCurveEquation>(deep); }, IsRefused("functions nested deeper than 32"));
}

} // namespace
} // namespace tovan::test

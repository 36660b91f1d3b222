/*
 * Reads the body of a NURBS surface: two spline blocks, then a grid of poles with optional weights
 * in a plain or a packed tail. The pole counts of the knots give the rows (u) and columns (v), and
 * both grids are stored row by row. Poles and weights each have a compressed form, chosen by the
 * layout or by a byte in the stream. Of the other values in the tails nothing is kept, but they
 * are read in order because the position of later fields depends on them.
 */
#include "CATRM/solid/CATRM_CGMBlocks.hxx"
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"

namespace tovan::internal {
namespace {

namespace Level = CATRM_CGMLevel;

// The lead byte of compressed poles.
constexpr std::uint8_t RationalPoles = 0x1;

// The mask of the packed tail of a NURBS surface: a set bit leaves out a group of values.
enum class TailGroup : std::uint16_t
{
    Rational = 0x0001, // Set: the weights follow.
    FirstShorts = 0x0004,
    SecondShorts = 0x0008,
    FirstAndThirdValues = 0x0010,
    SecondValue = 0x0020,
    FourthValue = 0x0040,
    FirstLowBounds = 0x0080,
    SecondLowBounds = 0x0400,
    SecondHighBounds = 0x0800,
    FirstOptional = 0x1000,
    SecondOptional = 0x2000,
    FirstBlockStart = 0x4000,
    BlockEnds = 0x8000
};

// The lead byte of a row of packed weights.
enum class WeightRow : std::uint8_t
{
    Symmetric = 0x1,
    AsPrevious = 0x2,
    RepeatedStart = 0x4
};
// The mask has 16 bits, so pairs from the seventeenth on are never mirrored and store both
// weights.
constexpr std::size_t MirrorBits = 16;

std::vector<gp_XYZ> ReadPoleGrid(CATRM_CGMFieldReader& fields, std::size_t count)
{
    std::vector<gp_XYZ> poles(fields.Count(count, 3 * sizeof(double)));
    for (gp_XYZ& pole : poles)
        pole = fields.Vector3d();
    return poles;
}

std::vector<gp_XYZ> ReadCompressedPoles(CATRM_CGMFieldReader& fields, std::size_t rows, std::size_t columns)
{
    // A 32-bit size comes first, and the decoder gets a view of just that block.
    return CATRM_DecodeCompressedPoints(fields.View().GetView(fields.U32()), rows, columns);
}

//! A row of weights that may repeat its first weight at its start and mirror its first half.
void ReadSymmetricRow(CATRM_CGMFieldReader& fields, std::span<double> row, bool hasRepeatedStart)
{
    const std::uint16_t mirrored = fields.U16();
    const std::uint16_t repeated = hasRepeatedStart ? fields.U16() : 0;
    const std::size_t half = row.size() / 2;
    // The row is filled in pairs from both ends towards the middle. With five weights, a mask of 1
    // and one repeat, the first weight is read and copied to the last, the second repeats the
    // first, and the fourth and then the middle one are read.
    for (std::size_t j = 0; j < half; ++j) {
        row[j] = j == 0 || j > repeated ? fields.Double() : row[0];
        const bool isMirrored = j < MirrorBits && ((mirrored >> j) & 1);
        row[row.size() - 1 - j] = isMirrored ? row[j] : fields.Double();
    }
    if (row.size() % 2 == 1)
        row[half] = fields.Double();
}

std::vector<double> ReadPackedWeights(CATRM_CGMFieldReader& fields, std::size_t rows, std::size_t columns)
{
    // Each row has at least its lead byte, hence the size of 1 given with the row count.
    std::vector<double> weights(fields.Count(rows, 1) * columns);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::span row(weights.data() + i * columns, columns);
        const Base_Flags<WeightRow> flags(fields.Byte());
        // Symmetric is tested first and hides AsPrevious if both are set. With neither, the row is
        // stored in full.
        if (flags.Has(WeightRow::Symmetric)) {
            ReadSymmetricRow(fields, row, flags.Has(WeightRow::RepeatedStart));
        } else if (flags.Has(WeightRow::AsPrevious)) {
            if (i == 0)
                fields.Fail("a first row of weights that repeats the one before");
            // The row before is complete in the same vector, so it can be copied from directly
            // ahead of this one.
            std::copy_n(row.data() - columns, columns, row.data());
        } else {
            for (double& weight : row)
                weight = fields.Double();
        }
    }
    return weights;
}

//! The values after the poles, of which only the weights are kept.
void ReadPlainTail(CATRM_CGMFieldReader& fields, CATSchema_NURBSSurface& surface, std::size_t rows, std::size_t columns)
{
    const bool isCompressed = fields.Has(CATRM_CGMLayout::CompressedPoles);
    bool isRational = false;
    if (isCompressed) {
        // The rational flag is a bit of the lead byte here, but a coded value of its own ahead of
        // plain poles.
        isRational = (fields.Byte() & RationalPoles) != 0;
        surface.myPoles = ReadCompressedPoles(fields, rows, columns);
    } else {
        isRational = fields.DecodeIsOne();
        surface.myPoles = ReadPoleGrid(fields, rows * columns);
    }
    if (isRational) {
        surface.myWeights = fields.Has(CATRM_CGMLayout::PackedWeights) ? ReadPackedWeights(fields, rows, columns)
                                                                       : fields.Doubles(rows * columns);
    }
    fields.SkipDecoded16(4);
    fields.Doubles(8);
    // These three values exist only after plain poles.
    if (!isCompressed)
        fields.SkipDecoded16(3);
    fields.Doubles(8);
    for (int i = 0; i < 2; ++i)
        CATRM_SkipOptionalShort(fields);
    if (fields.Level() >= Level::NURBSSurfaceTailValues)
        fields.SkipDecoded16(2);
}

void ReadPackedTail(CATRM_CGMFieldReader& fields, CATSchema_NURBSSurface& surface, std::size_t rows,
                    std::size_t columns)
{
    surface.myPoles = fields.Has(CATRM_CGMLayout::CompressedPoles) ? ReadCompressedPoles(fields, rows, columns)
                                                                   : ReadPoleGrid(fields, rows * columns);
    // A clear bit means that the group is stored, except for Rational, where a set bit announces
    // the weights.
    const Base_Flags<TailGroup> omitted(fields.Decode16());
    const auto skip16 = [&](TailGroup group, std::size_t count) {
        if (!omitted.Has(group))
            fields.SkipDecoded16(count);
    };
    const auto skipDoubles = [&](TailGroup group, std::size_t count) {
        if (!omitted.Has(group))
            fields.Doubles(count);
    };
    // The calls follow the order of the stream, which is not the order suggested by the names: the
    // first and third values come before the second.
    skip16(TailGroup::FirstShorts, 2);
    skip16(TailGroup::SecondShorts, 2);
    skip16(TailGroup::FirstAndThirdValues, 2);
    skip16(TailGroup::SecondValue, 1);
    skip16(TailGroup::FourthValue, 1);
    skipDoubles(TailGroup::FirstLowBounds, 2);
    // These two values have no bit in the mask and are always stored.
    fields.Doubles(2);
    skipDoubles(TailGroup::SecondLowBounds, 2);
    skipDoubles(TailGroup::SecondHighBounds, 2);
    for (const TailGroup group : {TailGroup::FirstOptional, TailGroup::SecondOptional}) {
        if (!omitted.Has(group))
            fields.U16();
    }
    const bool hasStart = !omitted.Has(TailGroup::FirstBlockStart);
    const bool hasEnds = !omitted.Has(TailGroup::BlockEnds);
    // The last block shrinks with its two bits: eight values with both parts, six with the ends
    // only, four with the start only. A mask of 0xC000 leaves it out altogether.
    fields.Doubles(hasStart && hasEnds ? 8 : hasEnds ? 6 : hasStart ? 4 : 0);
    // The weights close the packed tail, while the plain tail has them right after the poles.
    if (omitted.Has(TailGroup::Rational))
        surface.myWeights = fields.Doubles(rows * columns);
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_NURBSSurface& surface)
{
    surface.myUKnots = CATRM_ReadSplineBlock(fields);
    surface.myVKnots = CATRM_ReadSplineBlock(fields);
    // The sizes come from the knots alone, so both spline blocks must be read before any pole.
    const std::size_t rows = fields.Count(surface.myUKnots.PoleCount(), 1);
    const std::size_t columns = fields.Count(surface.myVKnots.PoleCount(), 1);
    // The product is checked as well as its factors, since two modest counts can still make a very
    // large grid.
    fields.Count(rows * columns, 1);
    if (fields.Has(CATRM_CGMLayout::PackedPoleTail))
        ReadPackedTail(fields, surface, rows, columns);
    else
        ReadPlainTail(fields, surface, rows, columns);
}

} // namespace tovan::internal

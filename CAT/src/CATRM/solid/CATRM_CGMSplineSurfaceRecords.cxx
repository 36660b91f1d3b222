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
constexpr std::size_t MirrorBits = 16;

// The kinds of fillet whose record holds a value of each type.
constexpr std::int16_t FilletKindsWithDouble[] = {1, 5, 8};
constexpr std::int16_t FilletKindWithShort = 3;

// The kinds of draft data.
constexpr std::uint16_t DraftOfSevenValues = 1;
constexpr std::uint16_t DraftOfDirection = 0;
constexpr std::size_t LinksOfDraftWithByte = 3;

constexpr std::size_t FilletSectionSize = 10;
constexpr std::size_t RulingSize = 6;

std::vector<gp_XYZ> ReadPoleGrid(CATRM_CGMFieldReader& fields, std::size_t count)
{
    std::vector<gp_XYZ> poles(fields.Count(count, 3 * sizeof(double)));
    for (gp_XYZ& pole : poles)
        pole = fields.Vector3d();
    return poles;
}

std::vector<gp_XYZ> ReadCompressedPoles(CATRM_CGMFieldReader& fields, std::size_t rows, std::size_t columns)
{
    return CATRM_DecodeCompressedPoints(fields.View().GetView(fields.U32()), rows, columns);
}

//! A row of weights that may repeat its first weight at its start and mirror its first half.
void ReadSymmetricRow(CATRM_CGMFieldReader& fields, std::span<double> row, bool hasRepeatedStart)
{
    const std::uint16_t mirrored = fields.U16();
    const std::uint16_t repeated = hasRepeatedStart ? fields.U16() : 0;
    const std::size_t half = row.size() / 2;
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
    std::vector<double> weights(fields.Count(rows, 1) * columns);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::span row(weights.data() + i * columns, columns);
        const Base_Flags<WeightRow> flags(fields.Byte());
        if (flags.Has(WeightRow::Symmetric)) {
            ReadSymmetricRow(fields, row, flags.Has(WeightRow::RepeatedStart));
        } else if (flags.Has(WeightRow::AsPrevious)) {
            if (i == 0)
                fields.Fail("a first row of weights that repeats the one before");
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
    if (!isCompressed)
        fields.SkipDecoded16(3);
    fields.Doubles(8);
    for (int i = 0; i < 2; ++i)
        CATRM_SkipOptionalShort(fields);
    if (fields.Level() >= Level::Flags)
        fields.SkipDecoded16(2);
}

void ReadPackedTail(CATRM_CGMFieldReader& fields, CATSchema_NURBSSurface& surface, std::size_t rows,
                    std::size_t columns)
{
    surface.myPoles = fields.Has(CATRM_CGMLayout::CompressedPoles) ? ReadCompressedPoles(fields, rows, columns)
                                                                   : ReadPoleGrid(fields, rows * columns);
    const Base_Flags<TailGroup> omitted(fields.Decode16());
    const auto skip16 = [&](TailGroup group, std::size_t count) {
        if (!omitted.Has(group))
            fields.SkipDecoded16(count);
    };
    const auto skipDoubles = [&](TailGroup group, std::size_t count) {
        if (!omitted.Has(group))
            fields.Doubles(count);
    };
    skip16(TailGroup::FirstShorts, 2);
    skip16(TailGroup::SecondShorts, 2);
    skip16(TailGroup::FirstAndThirdValues, 2);
    skip16(TailGroup::SecondValue, 1);
    skip16(TailGroup::FourthValue, 1);
    skipDoubles(TailGroup::FirstLowBounds, 2);
    fields.Doubles(2);
    skipDoubles(TailGroup::SecondLowBounds, 2);
    skipDoubles(TailGroup::SecondHighBounds, 2);
    for (const TailGroup group : {TailGroup::FirstOptional, TailGroup::SecondOptional}) {
        if (!omitted.Has(group))
            fields.U16();
    }
    const bool hasStart = !omitted.Has(TailGroup::FirstBlockStart);
    const bool hasEnds = !omitted.Has(TailGroup::BlockEnds);
    fields.Doubles(hasStart && hasEnds ? 8 : hasEnds ? 6 : hasStart ? 4 : 0);
    if (omitted.Has(TailGroup::Rational))
        surface.myWeights = fields.Doubles(rows * columns);
}

template <std::size_t Size, typename Value>
std::vector<Value> ReadGroups(CATRM_CGMFieldReader& fields, std::size_t count, Value (*make)(const double*))
{
    const std::vector<double> values = fields.Doubles(fields.Count(count, Size * sizeof(double)) * Size);
    std::vector<Value> groups;
    groups.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        groups.push_back(make(values.data() + Size * i));
    return groups;
}

CATSchema_FilletSection MakeSection(const double* values)
{
    return {gp_XYZ(values[0], values[1], values[2]), gp_XYZ(values[3], values[4], values[5]),
            gp_XYZ(values[6], values[7], values[8]), values[9]};
}

CATSchema_GenericRuledSurface::Ruling MakeRuling(const double* values)
{
    return {gp_XYZ(values[0], values[1], values[2]), gp_XYZ(values[3], values[4], values[5])};
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_NURBSSurface& surface)
{
    surface.myUKnots = CATRM_ReadSplineBlock(fields);
    surface.myVKnots = CATRM_ReadSplineBlock(fields);
    const std::size_t rows = fields.Count(surface.myUKnots.PoleCount(), 1);
    const std::size_t columns = fields.Count(surface.myVKnots.PoleCount(), 1);
    fields.Count(rows * columns, 1);
    if (fields.Has(CATRM_CGMLayout::PackedPoleTail))
        ReadPackedTail(fields, surface, rows, columns);
    else
        ReadPlainTail(fields, surface, rows, columns);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_GenericFillet& surface)
{
    const std::int32_t count = fields.DecodeSigned();
    surface.myKnotVector = CATRM_ReadSplineBlock(fields);
    const std::size_t sections = fields.Count(count, FilletSectionSize * sizeof(double));
    surface.mySectionValues = ReadGroups<FilletSectionSize>(fields, sections, MakeSection);
    surface.mySectionFirstDerivatives = ReadGroups<FilletSectionSize>(fields, sections, MakeSection);
    surface.mySectionSecondDerivatives = ReadGroups<FilletSectionSize>(fields, sections, MakeSection);
    CATSchema_Limits& limits = surface.myLimits;
    fields.Read(limits.myUMin, limits.myUMax, limits.myVMin, limits.myVMax, surface.mySectionLength);
    fields.Decode32();
    fields.Double();
    surface.myReferenceLength = fields.Double();
    fields.Decode16();
    if (fields.Flag())
        fields.Vector3dList(sections);
    if (fields.Level() >= Level::NoLoopSpans) {
        fields.Skip(4);
        fields.Doubles(fields.Level() >= Level::OptionalPairs ? 3 : 2);
        if (fields.Level() >= Level::LongSweeps)
            fields.Skip(2);
    }
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_GenericRuledSurface& surface)
{
    const std::int32_t count = fields.DecodeSigned();
    surface.myKnotVector = CATRM_ReadSplineBlock(fields);
    const std::size_t rulings = fields.Count(count, RulingSize * sizeof(double));
    surface.myPositions = ReadGroups<RulingSize>(fields, rulings, MakeRuling);
    surface.myFirstDerivatives = ReadGroups<RulingSize>(fields, rulings, MakeRuling);
    surface.mySecondDerivatives = ReadGroups<RulingSize>(fields, rulings, MakeRuling);
    CATSchema_Limits& limits = surface.myLimits;
    fields.Read(limits.myUMin, limits.myUMax, limits.myVMin, limits.myVMax, surface.myRulingStart, surface.myRulingEnd);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_FilletSurface& surface)
{
    fields.Decode16();
    surface.myFilletKind = static_cast<std::int16_t>(fields.Decode16());
    if (std::ranges::find(FilletKindsWithDouble, surface.myFilletKind) != std::end(FilletKindsWithDouble))
        fields.Double();
    else if (surface.myFilletKind == FilletKindWithShort)
        fields.Decode16();
    fields.SkipDecoded16(2);
    fields.Double();
    fields.SkipDecoded16(2);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_DraftSurface& surface)
{
    fields.SkipDecoded16(2);
    const std::uint16_t type = fields.Decode16();
    if (type == DraftOfSevenValues) {
        fields.Doubles(7);
    } else if (type == DraftOfDirection) {
        fields.Doubles(8);
        if (surface.StoredLinkCount() >= LinksOfDraftWithByte)
            fields.Byte();
    }
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ChamferSurface&)
{
    fields.SkipDecoded16(2);
    if (fields.Flag())
        fields.SkipDecoded16(2);
    if (fields.Level() >= Level::Flags) {
        fields.Decode32();
        fields.Doubles(2);
    }
}

} // namespace tovan::internal

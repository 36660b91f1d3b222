/*
 * Reads a modeller stream from front to back: byte order, release string, the block that depends
 * on the level, the record container, the trailer. What is read early decides how later bytes are
 * read, so the level, the flags and the variant go into one context that the field reader and the
 * record reader share. The records lie before the trailer but need a value from it, so they are
 * set aside as a view and built into entities last.
 */
#include "CATRM/solid/CATRM_CGMStream.hxx"

#include "CATRM/solid/CATRM_CGMNames.hxx"
#include "CATRM/solid/CATRM_CGMRecordHeader.hxx"

namespace tovan::internal {
namespace {

namespace Level = CATRM_CGMLevel;

constexpr std::uint8_t BigEndianMark = 0;
constexpr std::size_t ReleaseOffset = 4;
constexpr std::size_t ShortPaddingSize = 8;
constexpr std::size_t LongPaddingSize = 18;
constexpr std::size_t CountPrefixSize = 4;
constexpr std::uint8_t NoFlags = 0x1;
constexpr std::size_t ExtentIndex = 3;

//! Real parts have a tolerance of 0.001 mm. One far from that is damage, and would make the mending of bodies endless.
constexpr double LeastTolerance = 1e-6;
constexpr double GreatestTolerance = 1;

//! From release 21 on the flags take as many bytes as they need: a lead byte that tells how many, or that they are 0.
std::uint64_t ReadFlagsWord(CATRM_CGMFieldReader& fields)
{
    // The short form is a plain 16-bit word, without a lead byte.
    if (fields.Level() <= Level::LastShortFlags)
        return fields.U16();
    const std::uint8_t lead = fields.Byte();
    // A set bit 0 means that no flag bytes follow. Otherwise the upper seven bits are the number
    // of bytes: a lead of 0x04 gives 2, and the bytes 0x34 0x12 then make 0x1234, lowest byte
    // first.
    if (lead & NoFlags)
        return 0;
    const std::size_t size = lead >> 1;
    // Eight bytes fill the word. A ninth would need a shift by 64 bits, which the language leaves
    // undefined.
    if (size > sizeof(std::uint64_t))
        fields.Fail("flags of " + std::to_string(size) + " bytes");
    std::uint64_t flags = 0;
    for (std::size_t i = 0; i < size; ++i)
        flags |= std::uint64_t{fields.Byte()} << (8 * i);
    return flags;
}

void SelectLayout(CATRM_CGMContext& context, std::uint64_t flags)
{
    // The flags must be in the context before the records are read, since the record bodies choose
    // their layout by them. Either of two flags makes the integers scalable.
    context.myFlags = CATRM_CGMFlags(flags);
    context.myIsScalable = context.myFlags.Has(CATRM_CGMLayout::ScalableIntegers) ||
                           context.myFlags.Has(CATRM_CGMLayout::ScalableIntegersToo);
}

//! The fields between the release strings and the records, of which the record count is all that is kept.
std::uint32_t ReadLevelBlock(CATRM_CGMFieldReader& fields, CATRM_CGMContext& context, std::string_view release)
{
    const std::uint16_t level = context.myLevel;
    if (level >= Level::Flags) {
        SelectLayout(context, ReadFlagsWord(fields));
        // The later threshold is tested first, because a level that reaches it would pass the test
        // for the short padding as well.
        if (level >= Level::LongPadding)
            fields.Skip(LongPaddingSize);
        else if (level >= Level::ShortPadding)
            fields.Skip(ShortPaddingSize);
        if (level < Level::CountFrame)
            return fields.Compact();
        // Four or five bytes stand before the count and one after it. That last byte must be
        // passed too, or the list that follows would be read one byte early.
        fields.Skip(CountPrefixSize + (level >= Level::CountMarker ? 1 : 0));
        const std::uint32_t count = fields.Compact();
        fields.Skip(1);
        return count;
    }
    // A stored variant is taken as it is. At the level that two releases share, only the release
    // string tells them apart; in other cases the variant keeps the value it had in the context.
    if (level >= Level::VariantField)
        context.myVariant = fields.U16();
    else if (level == Level::SharedVariant && release == CATRM_CGMNames::Release17A)
        context.myVariant = 0;
    else if (level == Level::SharedVariant && release == CATRM_CGMNames::Release17C)
        context.myVariant = 2;
    return fields.Compact();
}

//! The trailer up to its six values; what follows them is not needed.
void ReadTrailer(CATRM_CGMFieldReader& fields, CATBase_PartModel::TrailerValues& values)
{
    // None of these fields is kept, but their lengths vary, so they have to be decoded one by one
    // to find where the six values start.
    fields.SkipCompactList();
    fields.Compact();
    if (fields.Level() >= Level::SharedVariant && fields.Level() <= Level::LastTrailerCounts)
        fields.SkipCompacts(4);
    fields.Decode32();
    for (double& value : values)
        value = fields.Double();
}

} // namespace

CATRM_CGMRecordReport CATRM_CGMParseStream(Base_ByteView stream, const CATRM_CGMSelection& selection,
                                           CATBase_PartModel& part, const Base_ProgressStatus& progress)
{
    CATRM_CGMContext context;
    CATRM_CGMFieldReader fields(stream, context);
    // A first byte of 0 turns on swapping. This has to happen before the first value of several
    // bytes is read.
    stream.SetSwapped(fields.Byte() == BigEndianMark);
    fields.Skip(ReleaseOffset);
    const std::string release = fields.String();
    context.myLevel = CATRM_CGMLevelFromString(release);
    if (context.myLevel >= Level::SecondString)
        fields.String();
    const std::uint32_t count = ReadLevelBlock(fields, context, release);
    fields.SkipCompactList();
    fields.Skip(context.myLevel >= Level::RecordsByte ? 3 : 2);

    // For a container the ID field holds the size in bytes of the records inside, which is why it
    // is passed to GetView below. The stream then stands at the trailer.
    const CATRM_CGMRecordHeader container = CATRM_CGMRecordReader(context).Next(stream);
    if (!container.myIsContainer)
        fields.Fail("the records lie in no container");
    const Base_ByteView records = stream.GetView(container.myID);
    ReadTrailer(fields, part.myTrailerValues);
    // The test is a negated "within the range", so a tolerance that is not a number is refused
    // too: its comparisons are false. Both bounds are themselves accepted.
    if (!(part.Tolerance() >= LeastTolerance && part.Tolerance() <= GreatestTolerance)) {
        CATRM_CGMRecordReport report;
        report.myRefusedTolerance = part.Tolerance();
        return report;
    }
    // Must be set before the entities are built: planes that store no limits take theirs from this
    // extent.
    context.myExtent = part.myTrailerValues[ExtentIndex];
    return CATRM_CGMBuildEntities(records, count, context, selection, part.myEntities, progress);
}

} // namespace tovan::internal

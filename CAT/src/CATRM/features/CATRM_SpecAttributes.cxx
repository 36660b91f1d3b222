/*
 * Decodes the attributes of feature objects and early objects, field by field in stream order.
 * Links that belong to an object's contents are not read here. Fields without a use are still
 * skipped one by one, because the next field starts where the last one ended. The stream's version
 * and the flags read along the way decide which fields are present.
 */
#include "CATRM/features/CATRM_SpecAttributes.hxx"

#include "CATRM/features/CATRM_FeatureNames.hxx"

#include <tovan/base/Base_Flags.hxx>

namespace tovan::internal {
namespace {

//! The optional fields after the values of an early attribute.
enum class EarlyField : std::uint32_t
{
    FirstInteger = 0x400,
    IntegerGroups = 0x800,
    SecondInteger = 0x1000
};

CATSchema_SpecDescriptor ReadDescriptor(CATRM_SpecDecoder& decoder)
{
    // The descriptor is a byte string with its own length, so a tail longer than the one extra
    // byte is left in this view and does not shift the decoder.
    Base_ByteView bytes = decoder.ReadBytes();
    CATSchema_SpecDescriptor descriptor;
    descriptor.myFlags = bytes.Read<std::uint8_t>();
    descriptor.myTypeCode = bytes.Read<std::uint8_t>();
    if (bytes.Remaining() == 1)
        descriptor.myExtra = bytes.Read<std::uint8_t>();
    return descriptor;
}

//! Each group is a run of reals or, when its count is negative, of strings.
void SkipTrailingBlock(CATRM_SpecDecoder& decoder)
{
    for (std::size_t groups = decoder.ReadCount(); groups > 0; --groups) {
        // A count of 3 reads three reals and leaves the second loop idle; -2 skips two strings; 0
        // does neither.
        const int count = decoder.ReadSigned();
        for (int i = 0; i < count; ++i)
            decoder.ReadReal();
        for (int i = 0; i > count; --i)
            decoder.SkipString();
    }
}

void SkipIntegerList(CATRM_SpecDecoder& decoder)
{
    decoder.ReadSlots(decoder.ReadSize(), [&] { decoder.SkipUnsigned(); });
}

// Reads the lists in their fixed stream order. Lists that are not kept must be consumed too, or
// those after them would be misread.
void ReadEarlyValues(CATRM_OSMReadersContext& context, CATSchema_SpecAttributeEarly& attribute)
{
    CATRM_SpecDecoder& decoder = context.Decoder();
    const auto readList = [&](auto readElement) { return decoder.CollectSlots(decoder.ReadSize(), readElement); };

    attribute.myFirstIntegers = readList([&] { return decoder.ReadSigned(); });
    // Streams below version 26 have only the first list of integers; the other lists stay empty.
    if (decoder.Version() < 26)
        return;
    attribute.myReals = readList([&] { return decoder.ReadReal(); });
    attribute.myStrings = readList([&] { return decoder.ReadString(); });
    SkipIntegerList(decoder);
    attribute.mySecondIntegers = readList([&] { return decoder.ReadSigned(); });
    // Unlike those of every other list, the absent links of this one have their suffix too.
    for (std::size_t count = decoder.ReadCount(); count > 0; --count) {
        // Accept takes the marker of an absent link; otherwise a whole link is read and dropped.
        if (!decoder.Accept(CATRM_SpecDecoder::Absent))
            context.Links().ReadExternalLink();
        decoder.SkipLinkSuffix();
    }
}

// The fields come in the order of the tests. With 0x1400, which is 0x400 + 0x1000, two integers
// are skipped and no groups are read.
void SkipEarlyFields(CATRM_SpecDecoder& decoder, Base_Flags<EarlyField> fields)
{
    if (fields.Has(EarlyField::FirstInteger))
        decoder.SkipUnsigned();
    if (fields.Has(EarlyField::IntegerGroups)) {
        for (std::size_t groups = decoder.ReadCount(); groups > 0; --groups) {
            decoder.SkipUnsigned();
            SkipIntegerList(decoder);
        }
    }
    if (fields.Has(EarlyField::SecondInteger))
        decoder.SkipUnsigned();
}

//! Every slot of a list of octets takes one byte, an absent one too.
std::vector<std::uint8_t> ReadOctetList(CATRM_SpecDecoder& decoder)
{
    const Base_ByteView::Bytes bytes = decoder.TakeBytes(decoder.ReadListSize());
    std::vector<std::uint8_t> octets(bytes.begin(), bytes.end());
    // The result can be shorter than the stored list: four slots of which one is absent give three
    // octets.
    std::erase(octets, CATRM_SpecDecoder::Absent);
    return octets;
}

} // namespace

CATSchema_SpecValue CATRM_ReadSpecValue(CATRM_OSMReadersContext& context, const CATSchema_SpecDescriptor& descriptor)
{
    CATRM_SpecDecoder& decoder = context.Decoder();
    // An absent value is a single marker, whatever the type, so this comes before the type is
    // looked at.
    if (decoder.Accept(CATRM_SpecDecoder::Absent))
        return {};

    // The same element reader serves a single value and a list; only a list has a size in front.
    const auto oneOrList = [&](auto readElement) -> CATSchema_SpecValue {
        if (descriptor.IsList())
            return {decoder.CollectSlots(decoder.ReadListSize(), readElement)};
        return {readElement()};
    };
    switch (descriptor.Type()) {
    case CATSchema_SpecType::Real:
    case CATSchema_SpecType::OtherReal:
        return oneOrList([&] { return decoder.ReadReal(); });
    case CATSchema_SpecType::Integer:
    case CATSchema_SpecType::OtherInteger:
        return oneOrList([&] { return decoder.ReadSigned(); });
    case CATSchema_SpecType::Octet:
        if (descriptor.IsList())
            return {ReadOctetList(decoder)};
        return {decoder.ReadByte()};
    case CATSchema_SpecType::Boolean:
        // Zero and negative numbers both read as false.
        return {decoder.ReadSigned() > 0};
    case CATSchema_SpecType::String:
    case CATSchema_SpecType::SecondString:
    case CATSchema_SpecType::ThirdString:
        return oneOrList([&] { return decoder.ReadString(); });
    case CATSchema_SpecType::ExternalLink:
        return oneOrList([&] {
            const CATSchema_SpecExternalLink link = context.Links().ReadExternalLink();
            // Only a link in a list is followed by a suffix.
            if (descriptor.IsList())
                decoder.SkipLinkSuffix();
            return link;
        });
    default:
        // Nothing is consumed here beyond the failed test for an absent value.
        return {};
    }
}

// The reference returned stays valid as more attributes are added, since growing a deque at its
// end does not move its elements. The store must outlive it.
CATSchema_SpecAttribute& CATRM_ReadSpecAttribute(CATRM_OSMReadersContext& context, CATRM_SpecAttributeStore& store)
{
    CATRM_SpecDecoder& decoder = context.Decoder();
    CATSchema_SharedString name = decoder.ReadString();
    const std::uint32_t number = decoder.ReadUnsigned();
    const CATSchema_SpecDescriptor descriptor = ReadDescriptor(decoder);
    decoder.SkipString();

    // Read before the attribute is created, because whether there is a value decides which deque
    // it goes to.
    CATSchema_SpecValue value = CATRM_ReadSpecValue(context, descriptor);
    CATSchema_SpecAttribute& attribute =
        value.IsEmpty() ? store.myPlain.emplace_back(&store.myMemory) : store.myValued.emplace_back(&store.myMemory);
    attribute.myName = std::move(name);
    attribute.myNumber = number;
    attribute.myDescriptor = descriptor;
    // The reference above has the type without a value, so the value is set through the deque's
    // last element, which is the same attribute.
    if (!value.IsEmpty())
        store.myValued.back().myValue = std::move(value);

    if (descriptor.HasTrailingBlock())
        SkipTrailingBlock(decoder);
    // Skipping a string for this one attribute would swallow the start of what follows it.
    if (attribute.myName != CATRM_FeatureNames::AttributeWithoutLastString)
        decoder.SkipString();
    return attribute;
}

CATSchema_SpecAttributeEarly CATRM_ReadEarlySpecAttribute(CATRM_OSMReadersContext& context)
{
    CATRM_SpecDecoder& decoder = context.Decoder();
    CATSchema_SpecAttributeEarly attribute;
    attribute.myName = decoder.ReadString();
    decoder.SkipString();
    ReadEarlyValues(context, attribute);
    // Version 26 itself has all the lists of values but not this byte.
    if (decoder.Version() > 26)
        decoder.SkipBytes(1);

    // A zero ends the attribute, and its number keeps its default. Otherwise the optional fields
    // come first, then an integer to skip, then the number.
    if (const std::uint32_t fields = decoder.ReadUnsigned(); fields != 0) {
        SkipEarlyFields(decoder, Base_Flags<EarlyField>(fields));
        decoder.SkipUnsigned();
        attribute.myNumber = decoder.ReadUnsigned();
    }
    return attribute;
}

} // namespace tovan::internal

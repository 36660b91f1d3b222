/*
 * Attaches named, typed values to objects that already exist. Values are matched to objects by
 * position alone, so the objects must still be in the order in which they were read. ReadValue and
 * ReadList call each other for nested lists and pass the depth along.
 */
#include "CATRM/features/CATRM_SpecSections.hxx"
#include "CATRM/properties/CATRM_NamedValue.hxx"

namespace tovan::internal {
namespace {

constexpr int MaxListDepth = 32;

enum class Kind : std::uint8_t
{
    Boolean = 2,
    FirstInteger = 3,
    SecondInteger = 4,
    ThirdInteger = 5,
    Real = 6,
    String = 11,
    List = 12,
    Bytes = 13,
    LateString = 14
};

CATSchema_SpecValue ReadValue(CATRM_SpecDecoder& decoder, std::string_view name, int depth);

std::vector<CATSchema_SpecValue> ReadList(CATRM_SpecDecoder& decoder, int depth)
{
    // A value outside a list has depth 0 and its list depth 1, so 32 levels pass and the next one
    // fails before the recursion goes deeper.
    if (depth > MaxListDepth)
        decoder.Fail("lists are nested too deeply");
    std::vector<CATSchema_SpecValue> items;
    // Empty items stay in the list to keep the positions of the others.
    for (std::size_t count = decoder.ReadSize(); count > 0; --count)
        items.push_back(ReadValue(decoder, {}, depth));
    return items;
}

CATSchema_SpecValue ReadValue(CATRM_SpecDecoder& decoder, std::string_view name, int depth)
{
    switch (static_cast<Kind>(decoder.ReadUnsigned())) {
    case Kind::Boolean:
        return {decoder.ReadSigned() > 0};
    case Kind::FirstInteger:
    case Kind::SecondInteger:
    case Kind::ThirdInteger:
        return {decoder.ReadSigned()};
    case Kind::Real:
        return {decoder.ReadReal()};
    case Kind::String:
        return {decoder.ReadString()};
    case Kind::List:
        return {ReadList(decoder, depth + 1)};
    case Kind::Bytes:
        return CATRM_DecodeNamedValue(decoder.ReadBytes(), name);
    case Kind::LateString:
        // Below version 27 nothing is read for this kind, and the value is empty.
        if (decoder.Version() >= 27)
            return {decoder.ReadString()};
    }
    return {};
}

} // namespace

void CATRM_ReadSpecNamedValues(CATRM_SpecDecoder& decoder, CATSchema_SpecObjects& objects)
{
    for (const auto& object : objects) {
        for (std::size_t count = decoder.ReadSize(); count > 0; --count) {
            CATSchema_SharedString name = decoder.ReadString();
            CATSchema_SpecValue value = ReadValue(decoder, name.View(), 0);
            if (!value.IsEmpty())
                object->myNamedValues.push_back({std::move(name), std::move(value)});
        }
    }
}

} // namespace tovan::internal

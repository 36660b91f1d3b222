/*
 * Decodes a value whose name, not its bytes, tells the layout. Both layouts open with a skipped
 * byte and a byte of flags; an appearance then stores one field for each flag set, while
 * visibility is the flag itself.
 */
#include "CATRM/properties/CATRM_NamedValue.hxx"

#include "CATRM/properties/CATRM_MarshalNames.hxx"

#include <tovan/base/Base_Flags.hxx>

namespace tovan::internal {
namespace {

namespace Names = CATRM_MarshalNames;

//! The fields that an appearance stores, in this order.
enum class VisualField : std::uint8_t
{
    // Fields are stored from the lowest bit to the highest.
    Color = 0x01,
    FirstOption = 0x02,
    Unused1 = 0x04,
    Unused2 = 0x08,
    Unused3 = 0x10,
    SecondOption = 0x20
};

enum class GlobalState : std::uint8_t
{
    Hidden = 0x08
};

template <typename Bit>
Base_Flags<Bit> ReadFlags(Base_ByteView& bytes)
{
    bytes.Skip(1);
    return Base_Flags<Bit>(bytes.Read<std::uint8_t>());
}

CATSchema_VisualProperty ReadVisualProperty(Base_ByteView& bytes)
{
    const auto fields = ReadFlags<VisualField>(bytes);
    CATSchema_VisualProperty property;
    // Braces make the three reads run from left to right, so the components keep their stored
    // order.
    if (fields.Has(VisualField::Color))
        property.myColor = {bytes.Read<std::uint8_t>(), bytes.Read<std::uint8_t>(), bytes.Read<std::uint8_t>()};
    if (fields.Has(VisualField::FirstOption))
        property.myFirstOption = bytes.Read<std::uint8_t>();
    // These fields take up a byte each although nothing keeps them. With flags 0x25, three colour
    // bytes come first, one byte is skipped here, and the fifth is the second option.
    for (const VisualField unused : {VisualField::Unused1, VisualField::Unused2, VisualField::Unused3}) {
        if (fields.Has(unused))
            bytes.Skip(1);
    }
    if (fields.Has(VisualField::SecondOption))
        property.mySecondOption = bytes.Read<std::uint8_t>();
    return property;
}

} // namespace

// The view is taken by value, so reading moves a copy and not the caller's view.
CATSchema_SpecValue CATRM_DecodeNamedValue(Base_ByteView bytes, std::string_view name)
{
    if (name == Names::MeshAppearanceValue || name == Names::InstanceAppearanceValue)
        return {ReadVisualProperty(bytes)};
    // The bit says hidden and the answer says visible: flags 0x08 give false, 0x00 give true.
    if (name == Names::VisibilityValue)
        return {!ReadFlags<GlobalState>(bytes).Has(GlobalState::Hidden)};
    return {};
}

} // namespace tovan::internal

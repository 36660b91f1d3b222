/*
 * Formats text, colours and properties for the report's tree of lines. The Show functions write
 * through the Outline they are given, at its level.
 */
#include "Outline.hxx"

#include <cmath>

namespace tovan::inspect {
namespace {

// Two hex digits for a channel from 0 to 1; a value outside that range would wrap in the cast to a
// byte.
std::string ChannelToHex(float channel)
{
    constexpr std::string_view digits = "0123456789abcdef";
    // Rounds to the nearest step: 0.5 gives 127.5, then 128, and so "80" (128 / 16 = 8, 128 % 16 =
    // 0).
    const auto byte = static_cast<std::uint8_t>(std::lround(channel * 255.0f));
    return {digits[byte / digits.size()], digits[byte % digits.size()]};
}

template <typename Number>
Number Printable(Number number)
{
    return number;
}

// Overload resolution prefers this to the template for text, so that text is quoted and other
// values print as they are.
std::string Printable(const Base_UTF16String& text)
{
    return Quoted(text);
}

} // namespace

std::string Quoted(const Base_UTF16String& text)
{
    return '"' + text.ToUTF8() + '"';
}

std::string ToHex(const ModelData_Color& color)
{
    const std::string opaque =
        '#' + ChannelToHex(color.myRed) + ChannelToHex(color.myGreen) + ChannelToHex(color.myBlue);
    return color.myAlpha < 1.0f ? opaque + ChannelToHex(color.myAlpha) : opaque;
}

void ShowAppearance(const ModelData_AppearanceHandle& appearance, const Outline& outline)
{
    if (appearance)
        outline.Line("colour ", ToHex(appearance->myColor));
}

void ShowProperties(ModelData_PropertyTable* table, const Outline& outline)
{
    if (!table)
        return;
    for (const ModelData_Property& property : table->Properties()) {
        // The generic lambda is compiled for each type the value can hold, so a new type needs a
        // Printable that the stream can write.
        std::visit(
            [&](const auto& value) { outline.Line("property ", property.myName.ToUTF8(), " = ", Printable(value)); },
            property.myValue);
    }
}

} // namespace tovan::inspect

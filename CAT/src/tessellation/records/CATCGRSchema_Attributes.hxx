#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace tovan::internal {

//! Each channel runs from 0 to 1.
struct CATCGRSchema_RGBAColor
{
    float myRed = 1.0f;
    float myGreen = 1.0f;
    float myBlue = 1.0f;
    float myAlpha = 1.0f;

    auto operator<=>(const CATCGRSchema_RGBAColor&) const = default;
};

//! How a representation or a primitive is drawn.
struct CATCGRSchema_GraphicAttributeSet
{
    static constexpr std::uint32_t DefaultFlags = 0xFD040400;
    static constexpr std::uint32_t TrueColorIndex = 0xFF;
    static constexpr int ColorIndexShift = 24;
    static constexpr int LinePatternShift = 18;
    static constexpr int LineWidthShift = 12;
    static constexpr std::uint32_t LineCodeMask = 0x3F;

    //! The colour, unless it is a mere filler.
    std::optional<CATCGRSchema_RGBAColor> ValidColor() const
    {
        return myFlags >> ColorIndexShift == TrueColorIndex ? std::optional(myColor) : std::nullopt;
    }

    std::uint32_t LineWidthCode() const { return (myFlags >> LineWidthShift) & LineCodeMask; }
    std::uint32_t LinePatternCode() const { return (myFlags >> LinePatternShift) & LineCodeMask; }

    std::uint32_t myFlags = DefaultFlags;
    CATCGRSchema_RGBAColor myColor;
};

//! The look of a face that carries its own.
struct CATCGRSchema_SurfaceAttributes
{
    CATCGRSchema_RGBAColor myColor;
};

//! The header of a representation.
struct CATCGRSchema_BagRepBase
{
    CATCGRSchema_GraphicAttributeSet myAttributes;

    //! The low 32 bits of the identifier of the body shown; 0 for none. Several records may have the same.
    std::uint32_t myIdentifier = 0;
};

} // namespace tovan::internal

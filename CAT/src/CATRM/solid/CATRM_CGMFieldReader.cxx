/*
 * Turns the bytes of a record into integers, strings, vectors and lists of doubles, moving on a
 * view that the caller owns. Scalable integers open with a lead byte whose two low bits mean
 * inline and complemented; the context decides whether Decode16 and Decode32 expect them. Nothing
 * here seeks, so fields must be read or skipped in their stored order.
 */
#include "CATRM/solid/CATRM_CGMFieldReader.hxx"

namespace tovan::internal {
namespace {

// The lead byte of a compact integer.
constexpr std::uint8_t CompactInline = 0x80;
constexpr std::uint8_t CompactFirstByte = 0x08;
constexpr int CompactByteCount = 4;

// The lead byte of a scalable integer.
constexpr std::uint8_t ScalableInline = 0x1;
constexpr std::uint8_t ScalableComplement = 0x2;
constexpr int ScalableShift = 2;

// A scalable 16-bit integer that is not inline selects one of two forms by two bits.
enum class Short16 : std::uint8_t
{
    TwelveBits = 1,
    Full = 2
};

} // namespace

gp_XYZ CATRM_CGMFieldReader::Vector3d()
{
    gp_XYZ vector;
    // Read assigns from left to right, which keeps x, y and z in stored order; constructor
    // arguments would have no fixed order.
    Read(vector.ChangeCoord(1), vector.ChangeCoord(2), vector.ChangeCoord(3));
    return vector;
}

gp_XY CATRM_CGMFieldReader::Vector2d()
{
    gp_XY vector;
    Read(vector.ChangeCoord(1), vector.ChangeCoord(2));
    return vector;
}

// A lead of 0x28 holds the bits 0x08 and 0x20, so bytes 0 and 2 follow: 0x34 and 0x12 give
// 0x120034. Bytes that are not named count as zero.
std::uint32_t CATRM_CGMFieldReader::Compact()
{
    const std::uint8_t lead = Byte();
    if (lead & CompactInline)
        return lead & ~CompactInline;
    std::uint32_t value = 0;
    for (int i = 0; i < CompactByteCount; ++i) {
        if (lead & (CompactFirstByte << i))
            value |= std::uint32_t{Byte()} << (8 * i);
    }
    return value;
}

void CATRM_CGMFieldReader::SkipCompacts(std::size_t count)
{
    // Only the lead byte tells an integer's length, so each must be decoded to get past it.
    for (std::size_t i = 0; i < count; ++i)
        Compact();
}

void CATRM_CGMFieldReader::SkipCompactList()
{
    SkipCompacts(Count(Compact(), 1));
}

// Lead 0x54 selects TwelveBits with a high nibble of 5, so a next byte of 0x21 gives 0x521. A form
// other than the two named takes no further byte and leaves 0.
std::uint16_t CATRM_CGMFieldReader::Decode16()
{
    if (!myContext.myIsScalable)
        return U16();
    const std::uint8_t lead = Byte();
    std::uint16_t value = 0;
    if (lead & ScalableInline)
        value = lead >> ScalableShift;
    else if (const auto form = static_cast<Short16>((lead >> ScalableShift) & 3); form == Short16::TwelveBits)
        value = static_cast<std::uint16_t>((lead >> 4) << 8 | Byte());
    else if (form == Short16::Full)
        value = U16();
    return (lead & ScalableComplement) ? static_cast<std::uint16_t>(~value) : value;
}

std::uint32_t CATRM_CGMFieldReader::Decode32()
{
    return myContext.myIsScalable ? Scalable32() : U32();
}

void CATRM_CGMFieldReader::SkipDecoded16(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        Decode16();
}

void CATRM_CGMFieldReader::SkipDecoded32(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        Decode32();
}

std::uint32_t CATRM_CGMFieldReader::Scalable32()
{
    const std::uint8_t lead = Byte();
    const auto value = static_cast<std::uint32_t>(ScalableBytes(lead, sizeof(std::uint32_t)));
    // Lead 0x03 is an inline 0 complemented, 0xFFFFFFFF, which DecodeSigned returns as -1.
    return (lead & ScalableComplement) ? ~value : value;
}

std::uint64_t CATRM_CGMFieldReader::Scalable64()
{
    const std::uint8_t lead = Byte();
    const std::uint64_t value = ScalableBytes(lead, sizeof(std::uint64_t));
    return (lead & ScalableComplement) ? ~value : value;
}

std::uint64_t CATRM_CGMFieldReader::ScalableBytes(std::uint8_t lead, std::size_t width)
{
    if (lead & ScalableInline)
        return lead >> ScalableShift;
    // Six bits allow sizes up to 63, hence the check against the width. Lead 0x08 with bytes 0x2C
    // and 0x01 gives 300, lowest byte first whatever the stream's byte order.
    const std::size_t size = lead >> ScalableShift;
    if (size > width)
        Fail("an integer of " + std::to_string(size) + " bytes");
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint64_t{Byte()} << (8 * i);
    return value;
}

std::string CATRM_CGMFieldReader::String()
{
    // The length has a fixed width even where the context says scalable.
    return std::string(myView.GetString(U32()));
}

std::vector<double> CATRM_CGMFieldReader::Doubles(std::size_t count)
{
    std::vector<double> values(Count(count, sizeof(double)));
    for (double& value : values)
        value = Double();
    return values;
}

std::vector<gp_XYZ> CATRM_CGMFieldReader::Vector3dList(std::size_t count)
{
    std::vector<gp_XYZ> values(Count(count, 3 * sizeof(double)));
    for (int coordinate = 1; coordinate <= 3; ++coordinate) {
        for (gp_XYZ& value : values)
            value.SetCoord(coordinate, Double());
    }
    return values;
}

std::vector<gp_XY> CATRM_CGMFieldReader::Vector2dList(std::size_t count)
{
    std::vector<gp_XY> values(Count(count, 2 * sizeof(double)));
    for (int coordinate = 1; coordinate <= 2; ++coordinate) {
        for (gp_XY& value : values)
            value.SetCoord(coordinate, Double());
    }
    return values;
}

} // namespace tovan::internal

/*
 * Decodes the number formats that record bodies are made of: compacts, narrow big-endian integers,
 * points and colours. The width of an index is worked out from a vertex count. Runs of one to
 * three bytes per value take a path specialised for that width, while compact runs are read value
 * by value.
 */
#include "tessellation/reading/CATRM_CGRRecordCursor.hxx"

#include <climits>

namespace tovan::internal {
namespace {

// The bytes 01 02 give 258. An empty span gives 0, which is how a single value without a width
// comes out as zero.
std::uint32_t BigEndian(Base_ByteView::Bytes bytes)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << CHAR_BIT | byte;
    return value;
}

//! With the width a constant, the inner loop unrolls: indices are the bulk of what a read has to decode.
template <std::size_t Width>
std::vector<std::uint32_t> ReadBigEndians(Base_ByteView& view, std::uint32_t count)
{
    std::vector<std::uint32_t> values(view.CheckCount(count, Width));
    const Base_ByteView::Bytes bytes = view.GetBytes(values.size() * Width);
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = BigEndian(bytes.subspan(index * Width, Width));
    return values;
}

//! A colour word holds red, green, blue and alpha, from its top byte down.
CATCGRSchema_RGBAColor ToColor(std::uint32_t word)
{
    // Byte 3 is the top one: 0xFF800000 gives red 1, green about 0.5, and blue and alpha 0.
    const auto channel = [word](int byte) {
        return static_cast<float>(static_cast<std::uint8_t>(word >> (byte * CHAR_BIT))) / UINT8_MAX;
    };
    return {channel(3), channel(2), channel(1), channel(0)};
}

} // namespace

CATRM_CGRWidth CATRM_CGRIndexWidth(std::uint32_t vertexCount)
{
    // Rounds the bits of the count up to whole bytes and relies on the order of the enumerators: 0
    // gives none, 255 one byte, 256 two and 65536 three. From 16777216 on the result is 4, which
    // is compact.
    return static_cast<CATRM_CGRWidth>((std::bit_width(vertexCount) + CHAR_BIT - 1) / CHAR_BIT);
}

void CATRM_CGRRecordCursor::SkipCompacts(int count)
{
    for (; count > 0; --count)
        ReadCompact();
}

std::uint32_t CATRM_CGRRecordCursor::ReadNarrow(CATRM_CGRWidth width)
{
    return width == CATRM_CGRWidth::Compact ? ReadCompact() : BigEndian(GetBytes(static_cast<std::size_t>(width)));
}

std::vector<std::uint32_t> CATRM_CGRRecordCursor::ReadNarrows(std::uint32_t count, CATRM_CGRWidth width)
{
    switch (width) {
    case CATRM_CGRWidth::None:
        return {};
    case CATRM_CGRWidth::OneByte:
        return ReadBigEndians<1>(*this, count);
    case CATRM_CGRWidth::TwoBytes:
        return ReadBigEndians<2>(*this, count);
    case CATRM_CGRWidth::ThreeBytes:
        return ReadBigEndians<3>(*this, count);
    case CATRM_CGRWidth::Compact:
        break;
    }
    std::vector<std::uint32_t> values(CheckCount(count));
    std::generate(values.begin(), values.end(), [this] { return ReadCompact(); });
    return values;
}

std::vector<CATCGRSchema_Point> CATRM_CGRRecordCursor::ReadPoints(std::uint32_t count)
{
    std::vector<CATCGRSchema_Point> points(CheckCount(count, sizeof(CATCGRSchema_Point)));
    std::generate(points.begin(), points.end(), [this] { return ReadPoint(); });
    return points;
}

CATCGRSchema_GraphicAttributeSet CATRM_CGRRecordCursor::ReadGraphicAttributes()
{
    // Braces fix the order of the two reads; as arguments of a plain function call they could run
    // in either order.
    return {Read<std::uint32_t>(), ToColor(Read<std::uint32_t>())};
}

} // namespace tovan::internal

#pragma once

#include "tessellation/records/CATCGRSchema_Attributes.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

#include <tovan/base/Base_ByteView.hxx>

namespace tovan::internal {

//! How many bytes each of a run of narrow integers takes. They are big-endian in streams of either byte order.
enum class CATRM_CGRWidth
{
    None,
    OneByte,
    TwoBytes,
    ThreeBytes,
    Compact
};

//! The width of the indices into a buffer of \a vertexCount vertices.
CATRM_CGRWidth CATRM_CGRIndexWidth(std::uint32_t vertexCount);

//! A cursor over tessellation records, which knows the encodings that their bodies are made of.
class CATRM_CGRRecordCursor : public Base_ByteView
{
public:
    explicit CATRM_CGRRecordCursor(const Base_ByteView& view) : Base_ByteView(view) {}

    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    bool ReadFlag() { return ReadByte() != 0; }

    //! One byte, or an escape byte and four.
    std::uint32_t ReadCompact()
    {
        const std::uint8_t first = ReadByte();
        return first == CompactEscape ? Read<std::uint32_t>() : first;
    }

    void SkipCompacts(int count);

    //! A compact count of items that follow and take a byte or more each.
    std::size_t ReadCount() { return CheckCount(ReadCompact()); }

    //! Zero, and nothing is read, when there is no width.
    std::uint32_t ReadNarrow(CATRM_CGRWidth width);

    //! Empty when there is no width: the stream then holds nothing that could vouch for the count.
    std::vector<std::uint32_t> ReadNarrows(std::uint32_t count, CATRM_CGRWidth width);

    template <typename Number>
    std::vector<Number> ReadNumbers(std::uint64_t count)
    {
        std::vector<Number> numbers(CheckCount(count, sizeof(Number)));
        if (!IsSwapped() && std::endian::native == std::endian::little && !numbers.empty())
            std::memcpy(numbers.data(), GetBytes(count * sizeof(Number)).data(), count * sizeof(Number));
        else
            std::generate(numbers.begin(), numbers.end(), [this] { return Read<Number>(); });
        return numbers;
    }

    CATCGRSchema_Point ReadPoint() { return {Read<float>(), Read<float>(), Read<float>()}; }
    std::vector<CATCGRSchema_Point> ReadPoints(std::uint32_t count);

    CATCGRSchema_GraphicAttributeSet ReadGraphicAttributes();

private:
    static constexpr std::uint8_t CompactEscape = 0xFF;
};

} // namespace tovan::internal

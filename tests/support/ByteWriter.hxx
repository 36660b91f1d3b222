/*
 * Collects bytes in memory for the test writers, with numbers in a byte order chosen once at
 * construction. The number methods go through Number and then Raw, so the order is applied in a
 * single place, while texts and raw bytes are left as they are.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tovan::test {

using Bytes = std::vector<std::uint8_t>;

//! Appends numbers and texts to a byte vector: the counterpart of Base_ByteView.
class ByteWriter
{
public:
    explicit ByteWriter(std::endian order = std::endian::little) : myOrder(order) {}

    // Integers are cut to their lowest bits without a check: U8(0x1FF) appends 0xFF.
    ByteWriter& U8(std::uint64_t value) { return Number(static_cast<std::uint8_t>(value)); }
    ByteWriter& U16(std::uint64_t value) { return Number(static_cast<std::uint16_t>(value)); }
    ByteWriter& U32(std::uint64_t value) { return Number(static_cast<std::uint32_t>(value)); }
    ByteWriter& F32(float value) { return Number(value); }
    ByteWriter& F64(double value) { return Number(value); }

    // The bytes are turned only if the chosen order differs from the machine's. 0x1234 as 16 bits
    // gives 34 12 in little endian and 12 34 in big endian.
    template <typename T>
    ByteWriter& Number(T value)
    {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        if (myOrder != std::endian::native)
            std::reverse(bytes.begin(), bytes.end());
        return Raw(bytes);
    }

    ByteWriter& Raw(std::span<const std::uint8_t> bytes);

    //! The characters alone, without a length or a terminator.
    ByteWriter& Text(std::string_view text);

    ByteWriter& Zeros(std::size_t count);

    std::size_t Size() const { return myBytes.size(); }
    const Bytes& Data() const { return myBytes; }

private:
    std::endian myOrder;
    Bytes myBytes;
};

} // namespace tovan::test

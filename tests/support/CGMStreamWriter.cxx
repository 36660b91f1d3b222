/*
 * Serialises a CGMStream: a head whose layout depends on the release level, a container with the
 * records, and a trailer. Parts that are preceded by their length are first written into a field
 * writer of their own and then copied. CGMFieldWriter supplies the variable-length number forms,
 * which take fewer bytes for small values, and CGMBitWriter packs bits into 64-bit words.
 */
#include "support/CGMStreamWriter.hxx"

namespace tovan::test {
namespace {

// The flags of a record header.
constexpr std::uint8_t HeaderWithID = 0x1;
constexpr std::uint8_t HeaderWithLength = 0x2;
constexpr std::uint8_t HeaderOfContainer = 0x4;

// Zero needs no bytes by this count, so callers must treat it apart; 0x100 needs 2.
std::size_t SizeInBytes(std::uint64_t value)
{
    std::size_t size = 0;
    for (; value != 0; value >>= 8)
        ++size;
    return size;
}

void WriteRecord(CGMFieldWriter& fields, const CGMStream& stream, const CGMRecord& record)
{
    // The length in the header covers the count, the references and the body, but not the header
    // itself.
    CGMFieldWriter body = stream.Fields();
    if (record.myHasCount)
        body.Compact(static_cast<std::uint32_t>(record.myReferences.size()));
    for (const std::uint64_t reference : record.myReferences) {
        if (stream.myFlags & CGMStream::RelativeReferences)
            body.Scalable(static_cast<std::int64_t>(record.myID - reference));
        else
            body.Compact(static_cast<std::uint32_t>(reference));
    }
    body.Raw(record.myBody);
    fields.Byte(0).Byte(0).Byte(HeaderWithID | HeaderWithLength).U16(record.myType);
    fields.U32(static_cast<std::uint32_t>(body.Data().size())).U32(static_cast<std::uint32_t>(record.myID));
    fields.Raw(body.Data());
}

void WriteLevelBlock(CGMFieldWriter& fields, const CGMStream& stream)
{
    const std::uint16_t level = stream.myRelease.myLevel;
    const auto count = static_cast<std::uint32_t>(stream.myRecords.size());
    // The levels are tested in ascending order and the older layouts return early, so a new
    // threshold has to go in its place among them.
    if (level < 1668) {
        if (level >= 1120)
            fields.U16(stream.myVariant);
        fields.Compact(count);
        return;
    }
    if (level <= 1674) {
        fields.U16(static_cast<std::uint16_t>(stream.myFlags));
    } else {
        const std::size_t size = SizeInBytes(stream.myFlags);
        // The size is shifted left, which leaves the lowest bit clear, and a lone 1 stands for
        // flags of zero. Flags of 0x101 give the bytes 4, 1, 1.
        fields.Byte(size == 0 ? 1 : static_cast<std::uint8_t>(size << 1));
        for (std::size_t i = 0; i < size; ++i)
            fields.Byte(static_cast<std::uint8_t>(stream.myFlags >> (8 * i)));
    }
    // Bytes with round brackets makes that many zero bytes; braces would make a single byte of
    // that value.
    fields.Raw(Bytes(level >= 1700 ? 18 : level >= 1696 ? 8 : 0));
    if (level < 1680) {
        fields.Compact(count);
        return;
    }
    fields.Raw(Bytes(level >= 1723 ? 5 : 4)).Compact(count).Byte(0);
}

} // namespace

CGMFieldWriter& CGMFieldWriter::Byte(std::uint8_t value)
{
    myBytes.U8(value);
    return *this;
}

CGMFieldWriter& CGMFieldWriter::U16(std::uint16_t value)
{
    myBytes.U16(value);
    return *this;
}

CGMFieldWriter& CGMFieldWriter::U32(std::uint32_t value)
{
    myBytes.U32(value);
    return *this;
}

CGMFieldWriter& CGMFieldWriter::Float(float value)
{
    myBytes.F32(value);
    return *this;
}

CGMFieldWriter& CGMFieldWriter::Doubles(std::initializer_list<double> values)
{
    for (const double value : values)
        myBytes.F64(value);
    return *this;
}

CGMFieldWriter& CGMFieldWriter::Raw(const Bytes& bytes)
{
    myBytes.Raw(bytes);
    return *this;
}

CGMFieldWriter& CGMFieldWriter::Compact(std::uint32_t value)
{
    // The top bit marks a value held in this one byte: 5 becomes 0x85. Otherwise bits 3 to 6 of
    // the lead tell which bytes of the value are not zero, and only those follow, lowest first:
    // 300 becomes 18 2C 01, and 0x1200 becomes 10 12.
    if (value < 0x80)
        return Byte(static_cast<std::uint8_t>(0x80 | value));
    std::uint8_t lead = 0;
    for (int i = 0; i < 4; ++i)
        lead |= ((value >> (8 * i)) & 0xFF) != 0 ? 0x08 << i : 0;
    Byte(lead);
    for (int i = 0; i < 4; ++i) {
        if (lead & (0x08 << i))
            Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return *this;
}

CGMFieldWriter& CGMFieldWriter::Coded16(std::uint16_t value)
{
    if (!myIsScalable)
        return U16(value);
    // Values with the top bit set are stored inverted, so that 0xFFFF shrinks to the single byte
    // 3. Of the others, 1 becomes 5, 300 becomes 14 2C, and 5000 becomes an 8 followed by two
    // bytes in the order of the writer.
    const bool isComplemented = value >= 0x8000;
    const std::uint16_t stored = isComplemented ? static_cast<std::uint16_t>(~value) : value;
    const std::uint8_t complement = isComplemented ? 0x2 : 0;
    if (stored < 64)
        return Byte(static_cast<std::uint8_t>(stored << 2 | 0x1 | complement));
    if (stored < 4096)
        return Byte(static_cast<std::uint8_t>((stored >> 8) << 4 | 1 << 2 | complement)).Byte(stored & 0xFF);
    return Byte(static_cast<std::uint8_t>(2 << 2 | complement)).U16(stored);
}

CGMFieldWriter& CGMFieldWriter::Coded32(std::uint32_t value)
{
    // The signed cast makes 0xFFFFFFFF into -1, which takes one byte; as a positive number it
    // would take five.
    return myIsScalable ? Scalable(static_cast<std::int32_t>(value)) : U32(value);
}

CGMFieldWriter& CGMFieldWriter::Scalable(std::int64_t value)
{
    const bool isComplemented = value < 0;
    const auto stored = static_cast<std::uint64_t>(isComplemented ? ~value : value);
    const std::uint8_t complement = isComplemented ? 0x2 : 0;
    if (stored < 64)
        return Byte(static_cast<std::uint8_t>(stored << 2 | 0x1 | complement));
    // At least 64 here, so the size is 1 to 8. 300 becomes 08 2C 01, lowest byte first in either
    // byte order, while -3 has already left above as the single byte 0x0B.
    const std::size_t size = SizeInBytes(stored);
    Byte(static_cast<std::uint8_t>(size << 2 | complement));
    for (std::size_t i = 0; i < size; ++i)
        Byte(static_cast<std::uint8_t>(stored >> (8 * i)));
    return *this;
}

CGMBitWriter& CGMBitWriter::Bits(std::uint64_t value, int count)
{
    // The highest bit goes first, into the highest free place of the word: 5 in 3 bits sets bits
    // 63 and 61 of a new word. A value may run on into the next word. myUsed must be 64 while
    // there is no word yet, since back() needs one.
    for (int i = count - 1; i >= 0; --i) {
        if (myUsed == 64) {
            myWords.push_back(0);
            myUsed = 0;
        }
        myWords.back() |= ((value >> i) & 1) << (63 - myUsed++);
    }
    return *this;
}

Bytes CGMBitWriter::Words(std::endian order) const
{
    ByteWriter words(order);
    // The last word is written whole, with zeros in its unused low bits.
    for (const std::uint64_t word : myWords)
        words.Number(word);
    return words.Data();
}

Bytes CGMStream::Write() const
{
    CGMFieldWriter fields = Fields();
    fields.Byte(myOrder == std::endian::big ? 0 : 1).U32(0);
    fields.U32(static_cast<std::uint32_t>(myRelease.myText.size()))
        .Raw(Bytes(myRelease.myText.begin(), myRelease.myText.end()));
    if (myRelease.myLevel >= 1131)
        fields.U32(0);
    WriteLevelBlock(fields, *this);
    fields.Compact(0).Raw(Bytes(myRelease.myLevel >= 1704 ? 3 : 2));

    // The records are written apart because the container's header, which carries no ID, states
    // their total length ahead of them.
    CGMFieldWriter records = Fields();
    for (const CGMRecord& record : myRecords)
        WriteRecord(records, *this, record);
    fields.Byte(0).Byte(0).Byte(HeaderOfContainer).U16(0).U32(static_cast<std::uint32_t>(records.Data().size()));
    fields.Raw(records.Data());

    fields.Compact(0).Compact(0);
    if (myRelease.myLevel >= 1112 && myRelease.myLevel <= 1670)
        fields.Compact(0).Compact(0).Compact(0).Compact(0);
    fields.Coded32(0);
    for (const double value : myTrailerValues)
        fields.Doubles({value});
    return fields.Data();
}

} // namespace tovan::test

/*
 * Turns the bytes ahead of a record body into a type, an ID and a body length. A lead byte and a
 * flag byte decide which fields are present and how wide the length is. One reader must take the
 * headers in stream order, since a relative ID counts from the last entity ID, kept in
 * myPreviousID.
 */
#include "CATRM/solid/CATRM_CGMRecordHeader.hxx"

#include "CATBase/CATBase_Exception.hxx"

#include <array>
#include <limits>

namespace tovan::internal {
namespace {

// The record types that a one-byte type index names; 0 has no reader.
constexpr std::array<std::uint16_t, 152> TypesByIndex = {
    0,   9,   10,  11,  12,  13,  14,  20,  21,  30,  35,  36,  40,  41,  100, 101, 102, 103, 104, 105, 110, 120,
    130, 140, 150, 151, 152, 153, 154, 155, 156, 157, 160, 170, 180, 191, 192, 193, 194, 200, 201, 202, 203, 204,
    210, 211, 212, 213, 214, 215, 216, 220, 231, 239, 240, 241, 242, 243, 0,   244, 245, 246, 247, 250, 251, 252,
    253, 254, 300, 301, 302, 303, 304, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 420, 421, 450, 451, 460,
    470, 480, 490, 500, 502, 510, 511, 512, 513, 520, 521, 523, 524, 525, 526, 531, 540, 550, 551, 571, 572, 573,
    574, 575, 576, 581, 585, 600, 700, 701, 702, 703, 800, 900, 1,   552, 586, 554, 555, 556, 553, 430, 431, 432,
    433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 443, 444, 445, 446, 447, 448, 449, 410, 557, 558};

// The lead byte of a header.
constexpr std::uint8_t ShortLength = 0x10;

// The flag byte of a header.
enum class Field : std::uint8_t
{
    ObjectID = 0x1,
    Length = 0x2,
    Container = 0x4,
    Padding = 0x8
};

constexpr std::size_t PaddingSize = 2;
constexpr std::uint64_t LargestID = std::numeric_limits<std::int64_t>::max();

} // namespace

CATRM_CGMRecordHeader CATRM_CGMRecordReader::Next(Base_ByteView& view)
{
    CATRM_CGMFieldReader fields(view, myContext);
    CATRM_CGMRecordHeader header;
    const std::uint8_t lead = fields.Byte();
    Base_Flags<Field> flags;
    if (fields.Has(CATRM_CGMLayout::TypeIndex)) {
        flags = Base_Flags<Field>(fields.Byte());
        const std::uint8_t index = fields.Byte();
        // Indexes from 152 on are outside the table and fail here, before it is accessed.
        if (index >= TypesByIndex.size())
            fields.Fail("the record type index " + std::to_string(index));
        header.myType = TypesByIndex[index];
    } else {
        fields.Skip(1);
        flags = Base_Flags<Field>(fields.Byte());
        header.myType = fields.U16();
    }
    // Without the bit the body length stays 0. The lead byte chooses between one byte and a 32-bit
    // number.
    if (flags.Has(Field::Length))
        header.myBodyLength = (lead & ShortLength) ? fields.Byte() : fields.U32();
    // The container bit wins if both are set. Its value bypasses ReadObjectID, so the next
    // relative ID still counts from the last entity.
    if (flags.Has(Field::Container)) {
        header.myIsContainer = true;
        header.myID = fields.U32();
    } else if (flags.Has(Field::ObjectID)) {
        header.myID = ReadObjectID(fields);
    } else {
        fields.Fail("a record header without an ID");
    }
    if (flags.Has(Field::Padding))
        fields.Skip(PaddingSize);
    return header;
}

std::uint64_t CATRM_CGMRecordReader::ReadObjectID(CATRM_CGMFieldReader& fields)
{
    if (!fields.Has(CATRM_CGMLayout::RelativeIDs))
        return myPreviousID = fields.U32();
    // The difference is signed, so IDs may go down: after 100, a difference of -3 gives 97. A
    // result below zero is refused.
    const auto difference = static_cast<std::int32_t>(fields.Scalable32());
    const auto id = static_cast<std::int64_t>(myPreviousID) + difference;
    if (myPreviousID > LargestID || id < 0)
        CATRM_ThrowInvalidSource("Invalid ID");
    return myPreviousID = static_cast<std::uint64_t>(id);
}

} // namespace tovan::internal

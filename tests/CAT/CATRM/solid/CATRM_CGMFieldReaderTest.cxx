/*
 * Checks the integer codings of record fields and the record headers built on them, using
 * hand-written bytes with known values. Each example passes through one decoder, which must return
 * the value and use up the bytes exactly. The header test then shows record IDs coded as signed
 * steps from the ID before.
 */
#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/solid/CATRM_CGMFieldReader.hxx"
#include "CATRM/solid/CATRM_CGMRecordHeader.hxx"
#include "support/ByteWriter.hxx"
#include "support/Matchers.hxx"

namespace tovan::test {
namespace {

using namespace internal;

enum class Coding
{
    Compact,
    Scalable32,
    Scalable16,
    Fixed16
};

struct CodingCase
{
    Coding myCoding;
    Bytes myBytes;
    std::uint64_t myValue;
    bool myIsSwapped = false;
};

// Decodes one example by the method that belongs to its coding. Scalable16 and Fixed16 share
// Decode16(), which tells them apart only by the context's myIsScalable.
std::uint64_t Decode(const CodingCase& example)
{
    Base_ByteView view = CATRM_MakeView(example.myBytes, "record");
    view.SetSwapped(example.myIsSwapped);
    CATRM_CGMContext context;
    context.myIsScalable = example.myCoding != Coding::Fixed16;
    CATRM_CGMFieldReader fields(view, context);
    std::uint64_t value = 0;
    switch (example.myCoding) {
    case Coding::Compact:
        value = fields.Compact();
        break;
    case Coding::Scalable32:
        value = fields.Decode32();
        break;
    case Coding::Scalable16:
    case Coding::Fixed16:
        value = fields.Decode16();
        break;
    }
    // The reader moves this view itself, so a coding that takes a byte too few is caught here even
    // if its value is right.
    EXPECT_TRUE(view.AtEnd());
    return value;
}

TEST(CGMFieldReader, DecodesEachCodingOfIntegers)
{
    // Worked values: in 0x18, bits 3 and 4 announce bytes 0 and 1, while 0x10 announces byte 1
    // alone, hence 0x100. In 0x15, bit 0 marks a value held in place, 0x15 >> 2 = 5; bit 1 as
    // well, as in 0x17, complements it to 0xFFFFFFFA. With both clear, 0x08 >> 2 = 2 bytes follow.
    for (const CodingCase& example : {
             CodingCase{Coding::Compact, {0x85}, 5},
             CodingCase{Coding::Compact, {0x80}, 0},
             CodingCase{Coding::Compact, {0x18, 0x34, 0x12}, 0x1234},
             CodingCase{Coding::Compact, {0x10, 0x01}, 0x100},
             CodingCase{Coding::Compact, {0x00}, 0},
             CodingCase{Coding::Compact, {0x7F, 1, 2, 3, 4}, 0x04030201},
             CodingCase{Coding::Scalable32, {0x15}, 5},
             CodingCase{Coding::Scalable32, {0x17}, 0xFFFFFFFA},
             CodingCase{Coding::Scalable32, {0x08, 0x34, 0x12}, 0x1234},
             CodingCase{Coding::Scalable32, {0x03}, 0xFFFFFFFF},
             CodingCase{Coding::Scalable32, {0x00}, 0},
             CodingCase{Coding::Scalable16, {0x15}, 5},
             CodingCase{Coding::Scalable16, {0x34, 0x56}, 0x356},
             CodingCase{Coding::Scalable16, {0x08, 0x12, 0x34}, 0x1234, true},
             CodingCase{Coding::Scalable16, {0x03}, 0xFFFF},
             CodingCase{Coding::Fixed16, {0x12, 0x34}, 0x1234, true},
         }) {
        EXPECT_EQ(Decode(example), example.myValue) << static_cast<int>(example.myCoding) << " " << example.myValue;
    }
}

TEST(CGMFieldReader, RefusesAScalableIntegerWiderThanItsType)
{
    // Bits 0 and 1 of 0x14 are clear, so 0x14 >> 2 = 5 bytes would follow, one more than 32 bits
    // hold.
    const Bytes bytes = {0x14, 1, 2, 3, 4, 5};
    Base_ByteView view = CATRM_MakeView(bytes, "record");
    const CATRM_CGMContext context;
    CATRM_CGMFieldReader fields(view, context);
    EXPECT_THAT([&] { fields.Scalable32(); }, IsRefused("an integer of 5 bytes"));
}

TEST(CGMRecordHeader, ReadsIDsAsDifferencesFromThePreviousOne)
{
    // Type index 1 (type 9) with an ID and a one-byte length of 0, three times.
    const Bytes bytes = {0x10, 0x03, 0x01, 0x00, 0x29, 0x10, 0x03, 0x01, 0x00, 0x0B, 0x10, 0x03, 0x01, 0x00, 0x05};
    Base_ByteView view = CATRM_MakeView(bytes, "records");
    CATRM_CGMContext context;
    context.myFlags = CATRM_CGMFlags(0x21);
    CATRM_CGMRecordReader headers(context);
    // The last byte of each header is the step: 0x29 gives +10, 0x0B gives the complement of 2,
    // which is -3, and 0x05 gives +1, so 10, 7, 8. One reader must serve all three, as it carries
    // the previous ID.
    for (const std::uint64_t id : {10, 7, 8}) {
        const CATRM_CGMRecordHeader header = headers.Next(view);
        EXPECT_EQ(header.myID, id);
        EXPECT_EQ(header.myType, 9);
    }

    // 0x2B is the complement of 10, so -11; a new reader counts from 0 and would land below it.
    const Bytes below = {0x10, 0x03, 0x01, 0x00, 0x2B};
    Base_ByteView negative = CATRM_MakeView(below, "records");
    EXPECT_THAT([&] { CATRM_CGMRecordReader(context).Next(negative); }, IsRefusedWith("Invalid ID"));
}

} // namespace
} // namespace tovan::test

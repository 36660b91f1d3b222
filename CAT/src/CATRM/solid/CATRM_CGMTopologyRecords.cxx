/*
 * Fills topology objects from the bodies of their records, mostly with senses and boxes. Senses
 * are stored either as 16-bit values or packed as single bits, depending on the flags, and both
 * forms end up as the same sense values. A packed shell does not store how many senses it has, so
 * its links must be known before its body is read.
 */
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"

namespace tovan::internal {
namespace {

namespace Level = CATRM_CGMLevel;

constexpr std::uint16_t NegativeSense = 0xFFFF;
constexpr int EdgeUseBits = 3;
constexpr int ShellSensesInLead = 4;

CATSchema_Sense SenseOf(std::uint16_t stored)
{
    // Only 0xFFFF is negative. Other values, 0 among them, count as positive.
    return stored == NegativeSense ? CATSchema_Sense::Negative : CATSchema_Sense::Positive;
}

CATSchema_Sense SenseOfBit(bool bit)
{
    // A set bit is positive, whereas in the 16-bit form a value with all its bits set is negative.
    // The two functions are not interchangeable.
    return bit ? CATSchema_Sense::Positive : CATSchema_Sense::Negative;
}

//! Bits taken from bit 0 of each byte upward.
class BitStream
{
public:
    // Starts within a byte that is already read, of which the lowest \a taken bits are used up.
    // With 8 the given byte is spent and the first Next reads a new one. The reader is held by
    // reference and must outlive this object.
    BitStream(CATRM_CGMFieldReader& fields, std::uint8_t byte, int taken)
        : myFields(fields), myByte(byte), myTaken(taken)
    {}

    bool Next()
    {
        // A byte is read only when a bit of it is needed, so the reader never moves past the byte
        // that holds the last bit taken.
        if (myTaken == 8) {
            myByte = myFields.Byte();
            myTaken = 0;
        }
        return (myByte >> myTaken++) & 1;
    }

private:
    CATRM_CGMFieldReader& myFields;
    std::uint8_t myByte;
    int myTaken;
};

std::optional<CATSchema_Box> ReadOptionalBox(CATRM_CGMFieldReader& fields)
{
    // The flag is always stored; the six floats follow only when it is set.
    if (!fields.Flag())
        return std::nullopt;
    CATSchema_Box box;
    for (float* value : {&box.myXMin, &box.myXMax, &box.myYMin, &box.myYMax, &box.myZMin, &box.myZMax})
        *value = fields.Float();
    return box;
}

//! Each edge use is three senses, of which only the first, the sense in the loop, is kept.
void ReadLoopSenses(CATRM_CGMFieldReader& fields, CATSchema_Loop& loop, std::size_t count)
{
    if (fields.Has(CATRM_CGMLayout::PackedLoops)) {
        fields.Byte(); // Two small values, not used.
        // Called for its check alone, before memory is taken for the senses. Three bits per use
        // are rounded up to whole bytes: 5 uses take 15 bits, and (15 + 7) / 8 gives 2 bytes.
        fields.Count((std::uint64_t{count} * EdgeUseBits + 7) / 8, 1);
        loop.myEdgeSenses.resize(count);
        BitStream bits(fields, 0, 8);
        for (CATSchema_Sense& sense : loop.myEdgeSenses) {
            sense = SenseOfBit(bits.Next());
            // The two senses that are not kept must still be taken from the stream, or the next
            // use would start at the wrong bit.
            bits.Next();
            bits.Next();
        }
        return;
    }
    fields.SkipDecoded16(3);
    loop.myEdgeSenses.resize(fields.Count(count, 3 * sizeof(std::uint16_t)));
    for (CATSchema_Sense& sense : loop.myEdgeSenses) {
        // One use takes six bytes here: the sense that is kept and four bytes that are skipped.
        sense = SenseOf(fields.U16());
        fields.Skip(2 * sizeof(std::uint16_t));
    }
}

std::optional<CATSchema_LoopUVBox> ReadLoopUVBox(CATRM_CGMFieldReader& fields, std::uint16_t lead)
{
    // Only bit 0 of the lead value tells whether a box follows.
    if (!(lead & 1))
        return std::nullopt;
    CATSchema_LoopUVBox box;
    fields.Read(box.myLowCorner.myU.myLocal, box.myLowCorner.myV.myLocal, box.myHighCorner.myU.myLocal,
                box.myHighCorner.myV.myLocal);
    // At the older levels the spans come after all four local values, low corner first and u
    // before v. CATGGeom_MapSurfaceParameters looks at spans only when myHasSpans is set.
    if (fields.Level() < Level::NoLoopSpans) {
        for (CATSchema_SurfaceParameter* corner : {&box.myLowCorner, &box.myHighCorner}) {
            corner->myHasSpans = true;
            corner->myU.mySpan = fields.DecodeSigned();
            corner->myV.mySpan = fields.DecodeSigned();
        }
    }
    return box;
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Body& body)
{
    fields.Decode32();
    body.myBox = ReadOptionalBox(fields);
    fields.Decode16();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Wire& wire)
{
    // Each edge takes four bytes, its sense in the wire and then its sense on the curve, and the
    // count is checked against that size before the resize.
    wire.myEdgeSenses.resize(fields.Count(fields.Compact(), 2 * sizeof(std::uint16_t)));
    for (CATSchema_WireEdgeSenses& senses : wire.myEdgeSenses) {
        senses.myInWire = SenseOf(fields.U16());
        senses.myOnCurve = SenseOf(fields.U16());
    }
    fields.Decode16();
    fields.Decode16();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Vertex&)
{
    fields.Byte();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Edge&)
{
    fields.Byte();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Face& face)
{
    face.mySense = SenseOf(fields.Decode16());
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader&, CATSchema_Volume&) {}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Shell& shell)
{
    if (fields.Level() >= Level::ShellMarker)
        fields.Byte();
    if (fields.Has(CATRM_CGMLayout::PackedShells)) {
        // One sense for each reference as stored; the first four share the byte of a small value.
        const std::size_t count = shell.StoredLinkCount();
        shell.mySenses.resize(count);
        // The senses begin at bit 4 of the first byte. A byte of 0x31 gives positive, positive,
        // negative, negative, and a fifth sense makes the stream read another byte. The first byte
        // is read even when the shell has no references.
        BitStream bits(fields, fields.Byte(), ShellSensesInLead);
        for (CATSchema_Sense& sense : shell.mySenses)
            sense = SenseOfBit(bits.Next());
    } else {
        // This layout stores its own count, with a value that is not kept between it and the
        // senses.
        const std::size_t count = fields.Compact();
        fields.Decode16();
        shell.mySenses.resize(fields.Count(count, sizeof(std::uint16_t)));
        for (CATSchema_Sense& sense : shell.mySenses)
            sense = SenseOf(fields.U16());
    }
    // The senses are still in stored order here, so this has to wait until all of them are read.
    shell.KeepValuesOfLinks(shell.mySenses);
    fields.Decode16();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Loop& loop)
{
    // The count is an argument, so it is read before the fields that ReadLoopSenses reads. The
    // lead value in the next line works the same way.
    ReadLoopSenses(fields, loop, fields.Compact());
    loop.myUVBox = ReadLoopUVBox(fields, fields.Decode16());
    // A second, optional box follows only where there was a box of parameters. It is read and
    // dropped.
    if (loop.myUVBox)
        ReadOptionalBox(fields);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_VertexInVolume&)
{
    fields.Decode16();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Lump&)
{
    fields.Decode32();
    fields.Decode16();
}

} // namespace tovan::internal

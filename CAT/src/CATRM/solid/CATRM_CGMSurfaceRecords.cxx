/*
 * Fills surface objects from the bodies of their records, with one overload for each type of
 * surface. Fields have no names or tags in the stream, so a body is read strictly in stored order,
 * and values that nobody needs are still read to reach the next one. The flags, level and variant
 * in the reader's context choose between layouts. Planes vary the most, as their newer layouts
 * leave out zeros, ones, scales and limits and mark that in bits.
 */
#include "CATRM/solid/CATRM_CGMBlocks.hxx"
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"

namespace tovan::internal {
namespace {

namespace Level = CATRM_CGMLevel;

// The mask of a plane in the masked layout: a set bit leaves out a value.
constexpr int MaskedOrigin = 0;     // Bits 0 to 2: a zero coordinate.
constexpr int MaskedFirstUnit = 3;  // Then bits 4 to 6: a zero coordinate; otherwise 1 when bit 3 is set.
constexpr int MaskedSecondUnit = 7; // Then bits 8 to 10.
constexpr int MaskedScales = 11;
constexpr int MaskedLimits = 12;

// The byte of a plane or a cylinder in the compact layout: bits 0 to 5 make coordinates of the directions zero.
constexpr int CompactScales = 6;
constexpr int CompactLimits = 7;
constexpr int UnitUScale = 0;
constexpr int UnitVScale = 1;
constexpr int NoLastValue = 2;

constexpr std::uint16_t PresentPair = 1;

bool Bit(std::uint32_t word, int bit)
{
    return ((word >> bit) & 1) != 0;
}

// Limits for a plane that stores none: an extent of 500 gives -500 to 500 in both u and v. The
// extent comes from the trailer, which is read before the records are built.
CATSchema_Limits ExtentLimits(const CATRM_CGMFieldReader& fields)
{
    const double extent = fields.Context().myExtent;
    return {-extent, extent, -extent, extent};
}

// The order is u min, u max, v min, v max. Surfaces that store their limits in another order or
// with values in between read them on their own.
CATSchema_Limits ReadLimits(CATRM_CGMFieldReader& fields)
{
    CATSchema_Limits limits;
    fields.Read(limits.myUMin, limits.myUMax, limits.myVMin, limits.myVMax);
    return limits;
}

//! Six coordinates, each zero when its bit of \a zeros is set.
void ReadDirections(CATRM_CGMFieldReader& fields, CATSchema_Frame& frame, std::uint8_t zeros)
{
    // Bits 0 to 2 belong to x, y and z of the first direction, bits 3 to 5 to the second. A set
    // bit takes no bytes from the stream: with 0x06 only x of the first direction is read, y and z
    // become 0, and the second direction is read in full.
    for (int i = 0; i < 6; ++i) {
        gp_XYZ& direction = i < 3 ? frame.myFirstDirection : frame.mySecondDirection;
        direction.SetCoord(i % 3 + 1, Bit(zeros, i) ? 0.0 : fields.Double());
    }
}

gp_XYZ ReadMaskedVector(CATRM_CGMFieldReader& fields, std::uint16_t mask, int unitBit, int firstZeroBit)
{
    gp_XYZ vector;
    for (int i = 0; i < 3; ++i) {
        // A negative unit bit means that the vector has no such bit. It is tested first because a
        // shift by a negative count is undefined.
        const bool isUnit = unitBit >= 0 && Bit(mask, unitBit);
        // The zero bit wins over the unit bit, and a double is read only when neither is set. For
        // the first direction, bits 3, 5 and 6 give (1, 0, 0) without reading anything.
        vector.SetCoord(i + 1, Bit(mask, firstZeroBit + i) ? 0.0 : isUnit ? 1.0 : fields.Double());
    }
    return vector;
}

// A mask can stand for a whole plane. 0x1DEF sets bits 0 to 2 (origin at zero), 3, 5 and 6 (first
// direction along x), 7, 8 and 10 (second along y), 11 (no scales) and 12 (limits from the
// extent), so no double follows it.
void ReadMaskedPlane(CATRM_CGMFieldReader& fields, CATSchema_Plane& plane)
{
    const std::uint16_t mask = fields.Decode16();
    plane.myFrame.myOrigin = ReadMaskedVector(fields, mask, -1, MaskedOrigin);
    plane.myFrame.myFirstDirection = ReadMaskedVector(fields, mask, MaskedFirstUnit, MaskedFirstUnit + 1);
    plane.myFrame.mySecondDirection = ReadMaskedVector(fields, mask, MaskedSecondUnit, MaskedSecondUnit + 1);
    // When the bit is set the scales keep the values that the plane object came with. The same
    // holds in the compact layout.
    if (!Bit(mask, MaskedScales))
        fields.Read(plane.myUScale, plane.myVScale);
    plane.myLimits = Bit(mask, MaskedLimits) ? ExtentLimits(fields) : ReadLimits(fields);
}

void ReadCompactPlane(CATRM_CGMFieldReader& fields, CATSchema_Plane& plane)
{
    plane.myFrame.myOrigin = fields.Vector3d();
    // Unlike in the masked layout, the origin is stored in full and comes before the byte. One
    // byte serves both purposes: six bits for the directions, two for the scales and the limits.
    const std::uint8_t zeros = fields.Byte();
    ReadDirections(fields, plane.myFrame, zeros);
    if (!Bit(zeros, CompactScales))
        fields.Read(plane.myUScale, plane.myVScale);
    plane.myLimits = Bit(zeros, CompactLimits) ? ExtentLimits(fields) : ReadLimits(fields);
}

//! A pair of points, when a value says that there is one.
void SkipOptionalPointPair(CATRM_CGMFieldReader& fields)
{
    // Two points of three coordinates each make six doubles. With a value other than 1, nothing
    // more is read.
    if (fields.Decode16() == PresentPair)
        fields.Doubles(6);
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Plane& plane)
{
    // The masked layout is asked for first, so it is the one used when both flags are set.
    if (fields.Has(CATRM_CGMLayout::MaskedPlanes))
        return ReadMaskedPlane(fields, plane);
    if (fields.Has(CATRM_CGMLayout::CompactConics))
        return ReadCompactPlane(fields, plane);
    plane.myFrame.myOrigin = fields.Vector3d();
    if (fields.Context().myVariant != 0) {
        // The byte is an argument, so it is read before the directions, as it is stored. Only its
        // bits 0 to 5 count here: the scales and limits below are read whatever bits 6 and 7 hold.
        ReadDirections(fields, plane.myFrame, fields.Byte());
    } else {
        plane.myFrame.myFirstDirection = fields.Vector3d();
        plane.myFrame.mySecondDirection = fields.Vector3d();
    }
    fields.Read(plane.myUScale, plane.myVScale);
    plane.myLimits = ReadLimits(fields);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Cylinder& cylinder)
{
    const bool isCompact = fields.Has(CATRM_CGMLayout::CompactConics);
    cylinder.myFrame.myOrigin = fields.Vector3d();
    // Without the compact layout there is no byte to read, and 0 makes all six coordinates come
    // from the stream.
    ReadDirections(fields, cylinder.myFrame, isCompact ? fields.Byte() : 0);
    cylinder.myRadius = fields.Double();
    cylinder.myLimits = ReadLimits(fields);
    // A second byte, after the limits, tells which of the last three values are left out. A value
    // of 5 has bits 0 and 2 set, so only the v scale is read.
    const std::uint8_t units = isCompact ? fields.Byte() : 0;
    if (!Bit(units, UnitUScale))
        cylinder.myUScale = fields.Double();
    if (!Bit(units, UnitVScale))
        cylinder.myVScale = fields.Double();
    // The last value is not kept, and a record may end before it, so the bytes left are checked
    // before reading.
    if (!Bit(units, NoLastValue) && fields.Remaining() >= sizeof(double))
        fields.Double();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Cone& cone)
{
    cone.myAxisSystem = CATRM_ReadAxisSystem(fields);
    fields.Read(cone.myAngle, cone.myRadius);
    cone.myLimits = ReadLimits(fields);
    fields.Read(cone.myUScale, cone.myVScale, cone.myVOffset);
    // Two values at the end of the record that are not kept.
    fields.Doubles(2);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Sphere& sphere)
{
    sphere.myAxisSystem = CATRM_ReadAxisSystem(fields);
    sphere.myRadius = fields.Double();
    sphere.myLimits = ReadLimits(fields);
    fields.Double();
    // A second closing value is read only if the record still has room for a double.
    if (fields.Remaining() >= sizeof(double))
        fields.Double();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Torus& torus)
{
    torus.myAxisSystem = CATRM_ReadAxisSystem(fields);
    // The u and v limits are parted by two values that are not kept, so ReadLimits cannot be used
    // here.
    fields.Read(torus.myMajorRadius, torus.myMinorRadius, torus.myLimits.myUMin, torus.myLimits.myUMax);
    fields.Doubles(2);
    fields.Read(torus.myLimits.myVMin, torus.myLimits.myVMax);
    fields.Doubles(2);
    fields.Read(torus.myUScale, torus.myVScale);
    fields.Double();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_TabulatedCylinder& surface)
{
    surface.myDirection = fields.Vector3d();
    fields.Read(surface.myVMin, surface.myVMax, surface.myUMap.myScale, surface.myUMap.myShift,
                surface.myUStart.myLocal, surface.myUEnd.myLocal);
    // Each end of u is stored in two halves: the local values come together with the doubles
    // above, and the spans they belong to follow as signed integers, start before end.
    surface.myUStart.mySpan = fields.DecodeSigned();
    surface.myUEnd.mySpan = fields.DecodeSigned();
}

//! The four values after the spans map the parameters: a and b scale v, and c and d map u.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_RevolutionSurface& surface)
{
    surface.myAxisSystem = CATRM_ReadAxisSystem(fields);
    fields.Read(surface.myVMin, surface.myVMax, surface.myUStart.myLocal, surface.myUEnd.myLocal);
    surface.myUStart.mySpan = fields.DecodeSigned();
    surface.myUEnd.mySpan = fields.DecodeSigned();
    // These four are the a, b, c and d of the comment above, in that order.
    fields.Read(surface.myReferenceRadius, surface.myVScale, surface.myUMap.myScale, surface.myUMap.myShift);
    fields.Decode32();
    fields.Double();
}

// Nothing is taken from the body of this record, so the surface keeps the values it was made with.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader&, CATSchema_SweepSurface&) {}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_OffsetSurface& surface)
{
    surface.myOffset = fields.Double();
    // A 16-bit value between the offset and the limits. It is not kept, but has to be decoded to
    // reach the limits.
    fields.Decode16();
    surface.myLimits = ReadLimits(fields);
}

//! Its limits come in the order u min, v min, u max, v max.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ProcOffsetSurface& surface)
{
    CATSchema_Limits& limits = surface.myLimits;
    fields.Read(surface.myOffset, limits.myUMin, limits.myVMin, limits.myUMax, limits.myVMax);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_LinearTransfoSurface& surface)
{
    fields.Doubles(4); // The box of parameters on the surface that is transformed, and its spans.
    fields.SkipDecoded32(4);
    // The matrix is stored column by column, three doubles each, and the translation follows it.
    for (gp_XYZ& column : surface.myMatrix)
        column = fields.Vector3d();
    surface.myTranslation = fields.Vector3d();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SweepSegmentSurface&)
{
    // No value is kept; the level only decides how many there are to pass over.
    fields.SkipDecoded16(fields.Level() >= Level::LongSweeps ? 4 : 2);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_BisectorSurface& surface)
{
    fields.Decode16();
    surface.myLimits = ReadLimits(fields);
    // Each pair has a leading value of its own, so one may be there without the other.
    SkipOptionalPointPair(fields);
    SkipOptionalPointPair(fields);
}

} // namespace tovan::internal

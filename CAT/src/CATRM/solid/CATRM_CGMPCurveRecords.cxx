/*
 * Reads the bodies of curves that lie in the parameter space of a surface. Each public overload
 * asks the field reader for the layout or level of the stream and picks a compact, older or plain
 * form, the longer ones in helpers. The cursor of the reader is shared by all steps, so fields are
 * taken strictly in stored order. What a flag leaves out is filled from a constant, the limits of
 * the surface or the extent of the context. Links must be in place beforehand, as the compact line
 * and circle look at link 0.
 */
#include "CATRM/solid/CATRM_CGMBlocks.hxx"
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"

namespace tovan::internal {
namespace {

namespace Level = CATRM_CGMLevel;

// The lead byte of a compact line on a surface.
constexpr std::uint8_t IsoMask = 0x3;
constexpr std::uint8_t ConstantU = 1;
constexpr std::uint8_t ConstantV = 2;
// The first three bits serve both kinds of compact line. A line of constant u or v takes one
// number from the surface limits for each set bit, while other lines use StartOnLimit for both
// ends of the range at once. The last three bits are tested for those other lines only.
enum class LineField : std::uint8_t
{
    StartOnLimit = 0x04,
    EndOnLimit = 0x08,
    OriginOnLimit = 0x10,
    OriginOnTop = 0x20,
    DownwardDirection = 0x40,
    BackwardDirection = 0x80
};
// Of the same byte, for a line of no constant parameter.
constexpr std::uint8_t SymmetricRange = 0x08;

// The type of a line on a surface of release 20 on.
constexpr std::uint16_t LineOfConstantU = 1;
constexpr std::uint16_t LineOfConstantV = 2;
constexpr std::uint16_t FirstVariantWithoutGaps = 3;
constexpr std::size_t LineGapSize = 8;

// The lead byte of a compact NURBS on a surface.
enum class PNURBSField : std::uint8_t
{
    Rational = 0x01,
    FirstSpanIsOne = 0x02,
    LastSpanIsOne = 0x04,
    StartsAtZero = 0x08,
    DefaultValues = 0x10,
    OptionalValue = 0x20,
    SecondOptionalValue = 0x40,
    TrailingValue = 0x80
};

//! A line of constant u or v on a plane or a cylinder, whose ends may be those of the surface.
void ReadIsoLine(CATRM_CGMFieldReader& fields, CATSchema_PLine& line, Base_Flags<LineField> flags, bool isConstantU)
{
    // The limits stand in for numbers that are not stored, so the surface must have its own limits
    // by now. With another kind of surface, or none, a default CATSchema_Limits supplies them.
    const auto* surface = line.StoredLink<CATSchema_Surface>(0);
    const CATSchema_Limits limits = surface && (surface->Is<CATSchema_Plane>() || surface->Is<CATSchema_Cylinder>())
                                        ? surface->Limits()
                                        : CATSchema_Limits{};
    // A set bit reads nothing. Lead 0x0D, for example, is a line of constant u with both ends on
    // the limits: only the u of the origin is read, and the range is myVMin to myVMax.
    const auto value = [&](LineField field, double limit) { return flags.Has(field) ? limit : fields.Double(); };
    // The line runs along the parameter that varies, so a constant u takes its range from the v
    // limits and a constant v from the u limits. Origin, start and end are stored in this order in
    // both cases.
    if (isConstantU) {
        line.myOrigin2d = {value(LineField::OriginOnLimit, limits.myUMin), 0.0};
        line.myDirection2d = {0.0, 1.0};
        line.myStartParameter = value(LineField::StartOnLimit, limits.myVMin);
        line.myEndParameter = value(LineField::EndOnLimit, limits.myVMax);
    } else {
        line.myOrigin2d = {0.0, value(LineField::OriginOnLimit, limits.myVMin)};
        line.myDirection2d = {1.0, 0.0};
        line.myStartParameter = value(LineField::StartOnLimit, limits.myUMin);
        line.myEndParameter = value(LineField::EndOnLimit, limits.myUMax);
    }
}

void ReadCompactLine(CATRM_CGMFieldReader& fields, CATSchema_PLine& line)
{
    const std::uint8_t lead = fields.Byte();
    const Base_Flags<LineField> flags(lead);
    // Low bits of 0 or 3 both mean a line without a constant parameter.
    if ((lead & IsoMask) == ConstantU || (lead & IsoMask) == ConstantV)
        return ReadIsoLine(fields, line, flags, (lead & IsoMask) == ConstantU);

    const double extent = fields.Context().myExtent;
    // Range, origin and direction each follow the first set bit of their group, and are read if
    // none is set. With lead 0x54 and an extent of 1000, the range is -1000 to 1000, the origin
    // (-1000, 0) and the direction (0, -1), with nothing read after the lead.
    if (flags.Has(LineField::StartOnLimit)) {
        line.myStartParameter = -extent;
        line.myEndParameter = extent;
    } else if (lead & SymmetricRange) {
        // Only the start is stored: -5 gives the range -5 to 5.
        line.myStartParameter = fields.Double();
        line.myEndParameter = -line.myStartParameter;
    } else {
        fields.Read(line.myStartParameter, line.myEndParameter);
    }
    if (flags.Has(LineField::OriginOnLimit))
        line.myOrigin2d = {-extent, 0.0};
    else if (flags.Has(LineField::OriginOnTop))
        line.myOrigin2d = {0.0, extent};
    else
        line.myOrigin2d = fields.Vector2d();
    if (flags.Has(LineField::DownwardDirection))
        line.myDirection2d = {0.0, -1.0};
    else if (flags.Has(LineField::BackwardDirection))
        line.myDirection2d = {-1.0, 0.0};
    else
        line.myDirection2d = fields.Vector2d();
}

void ReadOldLine(CATRM_CGMFieldReader& fields, CATSchema_PLine& line)
{
    // Variants below 3 have a gap of eight bytes both after the origin and after the range.
    const std::size_t gap = fields.Context().myVariant < FirstVariantWithoutGaps ? LineGapSize : 0;
    line.myOrigin2d = fields.Vector2d();
    fields.Skip(gap);
    line.myDirection2d = fields.Vector2d();
    fields.Read(line.myStartParameter, line.myEndParameter);
    fields.Skip(gap);
}

void ReadPoles(CATRM_CGMFieldReader& fields, CATSchema_PNURBS& curve, bool isRational)
{
    // The number of poles follows from the knots, so the spline block has to be read first.
    // Weights come after the last pole, one for each.
    curve.myKnotVector = CATRM_ReadSplineBlock(fields);
    curve.myPoles.resize(fields.Count(curve.myKnotVector.PoleCount(), 2 * sizeof(double)));
    for (gp_XY& pole : curve.myPoles)
        pole = fields.Vector2d();
    if (isRational)
        curve.myWeights = fields.Doubles(curve.myPoles.size());
}

void ReadCompactPNURBS(CATRM_CGMFieldReader& fields, CATSchema_PNURBS& curve)
{
    const Base_Flags<PNURBSField> flags(fields.Byte());
    // The range precedes the knots here, unlike in the plain layout. Lead 0x1E gives both spans as
    // 1 and the start as 0.0 and leaves out the two dropped values, so only the local value of the
    // end is read before the spline block.
    curve.myStart.mySpan = flags.Has(PNURBSField::FirstSpanIsOne) ? 1 : fields.Decode16();
    curve.myEnd.mySpan = flags.Has(PNURBSField::LastSpanIsOne) ? 1 : fields.Decode16();
    curve.myStart.myLocal = flags.Has(PNURBSField::StartsAtZero) ? 0.0 : fields.Double();
    curve.myEnd.myLocal = fields.Double();
    if (!flags.Has(PNURBSField::DefaultValues))
        fields.Doubles(2);
    ReadPoles(fields, curve, flags.Has(PNURBSField::Rational));
    // The bit of the second value counts only when the first value is there.
    if (flags.Has(PNURBSField::OptionalValue)) {
        fields.Decode16();
        if (flags.Has(PNURBSField::SecondOptionalValue))
            fields.Decode16();
    }
    if (flags.Has(PNURBSField::TrailingValue) && fields.Level() >= Level::SplineOptionalValue)
        fields.Decode16();
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PLine& line)
{
    if (fields.Has(CATRM_CGMLayout::CompactPoints))
        return ReadCompactLine(fields, line);
    // The compact layout is tested first, so the level decides only between the two other forms.
    if (fields.Level() < Level::CodedPLines)
        return ReadOldLine(fields, line);
    const std::uint16_t type = fields.Decode16();
    // One number is enough for a constant parameter: type 1 with 3.5 gives the origin (3.5, 0) and
    // the direction (0, 1). Any other type stores both vectors in full.
    if (type == LineOfConstantU) {
        line.myOrigin2d = {fields.Double(), 0.0};
        line.myDirection2d = {0.0, 1.0};
    } else if (type == LineOfConstantV) {
        line.myOrigin2d = {0.0, fields.Double()};
        line.myDirection2d = {1.0, 0.0};
    } else {
        line.myOrigin2d = fields.Vector2d();
        line.myDirection2d = fields.Vector2d();
    }
    fields.Read(line.myStartParameter, line.myEndParameter);
}

//! In the compact layout a circle on a plane has its centre without spans.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PCircle& circle)
{
    const bool isCompact = fields.Has(CATRM_CGMLayout::CompactConics);
    if (isCompact && circle.StoredLink<CATSchema_Plane>(0))
        fields.Read(circle.mySurfaceParameter.myU.myLocal, circle.mySurfaceParameter.myV.myLocal);
    else
        circle.mySurfaceParameter = CATRM_ReadSurfaceParameter(fields);
    fields.Read(circle.myRadius, circle.myStartParameter, circle.myEndParameter);
    // The flag is stored in the compact layout only, and the order of the test keeps it from being
    // read in others. A set flag means a length of 1.0 that is not stored.
    circle.myParameterLength = isCompact && fields.Flag() ? 1.0 : fields.Double();
    fields.Double();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PEllipse& ellipse)
{
    ellipse.mySurfaceParameter = CATRM_ReadSurfaceParameter(fields);
    fields.Read(ellipse.myFirstRadius, ellipse.mySecondRadius, ellipse.myRotationAngle, ellipse.myStartParameter,
                ellipse.myEndParameter, ellipse.myParameterLength);
    fields.Double();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PCurveEquation& curve)
{
    fields.Read(curve.myStartParameter, curve.myEndParameter);
    fields.Doubles(2);
    curve.myUFunction = CATRM_ReadMathFunction(fields);
    curve.myVFunction = CATRM_ReadMathFunction(fields);
}

//! The range is stored as a local value in a span at each end.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PNURBS& curve)
{
    if (fields.Has(CATRM_CGMLayout::CompactPNURBS)) {
        ReadCompactPNURBS(fields, curve);
    } else {
        // The argument is evaluated before the call, so the rational flag is taken from the stream
        // ahead of the spline block.
        ReadPoles(fields, curve, fields.DecodeIsOne());
        CATRM_ReadNURBSRange(fields, curve);
    }
    // Both forms leave only spans and local values, so the parameters are worked out here, once
    // the knots are known.
    curve.myStartParameter = curve.ParameterValue(curve.myStart);
    curve.myEndParameter = curve.ParameterValue(curve.myEnd);
}

} // namespace tovan::internal

/*
 * Reads the bodies of curve records, with one overload of CATRM_ReadRecordBody for each type of
 * curve. Values are consumed strictly in stored order, and those without a place in the curve are
 * read and dropped. The two sampled splines share one template, and the three edge curves hand
 * over to CATRM_ReadMapList. Most of the variation lies in type codes and in fields that exist
 * only from a certain level of the format.
 */
#include "CATRM/solid/CATRM_CGMBlocks.hxx"
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"

namespace tovan::internal {
namespace {

namespace Level = CATRM_CGMLevel;

// The kinds of helix and of procedural curve.
enum class HelixType : std::uint32_t
{
    ConstantPitch = 0,
    VariablePitch = 1
};

enum class ProcedureType : std::uint32_t
{
    TabulatedOffset = 1,
    RevolvedOffset = 2
};

//! A spline in space or on a surface, given by points and derivatives at its knots.
template <typename Curve, typename ReadList>
void ReadSampledSpline(CATRM_CGMFieldReader& fields, Curve& curve, ReadList readList, bool isOnSurface)
{
    curve.myKnotVector = CATRM_ReadSplineBlock(fields);
    // The count is a signed 16-bit value. Without the cast, 0xFFFF would reach Count as 65535
    // instead of -1.
    const auto count = static_cast<std::int16_t>(fields.Decode16());
    if (isOnSurface)
        fields.Decode16();
    // readList picks points of two or three coordinates. The derivative lists store no count of
    // their own and take the number of points.
    curve.myPoints = (fields.*readList)(fields.Count(count, 1));
    curve.myFirstDerivatives = (fields.*readList)(curve.myPoints.size());
    if (fields.DecodeIsOne())
        curve.mySecondDerivatives = (fields.*readList)(curve.myPoints.size());
    fields.Read(curve.myStartParameter, curve.myEndParameter);
    if (fields.Level() >= Level::SplineOptionalValue)
        fields.Decode16();
    // The flag exists only from this level on. The order of the two conditions keeps it from being
    // read in older records.
    if (fields.Level() >= Level::OptionalPairs && fields.Flag())
        CATRM_SkipOptionalShort(fields);
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Line& line)
{
    line.myOrigin = fields.Vector3d();
    line.myDirection = fields.Vector3d();
    fields.Double();
    fields.Read(line.myStartParameter, line.myEndParameter);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Circle& circle)
{
    circle.myFrame = CATRM_ReadFrame(fields);
    fields.Read(circle.myRadius, circle.myStartParameter, circle.myEndParameter, circle.myParameterLength);
    fields.Double();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Ellipse& ellipse)
{
    ellipse.myFrame = CATRM_ReadFrame(fields);
    fields.Read(ellipse.myFirstRadius, ellipse.mySecondRadius, ellipse.myStartParameter, ellipse.myEndParameter,
                ellipse.myParameterLength);
    fields.Double();
}

//! Only the range is kept.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_Helix& helix)
{
    // The two types store the range at different places: before the last double and integer for a
    // constant pitch, at the very end for a variable one. Another type leaves the range at its
    // defaults.
    const auto type = static_cast<HelixType>(fields.Decode32());
    fields.Vector3d();
    fields.Vector3d();
    if (type == HelixType::ConstantPitch) {
        fields.Vector3d();
        fields.Double();
        fields.Read(helix.myStartParameter, helix.myEndParameter);
        fields.Double();
        fields.Decode32();
    } else if (type == HelixType::VariablePitch) {
        fields.Vector3d();
        fields.Doubles(4);
        fields.Decode32();
        fields.Read(helix.myStartParameter, helix.myEndParameter);
    }
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ProcCurve& curve)
{
    fields.Read(curve.myStartParameter, curve.myEndParameter);
    const auto type = static_cast<ProcedureType>(fields.Decode32());
    // For another type the range is already set and the definition stays empty. A definition that
    // is present therefore belongs to one of the two known types.
    if (type != ProcedureType::TabulatedOffset && type != ProcedureType::RevolvedOffset)
        return;
    CATSchema_ProcCurveDefinition& definition = curve.myProfileDefinition.emplace();
    definition.myOffset = fields.Double();
    definition.myDirection = fields.Vector3d();
    // The axis system is not kept, but it stands before the last two doubles and has to be
    // consumed.
    if (type == ProcedureType::RevolvedOffset)
        CATRM_ReadAxisSystem(fields);
    fields.Doubles(2);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SplineCurve& curve)
{
    ReadSampledSpline(fields, curve, &CATRM_CGMFieldReader::Vector3dList, false);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PSpline& curve)
{
    ReadSampledSpline(fields, curve, &CATRM_CGMFieldReader::Vector2dList, true);
}

//! The range is stored as a local value in a span at each end.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_NURBSCurve& curve)
{
    curve.myKnotVector = CATRM_ReadSplineBlock(fields);
    const bool isRational = fields.DecodeIsOne();
    // The number of poles is not stored but follows from the knots, so these must be read first. A
    // spline of degree 3 with multiplicities 4, 1, 4 has 9 - 3 - 1 = 5 poles.
    curve.myPoles.resize(fields.Count(curve.myKnotVector.PoleCount(), 3 * sizeof(double)));
    for (gp_XYZ& pole : curve.myPoles)
        pole = fields.Vector3d();
    // There is one weight for each pole. A curve that is not rational keeps its list of weights
    // empty.
    if (isRational)
        curve.myWeights = fields.Doubles(curve.myPoles.size());
    CATRM_ReadNURBSRange(fields, curve);
    // The conversion is a call on the curve itself, so it comes after its knots and both ends of
    // the range have been filled.
    curve.myStartParameter = curve.ParameterValue(curve.myStart);
    curve.myEndParameter = curve.ParameterValue(curve.myEnd);
}

// This curve and the two below have the same body, so a change to CATRM_ReadMapList affects all
// three.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_IntCurve& curve)
{
    CATRM_ReadMapList(fields, curve);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SimCurve& curve)
{
    CATRM_ReadMapList(fields, curve);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_MergedCurve& curve)
{
    CATRM_ReadMapList(fields, curve);
}

} // namespace tovan::internal

/*
 * Reads the blocks that several record bodies have in common: knot vectors, frames, axis systems
 * and surface parameters. Each function starts at the current position of the fields and leaves it
 * just after its block, so callers can chain them in stored order. CATRM_ReadSplineBlock hides
 * which of two knot layouts is in use and gives the same structure for both.
 */
#include "CATRM/solid/CATRM_CGMBlocks.hxx"

namespace tovan::internal {
namespace {

// The flags byte of a compact knot vector.
enum class KnotField : std::uint8_t
{
    NoFirstIndex = 0x4,
    Uniform = 0x8
};

//! The end knots of a uniform spline have full multiplicity, and the ones between them that of a cubic.
std::vector<int> UniformMultiplicities(std::size_t count, std::uint32_t degree)
{
    // For degree 5 and four knots this gives 6, 3, 3, 6, and for degree 3 it gives 4, 1, 1, 4.
    std::vector<int> multiplicities(count, static_cast<int>(degree) - 2);
    if (count > 0)
        multiplicities.front() = multiplicities.back() = static_cast<int>(degree) + 1;
    return multiplicities;
}

std::vector<int> ReadMultiplicities(CATRM_CGMFieldReader& fields, std::size_t count)
{
    std::vector<int> multiplicities(fields.Count(count, 1));
    for (int& multiplicity : multiplicities)
        multiplicity = fields.DecodeSigned();
    return multiplicities;
}

CATSchema_KnotVector ReadCompactKnotVector(CATRM_CGMFieldReader& fields)
{
    CATSchema_KnotVector knots;
    knots.myDegree = fields.Decode32();
    const std::size_t count = fields.Count(fields.DecodeSigned(), sizeof(double));
    const Base_Flags<KnotField> flags(fields.Byte());
    // The bit is inverted: when it is set no index is stored, and the default one stays.
    if (!flags.Has(KnotField::NoFirstIndex))
        knots.myFirstKnotIndex = fields.DecodeSigned();
    knots.myKnots = fields.Doubles(count);
    // Layouts without the bit hold a byte of their own after the knots. It is read only for them,
    // so this must stay behind the read of the knots.
    const bool isUniform =
        fields.Has(CATRM_CGMLayout::UniformKnotBit) ? flags.Has(KnotField::Uniform) : fields.Byte() == 1;
    knots.myMultiplicities =
        isUniform ? UniformMultiplicities(count, knots.myDegree) : ReadMultiplicities(fields, count);
    return knots;
}

} // namespace

CATSchema_KnotVector CATRM_ReadSplineBlock(CATRM_CGMFieldReader& fields)
{
    if (fields.Has(CATRM_CGMLayout::CompactKnots))
        return ReadCompactKnotVector(fields);
    CATSchema_KnotVector knots;
    knots.myDegree = fields.Decode32();
    fields.Decode32(); // Two flags, not used.
    fields.Decode32();
    const std::size_t count = fields.Count(fields.DecodeSigned(), sizeof(double));
    knots.myFirstKnotIndex = fields.DecodeSigned();
    knots.myKnots = fields.Doubles(count);
    knots.myMultiplicities = ReadMultiplicities(fields, count);
    return knots;
}

CATSchema_AxisSystem CATRM_ReadAxisSystem(CATRM_CGMFieldReader& fields)
{
    CATSchema_AxisSystem axes;
    // Fills the base part with the origin and two directions, which are stored first. Only the
    // third direction is left to read.
    static_cast<CATSchema_Frame&>(axes) = CATRM_ReadFrame(fields);
    axes.myThirdDirection = fields.Vector3d();
    return axes;
}

CATSchema_Frame CATRM_ReadFrame(CATRM_CGMFieldReader& fields)
{
    CATSchema_Frame frame;
    frame.myOrigin = fields.Vector3d();
    frame.myFirstDirection = fields.Vector3d();
    frame.mySecondDirection = fields.Vector3d();
    return frame;
}

CATSchema_SurfaceParameter CATRM_ReadSurfaceParameter(CATRM_CGMFieldReader& fields)
{
    CATSchema_SurfaceParameter parameter;
    // Both local values come first, then both spans, so u and v cannot be read one after the
    // other.
    fields.Read(parameter.myU.myLocal, parameter.myV.myLocal);
    parameter.myHasSpans = true;
    parameter.myU.mySpan = fields.DecodeSigned();
    parameter.myV.mySpan = fields.DecodeSigned();
    return parameter;
}

void CATRM_SkipOptionalShort(CATRM_CGMFieldReader& fields)
{
    fields.Decode16();
    if (fields.Flag())
        fields.Decode16();
}

} // namespace tovan::internal

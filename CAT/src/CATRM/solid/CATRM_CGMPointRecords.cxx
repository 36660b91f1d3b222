/*
 * Reads the bodies of points and laws. A point on edge curves is the involved case: its parameters
 * pair with the stored links by position, and a compact lead byte can replace a parameter by an
 * end of the linked curve. The laws share a header whose parameter count also sizes the arrays of
 * the spline law. Values that are not kept are still read, since the fields after them depend on
 * the cursor.
 */
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"

namespace tovan::internal {
namespace {

constexpr std::uint8_t LeadingLinkBit = 0x80;
constexpr std::size_t LinksWithModeBits = 3;

// How a compact point on edge curves gives its parameter on one link.
enum class Mode : std::uint8_t
{
    Stored,
    CurveStart,
    CurveEnd
};

// The lead byte holds two bits for each of the first three links, and later links have a byte of
// their own. That byte is read just before the parameter it governs, so this must be called once
// for each link, in order.
Mode ModeOfLink(CATRM_CGMFieldReader& fields, std::uint8_t lead, std::size_t link)
{
    if (link >= LinksWithModeBits) {
        const std::uint8_t mode = fields.Byte();
        return mode == 1 ? Mode::CurveStart : mode == 2 ? Mode::CurveEnd : Mode::Stored;
    }
    // Link 0 uses bits 5 and 4, link 1 bits 3 and 2, link 2 bits 1 and 0. The upper bit of a pair
    // means the start and wins if both are set: lead 0x24 puts link 0 at its start and link 1 at
    // its end.
    const int shift = 4 - 2 * static_cast<int>(link);
    if ((lead >> (shift + 1)) & 1)
        return Mode::CurveStart;
    return ((lead >> shift) & 1) ? Mode::CurveEnd : Mode::Stored;
}

CATSchema_CurveParameter ReadCurveParameter(CATRM_CGMFieldReader& fields)
{
    CATSchema_CurveParameter parameter;
    parameter.myLocal = fields.Double();
    parameter.mySpan = fields.DecodeSigned();
    return parameter;
}

//! The parameter on the link stored at \a index, which may be to a record that is not read.
CATSchema_CurveParameter ReadCompactParameter(CATRM_CGMFieldReader& fields, const CATSchema_PointOnEdgeCurve& point,
                                              std::uint8_t lead, std::size_t index)
{
    const CATSchema_Entity* link = point.StoredLink(index);
    const auto* curve = link ? link->As<CATSchema_Curve>() : nullptr;
    // The start and end modes store no parameter, so a link without a curve gets a default one and
    // the cursor stays in step.
    switch (ModeOfLink(fields, lead, index)) {
    case Mode::CurveStart:
        return curve ? curve->FirstParameter() : CATSchema_CurveParameter{};
    case Mode::CurveEnd:
        return curve ? curve->LastParameter() : CATSchema_CurveParameter{};
    case Mode::Stored:
        break;
    }
    CATSchema_CurveParameter parameter;
    parameter.myLocal = fields.Double();
    // Lines and circles on a surface have no span stored. When the link is null its kind cannot be
    // tested, and the span is read.
    if (!link || !(link->Is<CATSchema_PLine>() || link->Is<CATSchema_PCircle>()))
        parameter.mySpan = fields.DecodeSigned();
    return parameter;
}

void ReadCompactPoint(CATRM_CGMFieldReader& fields, CATSchema_PointOnEdgeCurve& point)
{
    const std::uint8_t lead = fields.Byte();
    const std::size_t count = point.StoredLinkCount();
    const bool hasLeadingLink = (lead & LeadingLinkBit) != 0;
    point.myLeadingLink = hasLeadingLink && point.StoredLink(0);
    // The leading link has no parameter, but the others keep their stored index for the mode bits.
    // With three links, the parameters are those of links 1 and 2, and link 1 still uses bits 3
    // and 2.
    const std::size_t first = hasLeadingLink ? 1 : 0;
    point.myParameters.reserve(count);
    for (std::size_t i = first; i < count; ++i)
        point.myParameters.push_back(ReadCompactParameter(fields, point, lead, i));
    point.KeepValuesOfLinks(point.myParameters, first);
}

void ReadLawHeader(CATRM_CGMFieldReader& fields, CATSchema_Law& law)
{
    law.myParameters = fields.Doubles(fields.Count(fields.DecodeSigned(), sizeof(double)));
    fields.Decode32();
    // A value of 1 announces three more values, which are passed over so that the caller starts at
    // the values of its own law.
    if (fields.Decode32() == 1) {
        fields.Decode32();
        fields.Decode32();
        fields.Decode32();
    }
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_CartesianPoint& point)
{
    point.myPoint = fields.Vector3d();
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PointOnCurve& point)
{
    point.myParameter = ReadCurveParameter(fields);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PointOnSurface& point)
{
    fields.Read(point.myU, point.myV);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader&, CATSchema_MacroPoint&) {}

//! The parameters pair with the references as stored, so a reference to a record that is not read has one too.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_PointOnEdgeCurve& point)
{
    if (fields.Has(CATRM_CGMLayout::CompactPoints))
        return ReadCompactPoint(fields, point);
    // Depending on the layout, the count is that of the stored links or is a number in the stream.
    const std::size_t count =
        fields.Has(CATRM_CGMLayout::LinkedParameterCount) ? point.StoredLinkCount() : fields.Compact();
    point.myParameters.reserve(fields.Count(count, sizeof(double)));
    for (std::size_t i = 0; i < count; ++i)
        point.myParameters.push_back(ReadCurveParameter(fields));
    point.KeepValuesOfLinks(point.myParameters);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ConstantLaw& law)
{
    ReadLawHeader(fields, law);
    fields.Read(law.myValues[0], law.myValues[1]);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_LinearLaw& law)
{
    ReadLawHeader(fields, law);
    fields.Read(law.myValues[0], law.myValues[1], law.myValues[2]);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_SplineLaw& law)
{
    ReadLawHeader(fields, law);
    // No count is stored for the value arrays: each has one value for every parameter of the
    // header.
    const std::size_t count = law.myParameters.size();
    law.myFirstValues = fields.Doubles(count);
    law.mySecondValues = fields.Doubles(count);
    fields.SkipDecoded32(count);
    fields.Decode32();
    fields.Double();
    law.myThirdValues = fields.Doubles(count);
    fields.SkipDecoded32(count);
}

} // namespace tovan::internal

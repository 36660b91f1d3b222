/*
 * Reads the bodies of blend, draft, chamfer and ruled surface records, one overload of
 * CATRM_ReadRecordBody for each type of surface. The two generic surfaces share ReadSweptSections,
 * which reads their knots and sections, and differ in the size of a section and the function that
 * builds it. Fields have no names in the record, so each overload must consume them in stored
 * order. Several depend on a kind, a flag or the level of the format, and many are read only to
 * reach the next one.
 */
#include "CATRM/solid/CATRM_CGMBlocks.hxx"
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"

// The surfaces that fillets, chamfers and drafts make, and those ruled between two curves.

namespace tovan::internal {
namespace {

namespace Level = CATRM_CGMLevel;

// The kinds of fillet whose record holds a value of each type.
constexpr std::int16_t FilletKindsWithDouble[] = {1, 5, 8};
constexpr std::int16_t FilletKindWithShort = 3;

// The kinds of draft data.
constexpr std::uint16_t DraftOfSevenValues = 1;
constexpr std::uint16_t DraftOfDirection = 0;
constexpr std::size_t LinksOfDraftWithByte = 3;

// Three triples of coordinates and one more value, as MakeSection takes them apart.
constexpr std::size_t FilletSectionSize = 10;
constexpr std::size_t RulingSize = 6;

template <std::size_t Size, typename Value>
std::vector<Value> ReadGroups(CATRM_CGMFieldReader& fields, std::size_t count, Value (*make)(const double*))
{
    // All groups are read as one run of doubles and then cut up. With 4 groups of 10 that is 40
    // doubles, and group 2 starts at value 20. The run is gone on return, so make must copy what
    // it needs.
    const std::vector<double> values = fields.Doubles(fields.Count(count, Size * sizeof(double)) * Size);
    std::vector<Value> groups;
    groups.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        groups.push_back(make(values.data() + Size * i));
    return groups;
}

CATSchema_FilletSection MakeSection(const double* values)
{
    return {gp_XYZ(values[0], values[1], values[2]), gp_XYZ(values[3], values[4], values[5]),
            gp_XYZ(values[6], values[7], values[8]), values[9]};
}

CATSchema_GenericRuledSurface::Ruling MakeRuling(const double* values)
{
    return {gp_XYZ(values[0], values[1], values[2]), gp_XYZ(values[3], values[4], values[5])};
}

//! The knots along which the surface sweeps a section, then the sections at the knots, their first and their second
//! derivatives. Answers the number of sections.
template <std::size_t Size, typename Value>
std::size_t ReadSweptSections(CATRM_CGMFieldReader& fields, CATSchema_KnotVector& knots, Value (*make)(const double*),
                              std::vector<Value>& values, std::vector<Value>& first, std::vector<Value>& second)
{
    // The count is stored ahead of the knots but concerns the sections after them, so it is
    // checked only once the knots have been read.
    const std::int32_t count = fields.DecodeSigned();
    knots = CATRM_ReadSplineBlock(fields);
    const std::size_t sections = fields.Count(count, Size * sizeof(double));
    // The lists are stored whole, one after the other, not interleaved by knot. For 4 fillet
    // sections this takes 3 * 40 = 120 doubles.
    for (std::vector<Value>* list : {&values, &first, &second})
        *list = ReadGroups<Size>(fields, sections, make);
    return sections;
}

} // namespace

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_GenericFillet& surface)
{
    const std::size_t sections =
        ReadSweptSections<FilletSectionSize>(fields, surface.myKnotVector, MakeSection, surface.mySectionValues,
                                             surface.mySectionFirstDerivatives, surface.mySectionSecondDerivatives);
    CATSchema_Limits& limits = surface.myLimits;
    fields.Read(limits.myUMin, limits.myUMax, limits.myVMin, limits.myVMax, surface.mySectionLength);
    fields.Decode32();
    fields.Double();
    surface.myReferenceLength = fields.Double();
    fields.Decode16();
    // The optional list holds one vector for each section, which is why the count is kept from
    // above.
    if (fields.Flag())
        fields.Vector3dList(sections);
    // Each step of the level adds fields at the end. The last two bytes are looked for only inside
    // the tail, after its doubles.
    if (fields.Level() >= Level::GenericFilletTail) {
        fields.Skip(4);
        fields.Doubles(fields.Level() >= Level::GenericFilletThirdDouble ? 3 : 2);
        if (fields.Level() >= Level::GenericFilletLastBytes)
            fields.Skip(2);
    }
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_GenericRuledSurface& surface)
{
    ReadSweptSections<RulingSize>(fields, surface.myKnotVector, MakeRuling, surface.myPositions,
                                  surface.myFirstDerivatives, surface.mySecondDerivatives);
    CATSchema_Limits& limits = surface.myLimits;
    fields.Read(limits.myUMin, limits.myUMax, limits.myVMin, limits.myVMax, surface.myRulingStart, surface.myRulingEnd);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_FilletSurface& surface)
{
    fields.Decode16();
    // Made signed to match the constants it is compared with: the stored value 0xFFFF becomes -1.
    surface.myFilletKind = static_cast<std::int16_t>(fields.Decode16());
    // Kinds 1, 5 and 8 have a double here, kind 3 a 16-bit value, and any other kind nothing. A
    // wrong choice would shift all the reads below.
    if (std::ranges::find(FilletKindsWithDouble, surface.myFilletKind) != std::end(FilletKindsWithDouble))
        fields.Double();
    else if (surface.myFilletKind == FilletKindWithShort)
        fields.Decode16();
    fields.SkipDecoded16(2);
    fields.Double();
    fields.SkipDecoded16(2);
}

void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_DraftSurface& surface)
{
    fields.SkipDecoded16(2);
    const std::uint16_t type = fields.Decode16();
    // Type 1 is followed by seven doubles and type 0 by eight. For another type the reading stops
    // here, as the layout of the rest is not known.
    if (type == DraftOfSevenValues) {
        fields.Doubles(7);
    } else if (type == DraftOfDirection) {
        fields.Doubles(8);
        // The link count comes from the surface, not from the fields, so it must be set before the
        // body is read. The extra byte is there from three links on.
        if (surface.StoredLinkCount() >= LinksOfDraftWithByte)
            fields.Byte();
    }
}

// Nothing of the body is kept, so the surface has no name here and the reads only advance the
// fields.
void CATRM_ReadRecordBody(CATRM_CGMFieldReader& fields, CATSchema_ChamferSurface&)
{
    fields.SkipDecoded16(2);
    if (fields.Flag())
        fields.SkipDecoded16(2);
    if (fields.Level() >= Level::ChamferTail) {
        fields.Decode32();
        fields.Doubles(2);
    }
}

} // namespace tovan::internal

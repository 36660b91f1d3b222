/*
 * Fills annotation entities from the attributes of their spec objects. The overloads of
 * CATRM_ReadPMIEntity follow the class hierarchy: each derived one first calls that of its base,
 * then adds its own attributes, so a later value can override an earlier one. Attributes that are
 * absent leave the entity's defaults, while a value of the wrong type in a label or in the camera
 * flag throws. Links to other entities are not followed at once: their identifiers are queued in
 * the read context as a resolver, which looks the entities up in the content when it is run.
 */
#include "CATBase/CATBase_Exception.hxx"
#include "pmi/reading/CATRM_AnnotationRtf.hxx"
#include "pmi/reading/CATRM_PMINames.hxx"
#include "pmi/reading/CATRM_PMIReaders.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_PMINames;

//! A visibility of the drawing stream.
enum class Visibility
{
    // Values other than these two leave the entity's visibility as it was.
    Shown = 1,
    Hidden = 4
};

//! The top byte of a text's display word.
enum class TextDisplay
{
    Shown = 12,
    Hidden = 108
};

//! Codes of the direct anchor attributes above this count from the start again.
constexpr int AnchorCodeCount = 20;

//! How many label objects each kind links.
constexpr int LabelsPerDatumFeature = 1;
// ReadLabels takes labels only when the number of links is exactly this.
constexpr int LabelsPerDatumTarget = 2;

//! Fills a list of \a Kind entities in the order of the links; entities of other kinds are left out.
template <typename Kind>
class KindResolver final : public CATRM_BasePMILinkResolver
{
public:
    // Keeps a reference to the entity's own list, so the entity must stay alive and in place until
    // the resolver has run.
    explicit KindResolver(std::vector<boost::intrusive_ptr<Kind>>& target) : myTarget(target) {}

    void Resolve(const CATBase_PMIData& content) override
    {
        myTarget.reserve(myIdentifiers.size());
        for (const std::uint32_t identifier : myIdentifiers) {
            // An identifier that isn't found as this kind adds nothing, not even a null, so
            // positions in the list may differ from positions among the links.
            if (auto entity = CATRM_FindPMIEntity<Kind>(content, identifier))
                myTarget.push_back(std::move(entity));
        }
    }

private:
    std::vector<boost::intrusive_ptr<Kind>>& myTarget;
};

// Relies on the getter leaving the value alone when the attribute is missing, so the default
// passed in comes back; IntOr works the same way.
double DoubleOr(const CATSchema_SpecObject& object, std::string_view name, double value)
{
    CATRM_GetSpecDouble(object, name, value);
    return value;
}

int IntOr(const CATSchema_SpecObject& object, std::string_view name, int value)
{
    CATRM_GetSpecInt(object, name, value);
    return value;
}

//! The first of a list of doubles; 0 when there is none.
double FirstOf(const CATSchema_SpecObject& object, std::string_view name)
{
    std::vector<double> values;
    return CATRM_GetSpecDoubleList(object, name, values) && !values.empty() ? values.front() : 0.0;
}

// A direct code wins over the pair of grid positions. When neither is complete, the entity keeps
// the anchor code it had.
void ReadAnchorCode(const CATSchema_SpecObject& object, CATPMISchema_AnnotationEntity& entity)
{
    int code = 1;
    if (CATRM_GetSpecInt(object, Names::DirectAnchor, code) ||
        CATRM_GetSpecInt(object, Names::OtherDirectAnchor, code)) {
        // 20 stays 20, 21 becomes 1 and 23 becomes 3.
        entity.myAnchorCode = static_cast<std::uint32_t>(code <= AnchorCodeCount ? code : code - AnchorCodeCount);
        return;
    }
    // Codes run down a column and then on to the next: vertical 2 with horizontal 0 gives 1, the
    // middle (1, 1) gives 1 + 3 + 1 = 5, and vertical 0 with horizontal 2 gives 9. The sum is done
    // in 64 bits so that extreme values in a document can't overflow an int.
    int vertical = 1;
    int horizontal = 1;
    // The vertical grid counts rows from the bottom, the anchor codes from the top.
    if (CATRM_GetSpecInt(object, Names::VerticalAnchor, vertical) &&
        CATRM_GetSpecInt(object, Names::HorizontalAnchor, horizontal))
        entity.myAnchorCode =
            static_cast<std::uint32_t>((2 - std::int64_t{vertical}) + 3 * std::int64_t{horizontal} + 1);
}

// Stores identifiers only, because the leader entities need not exist yet when their annotation is
// read.
void QueueLeaderLinks(const CATSchema_SpecObject& object, CATPMISchema_AnnotationEntity& entity,
                      CATRM_PMIReadContext& context)
{
    const auto leaders = CATRM_GetSpecAttributeValues(object, Names::LeaderLinks);
    if (leaders.empty())
        return;
    auto resolver = std::make_unique<KindResolver<CATPMISchema_Leader>>(entity.myLeaders);
    for (const CATSchema_SpecObject* leader : leaders)
        resolver->myIdentifiers.push_back(leader->myHeader.myIdentifier);
    context.Queue(std::move(resolver));
}

// A missing string gives no runs, the same as a text without content.
CATPMISchema_TextRuns ReadRichText(const CATSchema_SpecObject& object, std::string_view name)
{
    CATSchema_SharedString text;
    return CATRM_GetSpecString(object, name, text) ? CATRM_ParseAnnotationRtf(text.View()) : CATPMISchema_TextRuns();
}

//! The strings of the label objects, when there are exactly \a count of them, and the height of their style.
void ReadLabels(const CATSchema_SpecObject& object, std::size_t count, std::vector<std::string>& labels, double& height)
{
    const auto labelObjects = CATRM_GetSpecAttributeValues(object, Names::LabelLinks);
    // With any other number of links neither the labels nor the height are read.
    if (labelObjects.size() != count)
        return;
    labels.reserve(count);
    for (const CATSchema_SpecObject* labelObject : labelObjects) {
        const CATSchema_SpecObject* value = CATRM_FindLinkedObject(*labelObject, Names::LabelValue);
        // A label object without a value ends the reading: labels before it are kept, and the
        // height keeps its default.
        if (!value)
            return;
        const auto* literal = dynamic_cast<const CATSchema_SpecLiteral*>(value);
        const auto* label = literal ? literal->myValue.As<CATSchema_SharedString>() : nullptr;
        // A value that is there but isn't a string literal is treated as a broken document, unlike
        // one that is missing.
        if (!label)
            CATRM_ThrowInvalidSource("The label of a datum is no string");
        labels.emplace_back(label->View());
    }
    if (const CATSchema_SpecObject* style = CATRM_FindLinkedObject(object, Names::LabelStyle))
        CATRM_GetSpecDouble(*style, Names::LabelHeight, height);
}

} // namespace

// The part that annotations share. Name and plane offset come from the counterpart of the drawing
// object, position and visibility from the object itself, so an object without a counterpart still
// gets a place.
void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_DrawingEntity& entity,
                         CATRM_PMIReadContext& context)
{
    if (const CATSchema_SpecObject* counterpart = context.FindCounterpart(object)) {
        entity.myName = counterpart->myHeader.mySecondName.View();
        const auto* link = CATRM_FindEarlyAttribute(*counterpart, Names::AnnotationLink);
        // The offset is the sum of exactly two reals, so 1.5 and 0.5 give 2; with another count it
        // isn't touched.
        if (link && link->myReals.size() == 2)
            entity.myPlaneOffset = link->myReals[0] + link->myReals[1];
    }
    entity.myPosition = {DoubleOr(object, Names::PositionX, 0.0), DoubleOr(object, Names::PositionY, 0.0)};
    CATRM_GetSpecDouble(object, Names::AuxValue, entity.myAuxValue);
    // Preset to shown, so a missing attribute makes the entity visible, whereas an unknown code
    // changes nothing.
    int visibility = static_cast<int>(Visibility::Shown);
    CATRM_GetSpecInt(object, Names::Visibility, visibility);
    if (visibility == static_cast<int>(Visibility::Shown))
        entity.myIsShown = true;
    else if (visibility == static_cast<int>(Visibility::Hidden))
        entity.myIsShown = false;
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_AnnotationEntity& entity,
                         CATRM_PMIReadContext& context)
{
    // The cast picks the overload of the base class. Without it the call would choose this same
    // function again and never end; the casts in the overloads below are there for the same
    // reason.
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_DrawingEntity&>(entity), context);
    ReadAnchorCode(object, entity);
    QueueLeaderLinks(object, entity, context);
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_DatumFeature& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_AnnotationEntity&>(entity), context);
    CATRM_GetSpecInt(object, Names::DatumCode, entity.myTypeCode);
}

// This kind takes its label from linked label objects, while the Dft kind below parses it from
// rich text. The two datum target kinds differ in the same way.
void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_DatumFeatureDrw& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_DatumFeature&>(entity), context);
    ReadLabels(object, LabelsPerDatumFeature, entity.myLabels, entity.myLabelHeight);
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_DatumFeatureDft& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_DatumFeature&>(entity), context);
    entity.myLabelText = ReadRichText(object, Names::RichText);
}

// The texts of a target are linked from its counterpart, and those links lead to counterparts too.
// Each is therefore mapped back to its drawing object, whose identifier is the one that is queued.
void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_DatumTarget& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_AnnotationEntity&>(entity), context);
    const CATSchema_SpecObject* counterpart = context.FindCounterpart(object);
    const auto* texts = counterpart ? CATRM_FindEarlyAttribute(*counterpart, Names::TargetTextLinks) : nullptr;
    if (!texts || texts->myFirstLinks.empty())
        return;
    auto resolver = std::make_unique<KindResolver<CATPMISchema_Text>>(entity.myLinkedTexts);
    for (const CATSchema_SpecLink& link : texts->myFirstLinks) {
        // Links without an object, and objects that have no drawing object, are left out.
        const CATSchema_SpecObject* text = link.Object() ? context.FindDrawingObject(*link.Object()) : nullptr;
        if (text)
            resolver->myIdentifiers.push_back(text->myHeader.myIdentifier);
    }
    context.Queue(std::move(resolver));
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_DatumTargetDrw& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_DatumTarget&>(entity), context);
    ReadLabels(object, LabelsPerDatumTarget, entity.myLabels, entity.myLabelHeight);
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_DatumTargetDft& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_DatumTarget&>(entity), context);
    entity.myLabelText = ReadRichText(object, Names::RichText);
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_Text& entity, CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_AnnotationEntity&>(entity), context);
    entity.myText = ReadRichText(object, Names::RichText);
    if (int display = 0; CATRM_GetSpecInt(object, Names::TextDisplay, display)) {
        // Only the top byte counts: 0x0C000000 gives 12, shown, and 0x6C000000 gives 108, hidden.
        // This comes after the base overload on purpose, as it overrides the general visibility;
        // other bytes leave that in force.
        const int topByte = display >> 24;
        if (topByte == static_cast<int>(TextDisplay::Shown))
            entity.myIsShown = true;
        else if (topByte == static_cast<int>(TextDisplay::Hidden))
            entity.myIsShown = false;
    }
    if (const CATSchema_SpecObject* counterpart = context.FindCounterpart(object)) {
        if (const CATSchema_SpecValue* facing = CATRM_FindNamedValue(*counterpart, Names::FacesCamera)) {
            // The flag may be absent, but if it is there it has to be a bool.
            const bool* value = facing->As<bool>();
            if (!value)
                CATRM_ThrowInvalidSource("Whether a text faces the camera is no bool");
            entity.myFacesCamera = *value;
        }
    }
    // Documents hold two gaps or none.
    if (std::vector<double> gaps; CATRM_GetSpecDoubleList(object, Names::LeaderGaps, gaps) && gaps.size() >= 2) {
        // Both gaps are set or neither is; entries after the second are ignored.
        entity.myLeftGap = gaps[0];
        entity.myRightGap = gaps[1];
    }
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_Tolerance& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_AnnotationEntity&>(entity), context);
    CATRM_GetSpecIntList(object, Names::Characteristics, entity.myCharacteristicCodes);
    if (std::vector<CATSchema_SharedString> compartments;
        CATRM_GetSpecStringList(object, Names::Compartments, compartments)) {
        // Compartments that parse to no runs are added as well, so positions match the document.
        // FillToleranceFrame skips those without content.
        entity.myCompartments.reserve(compartments.size());
        for (const CATSchema_SharedString& compartment : compartments)
            entity.myCompartments.push_back(CATRM_ParseAnnotationRtf(compartment.View()));
    }
    entity.myTextAbove = ReadRichText(object, Names::UpperText);
    entity.myTextBelow = ReadRichText(object, Names::LowerText);
    // The text to the right lies two links away, and a break in either link leaves it empty.
    const CATSchema_SpecObject* right = CATRM_FindLinkedObject(object, Names::RightTextLink);
    if (const CATSchema_SpecObject* text = right ? CATRM_FindLinkedObject(*right, Names::RightTextObjectLink) : nullptr)
        entity.myTextRight = ReadRichText(*text, Names::RightText);
    std::vector<double> lengths;
    std::vector<int> codes;
    // The two lists run in parallel, and both must be present. Pairs are formed up to the end of
    // the shorter one: lengths 5 and 7 with the single code 1 give only 1 -> 5.
    // CATPMIG_ConvertTolerance looks a length up by the attach code of its leader.
    if (CATRM_GetSpecDoubleList(object, Names::KneeLengths, lengths) &&
        CATRM_GetSpecIntList(object, Names::KneeAttachCodes, codes)) {
        for (std::size_t i = 0; i < lengths.size() && i < codes.size(); ++i)
            entity.myKneeLengths.emplace(codes[i], lengths[i]);
    }
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_Roughness& entity,
                         CATRM_PMIReadContext& context)
{
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_AnnotationEntity&>(entity), context);
}

// A leader is read without the overloads above, so it gets no name, anchor or visibility here, and
// as it queues no links the context isn't used.
void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_Leader& leader, CATRM_PMIReadContext&)
{
    // Each coordinate is stored as a list, of which the first entry counts; a missing or empty
    // list gives 0.
    leader.myTargetPoint = {FirstOf(object, Names::LeaderTargetX), FirstOf(object, Names::LeaderTargetY)};
    leader.myAttachCode = static_cast<std::uint32_t>(IntOr(object, Names::LeaderAttach, 1));
    // 0 is no drawing symbol: CATPMIG_DrawSymbol draws nothing for it and doesn't shorten the
    // line.
    leader.myEndSymbol = IntOr(object, Names::LeaderEndSymbol, 0);
    leader.myStartMarker = static_cast<std::uint32_t>(IntOr(object, Names::LeaderStartMarker, 0));
}

} // namespace tovan::internal

/*
 * Fills a dimension from the groups of numbers and strings below its definition object. The entry
 * point first reads the part shared with other drawing entities, then follows the definition to
 * its components: the first link leads to the geometry, the second to the value text. Each list is
 * checked for length before it is indexed, so a missing or short one leaves the fields it would
 * set as they were.
 */
#include "pmi/reading/CATRM_PMINames.hxx"
#include "pmi/reading/CATRM_PMIReaders.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_PMINames;

//! Runs \a read with the early attribute of that name on \a component, when it has one.
template <typename Read>
void ReadGroup(const CATSchema_SpecObject& component, std::string_view name, Read read)
{
    if (const CATSchema_SpecAttributeEarly* group = CATRM_FindEarlyAttribute(component, name))
        read(*group);
}

gp_XY PointAt(const std::vector<double>& reals, std::size_t first)
{
    // No range check here: the caller must have made sure that first + 1 is a valid index.
    return {reals[first], reals[first + 1]};
}

void ReadGeometryComponent(const CATSchema_SpecObject& component, CATPMISchema_Dimension& dimension)
{
    ReadGroup(component, Names::GeometryGroup, [&](const CATSchema_SpecAttributeEarly& group) {
        // Points and value are set together or not at all, as index 12 is the highest one read.
        // Reals 4, 5, 10 and 11 are passed over.
        if (group.myReals.size() < 13)
            return;
        dimension.mySidePoint1 = PointAt(group.myReals, 0);
        dimension.mySidePoint2 = PointAt(group.myReals, 2);
        dimension.myBasePoint1 = PointAt(group.myReals, 6);
        dimension.myBasePoint2 = PointAt(group.myReals, 8);
        dimension.myValue = group.myReals[12];
    });
    ReadGroup(component, Names::LineGroup, [&](const CATSchema_SpecAttributeEarly& group) {
        // The three lists of this group are judged apart: with 8 reals but 3 second integers, the
        // lengths and the angle are set while variant and arrow mode keep their values.
        if (group.myReals.size() >= 8) {
            dimension.myShoulderLength = group.myReals[5];
            dimension.myLegAngle = group.myReals[6];
            dimension.myLegLength = group.myReals[7];
        }
        // The length asked for exceeds the highest index used, 2, so a list of 3 to 9 integers is
        // passed over too.
        if (group.myFirstIntegers.size() >= 10) {
            dimension.myArrowCode1 = group.myFirstIntegers[0];
            dimension.myArrowCode2 = group.myFirstIntegers[2];
        }
        if (group.mySecondIntegers.size() >= 4) {
            dimension.myLineVariant = group.mySecondIntegers[0];
            dimension.myArrowMode = group.mySecondIntegers[3];
        }
    });
    ReadGroup(component, Names::ExtensionGroup, [&](const CATSchema_SpecAttributeEarly& group) {
        if (group.myReals.size() < 7)
            return;
        dimension.mySideGap1 = group.myReals[3];
        dimension.mySideGap2 = group.myReals[4];
        dimension.myBaseOvershoot1 = group.myReals[5];
        dimension.myBaseOvershoot2 = group.myReals[6];
    });
}

void ReadValueComponent(const CATSchema_SpecObject& component, CATPMISchema_Dimension& dimension)
{
    ReadGroup(component, Names::ValueTextGroup, [&](const CATSchema_SpecAttributeEarly& group) {
        if (group.myReals.size() >= 2) {
            dimension.myPrecisionStep = group.myReals[0];
            dimension.myTextHeight = group.myReals[1];
        }
        if (group.mySecondIntegers.size() >= 4)
            dimension.myValueUnit = group.mySecondIntegers[2];
        // A list of 3 strings holds both plain texts, yet nothing is taken from it, since the
        // markup at 5 and 6 is required as well.
        if (group.myStrings.size() >= 7) {
            dimension.myTextBefore = group.myStrings[1];
            dimension.myTextAfter = group.myStrings[2];
            dimension.myPrefixMarkup = group.myStrings[5];
            dimension.mySuffixMarkup = group.myStrings[6];
        }
    });
    ReadGroup(component, Names::ToleranceGroup, [&](const CATSchema_SpecAttributeEarly& group) {
        if (group.myReals.size() >= 2) {
            dimension.myLowerTolerance = group.myReals[0];
            dimension.myUpperTolerance = group.myReals[1];
        }
        if (group.mySecondIntegers.size() >= 3)
            dimension.myToleranceMode = group.mySecondIntegers[2];
    });
    ReadGroup(component, Names::ShiftGroup, [&](const CATSchema_SpecAttributeEarly& group) {
        // The shift starts at real 1, not 0: {0, 2.5, 4} gives the point (2.5, 4).
        if (group.myReals.size() >= 3)
            dimension.myTextShift = PointAt(group.myReals, 1);
    });
    ReadGroup(component, Names::FrameGroup, [&](const CATSchema_SpecAttributeEarly& group) {
        if (group.mySecondIntegers.size() >= 7)
            dimension.myFrameKind = group.mySecondIntegers[5];
    });
}

} // namespace

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_Dimension& dimension,
                         CATRM_PMIReadContext& context)
{
    // The cast selects the overload for the base class; without it this function would call itself
    // without end. The shared part is read even when no definition is found below.
    CATRM_ReadPMIEntity(object, static_cast<CATPMISchema_DrawingEntity&>(dimension), context);
    const CATSchema_SpecObject* definition = CATRM_FindLinkedObject(object, Names::DimensionDefinition);
    if (!definition)
        return;
    if (const auto* layout = CATRM_FindEarlyAttribute(*definition, Names::DimensionLayout);
        layout && layout->mySecondIntegers.size() >= 4) {
        dimension.myValuePlacement = layout->mySecondIntegers[3];
        dimension.myDirectionSelector = layout->mySecondIntegers[2];
    }
    const auto* components = CATRM_FindEarlyAttribute(*definition, Names::DimensionComponents);
    // Both links are indexed below without another check. With fewer than two, the kind and the
    // arrow flag are skipped too, but the layout read above stays.
    if (!components || components->mySecondLinks.size() < 2)
        return;
    if (!components->myFirstIntegers.empty())
        dimension.myKind = components->myFirstIntegers[0];
    // A link may yield no object; the other component is still read then.
    if (const CATSchema_SpecObject* geometry = components->mySecondLinks[0].Object())
        ReadGeometryComponent(*geometry, dimension);
    if (const CATSchema_SpecObject* value = components->mySecondLinks[1].Object())
        ReadValueComponent(*value, dimension);
    // The flag is inverted: 0 gives true, any other number false.
    if (components->mySecondIntegers.size() >= 2)
        dimension.myArrowsOnBothEnds = components->mySecondIntegers[1] == 0;
}

} // namespace tovan::internal

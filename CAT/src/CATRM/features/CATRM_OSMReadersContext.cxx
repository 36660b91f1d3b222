#include "CATRM/features/CATRM_OSMReadersContext.hxx"

#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {
namespace {

constexpr auto AnnotationTypeNames = std::to_array<std::string_view>({
    "CATDrwDimensionEarly",
    "CATDrwDimLinesEarly",
    "CATDrwDimValueEarly",
    "CATTPSNonSemanticDimension",
    "CATTPSNonSemanticGDT",
    "CATTPSText",
    "CATTPSToleranceWithDRF",
    "CATTPSToleranceWithoutDRF",
    "CATTPSView",
    "DftGDT",
    "DrwAssociativeOrientation",
    "DrwAssociativePosition",
    "DrwDatumFeature",
    "DrwDimension",
    "DrwDressUp",
    "DrwLeader",
    "DrwSubText",
    "DrwText",
    "View",
    // No document has confirmed these.
    "CATTPSCapture",
    "CATTPSDatum",
    "CATTPSDimension",
    "CATTPSFlagNote",
    "CATTPSNonSemanticDatum",
    "CATTPSRoughness",
    "CATTPSTarget",
    "DftDatumFeature",
    "DftDatumTarget",
    "DftRough",
    "DrwDatumTarget",
});

} // namespace

bool CATRM_OSMReadersContext::WantsDetailsOf(const CATSchema_SpecObject& object) const
{
    if (mySelection == CATRM_SpecSelection::Annotations)
        return std::ranges::find(AnnotationTypeNames, object.myHeader.myTypeName.View()) != AnnotationTypeNames.end();
    return mySelection == CATRM_SpecSelection::Everything;
}

void CATRM_OSMReadersContext::ReportIncompleteEntries() const
{
    if (myIncompleteCount > 0) {
        Base_LogError("Feature entries read only in part: " + std::to_string(myIncompleteCount) +
                      ". The first: " + myFirstFailure);
    }
}

} // namespace tovan::internal

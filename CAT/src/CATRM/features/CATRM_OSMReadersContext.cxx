/*
 * Decides which objects of a feature stream are read in detail, and sums up the entries that
 * failed part way.
 */
#include "CATRM/features/CATRM_OSMReadersContext.hxx"

#include "CATRM/features/CATRM_FeatureNames.hxx"

#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {
bool CATRM_OSMReadersContext::WantsDetailsOf(const CATSchema_SpecObject& object) const
{
    // Compares whole type names; a name that is not in the list counts as unwanted.
    if (mySelection == CATRM_SpecSelection::Annotations)
        return std::ranges::find(CATRM_FeatureNames::AnnotationTypes, object.myHeader.myTypeName.View()) !=
               CATRM_FeatureNames::AnnotationTypes.end();
    return mySelection == CATRM_SpecSelection::Everything;
}

void CATRM_OSMReadersContext::ReportIncompleteEntries() const
{
    // Only the first failure's text is kept, so a damaged stream logs one line.
    if (myIncompleteCount > 0) {
        Base_LogError("Feature entries read only in part: " + std::to_string(myIncompleteCount) +
                      ". The first: " + myFirstFailure);
    }
}

} // namespace tovan::internal

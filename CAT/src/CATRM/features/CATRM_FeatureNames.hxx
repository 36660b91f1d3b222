#pragma once

#include <array>
#include <string_view>

//! The texts by which feature streams and type definitions are read.
namespace tovan::internal::CATRM_FeatureNames {

//! The types of the objects that annotations are made of; only these are read in full from a drawing stream.
constexpr auto AnnotationTypes = std::to_array<std::string_view>({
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

//! The one attribute whose definition ends without its last string.
constexpr std::string_view AttributeWithoutLastString = "catalogLinks";

//! The option of a stream whose old headers carry an update version.
constexpr std::string_view UpdateVersionOption = "UpdateVersion";

//! What the key of a set of type definitions holds when it is a drafting standard.
constexpr std::string_view StandardMarker = "drafting";

} // namespace tovan::internal::CATRM_FeatureNames

#pragma once

#include <string_view>

namespace tovan::internal::CATRM_ContainerNames {

constexpr std::string_view Kind2Signature = "V5_CFV2";
constexpr std::string_view Kind3Signature = "V5_CFV3"; // Not confirmed by any document.
constexpr std::string_view SectionTag = "CATIA_V5 CB0001";

constexpr std::string_view OwnStreamPrefix = "Cont_";
constexpr std::string_view StoragePropertyStream = "CATStorageProperty";

constexpr std::string_view ReleaseStorage = "CATIA1";
constexpr std::string_view ReleaseStream = "CATPropertySets";
constexpr std::string_view LastSaveProperty = "LastSaveVersion";
constexpr std::string_view ReleaseTag = "<Release>";
constexpr std::string_view ReleaseLabelPrefix = "V5R";

} // namespace tovan::internal::CATRM_ContainerNames

#pragma once

#include <string_view>

namespace tovan::internal::CATRM_CGRNames {

constexpr std::string_view HeaderStorage = "Describe"; // Not the storage that is called "Header".
constexpr std::string_view ByteOrderStream = "Describe";
constexpr std::string_view RecordStorage = "SceneGraph";

//! Holds the format level in the header storage, and the records in the record storage.
constexpr std::string_view MainStream = "MainDataStream";

} // namespace tovan::internal::CATRM_CGRNames

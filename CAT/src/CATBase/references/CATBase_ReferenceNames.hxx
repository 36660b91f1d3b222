#pragma once

#include <string_view>

namespace tovan::internal::CATBase_ReferenceNames {

//! The first group is the file's path in a data-management vault.
constexpr std::string_view DataManagementPattern = "SMARTEAM://_STFILE_(.*)%VERS_";

// The forms of Windows paths that name no drive or share the usual way.
constexpr std::string_view UNCPrefix = R"(\\?\UNC\)";
constexpr std::string_view LongPathPrefix = R"(\\?\)";

} // namespace tovan::internal::CATBase_ReferenceNames

#pragma once

#include <string_view>

namespace tovan::internal::CATBase_ReferenceNames {

// A link into a data-management vault holds the file's path between these two, as in
// "SMARTEAM://_STFILE_C:\vault\a.CATPart%VERS_3"; the path runs to the last end mark.
constexpr std::string_view VaultFileBegin = "SMARTEAM://_STFILE_";
constexpr std::string_view VaultFileEnd = "%VERS_";

// The forms of Windows paths that name no drive or share the usual way.
constexpr std::string_view UNCPrefix = R"(\\?\UNC\)";
constexpr std::string_view LongPathPrefix = R"(\\?\)";

} // namespace tovan::internal::CATBase_ReferenceNames

#pragma once

#include <tovan/base/Base_UTF16String.hxx>

#include <boost/filesystem/path.hpp>

namespace tovan::Base_FileSystemHelper {

TOVAN_CORE_API boost::filesystem::path ToBoostPath(const Base_UTF16String& path);
TOVAN_CORE_API Base_UTF16String FromBoostPath(const boost::filesystem::path& path);

//! The path with this platform's separator in place of every slash and backslash.
TOVAN_CORE_API boost::filesystem::path ToNativePath(const Base_UTF16String& path);

} // namespace tovan::Base_FileSystemHelper

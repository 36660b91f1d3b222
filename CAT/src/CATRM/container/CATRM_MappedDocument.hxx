#pragma once

#include <tovan/base/Base_ByteView.hxx>
#include <tovan/base/Base_UTF16String.hxx>

#include <memory>

namespace tovan::internal {

//! A file in memory, read-only. Copies share the mapping.
struct CATRM_MappedDocument
{
    std::shared_ptr<const void> myMapping;
    Base_ByteView myView; //!< The whole file.
};

//! \throws CATRM_InvalidSource
CATRM_MappedDocument CATRM_MapFile(const Base_UTF16String& path);

} // namespace tovan::internal

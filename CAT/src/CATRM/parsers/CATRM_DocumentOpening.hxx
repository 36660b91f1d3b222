#pragma once

#include "CATRM/container/CATRM_StorageMap.hxx"
#include "schema/CATSchema_MarshalledObject.hxx"

#include <tovan/base/Base_UTF16String.hxx>

// The steps with which the parses of a part and of a product both begin.

namespace tovan::internal {

//! CATRM_MapStorages, with a log line for a release that is not supported.
CATRM_StorageMap CATRM_OpenDocument(CATRM_MappedDocument document, const Base_UTF16String& path);

//! The document property in the document's main storage; without entries when the stream holds something else.
CATSchema_DocumentProperty CATRM_ReadDocumentProperty(const CATRM_StorageMap& storages, std::string_view mainStorage);

} // namespace tovan::internal

#pragma once

#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/container/CATRM_StgObject.hxx"

#include <map>

namespace tovan::internal {

//! An open part or product document: its storages by the names that their property streams give them.
struct CATRM_StorageMap
{
    //! The document's bytes, which the map keeps mapped. One made over bytes of the caller's has no mapping: the caller
    //! keeps them as long as the map.
    CATRM_MappedDocument myDocument;
    std::unique_ptr<CATRM_StgStorage> myRoot;
    std::uint32_t myRelease = 0;
    std::map<std::string, const CATRM_StgStorage*, std::less<>> myIndex = {};
};

//! Reads the container, checks the release and indexes the storages.
//! \throws BaseError_UnsupportedVersion, CATRM_InvalidSource
CATRM_StorageMap CATRM_MapStorages(CATRM_MappedDocument document);

// Each of these throws CATRM_InvalidSource when the document lacks what is asked for.

const CATRM_StgStorage& CATRM_GetStorageByName(const CATRM_StorageMap& storages, std::string_view name);

CATRM_StreamBytes CATRM_ReadStreamBytes(const CATRM_StorageMap& storages, std::string_view storageName,
                                        std::string_view streamName);

//! The bytes of a storage's own stream: the one that is named after it.
CATRM_StreamBytes CATRM_ReadNamedStream(const CATRM_StorageMap& storages, std::string_view storageName);

} // namespace tovan::internal

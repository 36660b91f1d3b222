#pragma once

#include "CATRM/container/CATRM_StgObject.hxx"

namespace tovan::internal {

enum class CATRM_StgObjectKind : std::uint16_t
{
    Storage = 1,
    Stream = 2
};

//! What a container's directory says of one object.
struct CATRM_StgEntry
{
    bool myIsRoot = false;
    std::string myName;
    std::uint32_t myId = 0;
    CATRM_StgObjectKind myKind = {};
    CATRM_StgExtents myExtents;
};

//! Checks the signature of a container and reads its directory.
//! \param container a cursor at the container's first byte
std::vector<CATRM_StgEntry> CATRM_ReadStgDirectory(const Base_ByteView& container);

//! Reads the data of a storage: the ids of its children, in order.
std::vector<std::uint32_t> CATRM_ReadStgChildList(Base_ByteView::Bytes data);

} // namespace tovan::internal

#pragma once

#include "CATRM/container/CATRM_StgObject.hxx"

namespace tovan::internal {

//! Reads the tree of a container and answers its root, which is never null. No stream is read.
//! \param container a cursor at the container's first byte
//! \throws CATRM_InvalidSource
std::unique_ptr<CATRM_StgStorage> CATRM_ReadStgContainer(const Base_ByteView& container);

} // namespace tovan::internal

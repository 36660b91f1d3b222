#pragma once

#include "CATRM/container/CATRM_StgObject.hxx"

namespace tovan::internal {

//! Answers the release of CATIA V5 that last saved the document.
//! \throws BaseError_UnsupportedVersion unless it is one of 16 to 34
//! \throws CATRM_InvalidSource when the document does not say
std::uint32_t CATRM_CheckDocumentRelease(const CATRM_StgStorage& root, const Base_ByteView& container);

} // namespace tovan::internal

#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <tovan/base/Base_Progress.hxx>

namespace tovan::internal {

//! Reads a .CATPart file. Null when the read was cancelled.
//! \throws BaseError_UnsupportedVersion, CATRM_InvalidSource
std::unique_ptr<CATBase_PartModel> CATRM_ParsePartFile(const Base_UTF16String& path,
                                                       const Base_ProgressStatus& progress);

} // namespace tovan::internal

#pragma once

#include "CATBase/models/CATBase_BaseModel.hxx"

#include <tovan/base/Base_Progress.hxx>

#include <memory>

namespace tovan::internal {

//! Reads a part, a product or a .cgr file, as its extension says. Null when the read was cancelled.
//! \throws BaseError_UnsupportedVersion, CATBase_Exception
std::unique_ptr<CATBase_BaseModel> CATRM_ParseFile(const Base_UTF16String& path, const Base_ProgressStatus& progress);

} // namespace tovan::internal

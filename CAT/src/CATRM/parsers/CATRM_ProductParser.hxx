#pragma once

#include "CATBase/models/CATBase_Model.hxx"

namespace tovan::internal::CATRM_ProductParser {

//! Reads a .CATProduct file, but none of the documents that it refers to.
//! \throws BaseError_UnsupportedVersion, CATRM_InvalidSource
std::unique_ptr<CATBase_ProductModel> Parse(const Base_UTF16String& path);

} // namespace tovan::internal::CATRM_ProductParser

#pragma once

#include "schema/CATSchema_SpecValue.hxx"

#include <tovan/base/Base_ByteView.hxx>

namespace tovan::internal {

//! Decodes a named value that a feature stream stores as bytes: an appearance (CATSchema_VisualProperty) or whether
//! the object is visible (bool). A value of any other name is empty.
CATSchema_SpecValue CATRM_DecodeNamedValue(Base_ByteView bytes, std::string_view name);

} // namespace tovan::internal

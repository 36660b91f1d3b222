#pragma once

#include "schema/CATSchema_MarshalledObject.hxx"

#include <tovan/base/Base_ByteView.hxx>

namespace tovan::internal {

//! Reads the property stream of a storage or of a document.
//! \throws CATRM_InvalidSource
CATSchema_MarshalledObject CATRM_ReadStorageProperties(Base_ByteView::Bytes stream);

} // namespace tovan::internal

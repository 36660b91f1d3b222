#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <tovan/base/Base_ByteView.hxx>

namespace tovan::internal {

//! Reads the record index of a part into its feature records and geometry records, and ties them to the part's
//! features and solid-modeller entities, which must have been read.
//! \throws CATRM_InvalidSource
void CATRM_ReadRecordIndex(Base_ByteView stream, CATBase_PartModel& part);

} // namespace tovan::internal

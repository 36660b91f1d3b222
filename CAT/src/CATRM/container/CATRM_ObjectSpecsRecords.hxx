#pragma once

#include "schema/CATDBSchema_Record.hxx"

namespace tovan::internal {

//! Reads the data stream of a product. Records of other kinds than CATDBSchema_Record has are passed over.
//! \throws CATRM_InvalidSource
std::vector<CATDBSchema_RecordGroup> CATRM_ReadObjectSpecsRecords(Base_ByteView::Bytes stream);

} // namespace tovan::internal

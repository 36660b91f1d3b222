#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <tovan/base/Base_ByteView.hxx>

namespace tovan::internal {

//! The IDs of the entries of a body list that may name bodies, in their order, as far as the stream holds them.
std::vector<std::uint64_t> CATRM_ReadBodyList(Base_ByteView list);

//! Fills the bodies of \a part from the IDs of its body list, which name entities of its table. An ID that names
//! another kind of entity, or none, is passed over.
void CATRM_CollectBodies(const std::vector<std::uint64_t>& ids, CATBase_PartModel& part);

} // namespace tovan::internal

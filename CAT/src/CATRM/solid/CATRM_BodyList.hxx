#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <tovan/base/Base_ByteView.hxx>

namespace tovan::internal {

//! Fills the bodies of \a part from its body list, whose entries name entities of its table. An entry that names
//! another kind of entity, or none, is passed over, and so is the rest of a list that the stream cuts short.
void CATRM_CollectBodies(Base_ByteView list, CATBase_PartModel& part);

} // namespace tovan::internal

#pragma once

#include "modelgen/CATModelG_MappedBrpGraph.hxx"

#include <string>
#include <unordered_map>

namespace tovan::internal {

//! Names by the identifier of a body or of a lump.
using CATModelG_BodyNameMap = std::unordered_map<std::uint64_t, std::string>;

//! The names of the part's bodies, and of the lumps of bodies made of lumps, as the features that made them show them:
//! a feature's own name, the name of the feature that owns it or that refers to it, or its type. Bodies that nothing
//! names are left out.
CATModelG_BodyNameMap CATModelG_CollectBodyNames(const CATBase_PartModel& part, const CATModelG_MappedBrpGraph& graph);

} // namespace tovan::internal

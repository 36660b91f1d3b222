#pragma once

#include "CATBase/models/CATBase_PMIData.hxx"

#include <tovan/pmi/ModelData_PMI.hxx>

namespace tovan::internal {

//! Fills \a table with a record for each annotation that the part's views list, and a saved view for each capture.
//! An annotation that cannot be drawn is logged and left out.
void CATPMIG_FillPMITable(const CATBase_PMIData& content, ModelData_PMITable& table);

} // namespace tovan::internal

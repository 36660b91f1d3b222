#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <tovan/pmi/ModelData_PMI.hxx>

namespace tovan::internal {

//! A table that fills itself with the part's annotations on demand; null when the part has no view of them.
boost::intrusive_ptr<ModelData_PMITable> CATModelG_MakePMITable(const std::shared_ptr<const CATBase_PartModel>& part);

} // namespace tovan::internal

#pragma once

#include "CATBase/models/CATBase_Model.hxx"

#include <tovan/model/ModelData_PropertyTable.hxx>

namespace tovan::internal {

//! A table that fills itself with the document's properties on demand; null when the document has none.
boost::intrusive_ptr<ModelData_PropertyTable> CATModelG_MakePropertyTable(const CATBase_Model& document);

} // namespace tovan::internal

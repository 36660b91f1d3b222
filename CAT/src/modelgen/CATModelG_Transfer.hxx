#pragma once

#include "CATBase/models/CATBase_BaseModel.hxx"
#include "modelgen/CATModelG_TransferOptions.hxx"

#include <tovan/model/ModelData_Model.hxx>
#include <tovan/reader/Base_Reader.hxx>

namespace tovan::internal {

//! What a reader lends to one transfer.
struct CATModelG_TransferContext
{
    ModelData_Model& myTarget;
    CATModelG_TransferOptions myOptions;
    const Base_AnalyticsEventToken& myAnalyticsToken;
    Base_UnresolvedComponents& myUnresolvedComponents;
};

//! Adds a document to the target as one root; adds nothing for null.
void CATModelG_Transfer(const std::shared_ptr<const CATBase_BaseModel>& document,
                        const CATModelG_TransferContext& context);

} // namespace tovan::internal

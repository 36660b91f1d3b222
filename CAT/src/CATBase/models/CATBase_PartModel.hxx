#pragma once

#include "CATBase/models/CATBase_Model.hxx"
#include "CATBase/models/CATBase_PMIData.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

namespace tovan::internal {

//! A .CATPart file.
class CATBase_PartModel final : public CATBase_Model
{
public:
    CATSchema_SpecObjects myFeatureObjects; //!< The part as a product: its number, revision and custom properties.
    CATSchema_SpecObjects myPMIObjects;     //!< The drawing objects of its annotations.
    CATBase_PMIData myPMIData;
    CATCGRSchema_Handle<> myTessellation; //!< The top record; null when the part has none that can be read.
};

} // namespace tovan::internal

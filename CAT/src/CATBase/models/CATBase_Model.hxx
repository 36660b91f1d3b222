#pragma once

#include "CATBase/models/CATBase_BaseModel.hxx"
#include "schema/CATPropSchema_Entities.hxx"
#include "schema/CATSchema_SpecObject.hxx"

namespace tovan::internal {

//! What parts and products have in common.
class CATBase_Model : public CATBase_BaseModel
{
public:
    CATSchema_DocumentProperty myStorageProperties;                   //!< External links point into it.
    CATSchema_SpecObjects myObjects;                                  //!< The main feature stream.
    std::shared_ptr<const CATPropSchema_Entities> myPropertyEntities; //!< Null when there are none.
};

//! A .CATProduct file. Its instances are among its objects; the documents that they place are not loaded yet.
class CATBase_ProductModel final : public CATBase_Model
{};

} // namespace tovan::internal

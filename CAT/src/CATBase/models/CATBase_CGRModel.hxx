#pragma once

#include "CATBase/models/CATBase_BaseModel.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

namespace tovan::internal {

//! A .cgr file.
class CATBase_CGRModel final : public CATBase_BaseModel
{
public:
    CATCGRSchema_Handle<> myContent; //!< The top record. A file without one is not read.
};

} // namespace tovan::internal

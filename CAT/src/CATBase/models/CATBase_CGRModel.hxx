#pragma once

#include "CATBase/models/CATBase_BaseModel.hxx"

namespace tovan::internal {

//! A .cgr file.
class CATBase_CGRModel final : public CATBase_BaseModel
{};

} // namespace tovan::internal

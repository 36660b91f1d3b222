/*
 * Defaults the special members where the entity classes are complete, so that users of the struct
 * need only their forward declarations.
 */
#include "CATBase/models/CATBase_PMIData.hxx"

#include "pmi/entities/CATPMISchema_Entities.hxx"

namespace tovan::internal {

CATBase_PMIData::CATBase_PMIData() = default;
CATBase_PMIData::CATBase_PMIData(CATBase_PMIData&&) noexcept = default;
CATBase_PMIData& CATBase_PMIData::operator=(CATBase_PMIData&&) noexcept = default;
CATBase_PMIData::~CATBase_PMIData() = default;

} // namespace tovan::internal

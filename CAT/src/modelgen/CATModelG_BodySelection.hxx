#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"
#include "schema/CATSchema_Entities.hxx"

namespace tovan::internal {

//! Whether a body is worth converting. A body whose box reaches \a sizeLimit in some direction is not, nor is the
//! square that a document may hold at the far end of its space. Bodies of only curves and points are converted when
//! \a curvesAndPoints is set.
bool CATModelG_IsBodyToConvert(const CATSchema_Body& body, double sizeLimit, bool curvesAndPoints);

//! The bodies of the part that CATModelG_IsBodyToConvert accepts with the part's size limit, in the part's order.
std::vector<const CATSchema_Body*> CATModelG_SelectBodiesToConvert(const CATBase_PartModel& part, bool curvesAndPoints);

} // namespace tovan::internal

#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"
#include "CATRM/solid/CATRM_CGMEntityBuilding.hxx"

namespace tovan::internal {

//! Reads the solid-modeller stream of a part into the entities that \a selection names and its trailer values. A stream
//! whose tolerance lies outside [1e-6, 1] mm gives only its trailer values, and the report says so.
//! \throws CATRM_InvalidSource
CATRM_CGMRecordReport CATRM_CGMParseStream(Base_ByteView stream, const CATRM_CGMSelection& selection,
                                           CATBase_PartModel& part, const Base_ProgressStatus& progress);

} // namespace tovan::internal

#pragma once

#include "CATRM/features/CATRM_OSMReadersContext.hxx"

namespace tovan::internal {

//! Reads the objects section: every object with its header, its attributes and their values.
CATSchema_SpecObjects CATRM_ReadSpecObjects(CATRM_OSMReadersContext& context);

//! Reads the contents section, which gives the objects and their attributes their links.
void CATRM_ReadSpecContents(CATRM_OSMReadersContext& context, CATSchema_SpecObjects& objects);

//! Reads the named-value section.
void CATRM_ReadSpecNamedValues(CATRM_SpecDecoder& decoder, CATSchema_SpecObjects& objects);

} // namespace tovan::internal

#pragma once

#include "CATRM/features/CATRM_OSMReadersContext.hxx"

namespace tovan::internal {

//! Reads one attribute of a feature object or of a literal, without its links. Its value is empty when it has none.
CATSchema_SpecAttributeWithValue CATRM_ReadSpecAttribute(CATRM_OSMReadersContext& context);

//! Reads one attribute of an early object, without its links.
CATSchema_SpecAttributeEarly CATRM_ReadEarlySpecAttribute(CATRM_OSMReadersContext& context);

//! Empty when the value is absent, or of a type that is not stored with its attribute.
CATSchema_SpecValue CATRM_ReadSpecValue(CATRM_OSMReadersContext& context, const CATSchema_SpecDescriptor& descriptor);

} // namespace tovan::internal

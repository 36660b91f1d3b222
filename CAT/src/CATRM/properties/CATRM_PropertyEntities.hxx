#pragma once

#include "schema/CATPropSchema_Entities.hxx"
#include "schema/CATSchema_SpecObject.hxx"

namespace tovan::internal {

//! Gathers a document's properties; null when it has none. A value that cannot be used is logged and left out.
//! \param productObjects where the product data and the custom parameters are
//! \param partObjects where the measures are; a product document has none
std::shared_ptr<const CATPropSchema_Entities> CATRM_ReadPropertyEntities(const CATSchema_SpecObjects& productObjects,
                                                                         const CATSchema_SpecObjects& partObjects = {});

} // namespace tovan::internal

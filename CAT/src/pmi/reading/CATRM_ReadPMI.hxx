#pragma once

#include "CATBase/models/CATBase_PMIData.hxx"
#include "schema/CATSchema_SpecObject.hxx"

namespace tovan::internal {

//! Reads the annotations of a part into \a content: its views with what they hold, and its captures.
//! An annotation that cannot be read is logged and left out; the others arrive.
//! \param mainObjects the main feature stream, where captures and the counterparts of annotations are
//! \param drawingObjects the stream of the views and annotations
void CATRM_ReadPMIViewsAndCaptures(const CATSchema_SpecObjects& mainObjects,
                                   const CATSchema_SpecObjects& drawingObjects, CATBase_PMIData& content);

} // namespace tovan::internal

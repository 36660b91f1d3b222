#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

// The converters of fillets and ruled surfaces, of which a document holds samples instead of an equation.

namespace tovan::internal {

//! The very object of the linked surface, which is told the kind of the fillet. If there is none, that is reported.
Handle(BaseGGeom_MDSurface) CATGGeom_ConvertFilletSurface(const CATSchema_FilletSurface& fillet,
                                                          Base_GDriverContext& context);

Handle(BaseGGeom_MDSurface) CATGGeom_ConvertGenericFillet(const CATSchema_GenericFillet& fillet,
                                                          Base_GDriverContext& context);

Handle(BaseGGeom_MDSurface) CATGGeom_ConvertGenericRuledSurface(const CATSchema_GenericRuledSurface& surface);

} // namespace tovan::internal

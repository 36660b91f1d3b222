#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

// The converters of the surfaces that are built on a curve or on another surface. One that answers null has reported
// why; numbers that describe no surface raise BaseError_InvalidGeometry, which the generator reports.

namespace tovan::internal {

//! The object of the first surface that \a entity links. If there is none, that is reported.
Handle(BaseGGeom_MDSurface) CATG_PasteLinkedSurface(const CATSchema_Entity& entity, Base_GDriverContext& context);

Handle(BaseGGeom_MDSurface) CATG_ConvertRevolutionSurface(const CATSchema_RevolutionSurface& surface,
                                                          Base_GDriverContext& context);
Handle(BaseGGeom_MDSurface) CATG_ConvertTabulatedCylinder(const CATSchema_TabulatedCylinder& surface,
                                                          Base_GDriverContext& context);

//! Null without a message if it links no surface.
Handle(BaseGGeom_MDSurface) CATG_ConvertOffsetSurface(const CATSchema_OffsetSurface& surface,
                                                      Base_GDriverContext& context);

Handle(BaseGGeom_MDSurface) CATG_ConvertProcOffsetSurface(const CATSchema_ProcOffsetSurface& surface,
                                                          Base_GDriverContext& context);

//! A sweep, a sweep segment, a draft, a chamfer or a bisector is the very object of the surface that it links.
inline Handle(BaseGGeom_MDSurface) CATGGeom_ConvertSweepSurface(const CATSchema_Surface& surface,
                                                                Base_GDriverContext& context)
{
    return CATG_PasteLinkedSurface(surface, context);
}

} // namespace tovan::internal

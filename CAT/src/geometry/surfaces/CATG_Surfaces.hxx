#pragma once

#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

// The converters of the surfaces that link nothing. Numbers that describe no surface raise BaseError_InvalidGeometry,
// which the generator reports. A document measures along a surface in lengths where Open CASCADE uses angles; each
// answer's transformer makes up for that.

namespace tovan::internal {

Handle(BaseGGeom_MDSurface) CATG_ConvertPlane(const CATSchema_Plane& plane);
Handle(BaseGGeom_MDSurface) CATG_ConvertCylinder(const CATSchema_Cylinder& cylinder);
Handle(BaseGGeom_MDSurface) CATGGeom_ConvertCone(const CATSchema_Cone& cone);
Handle(BaseGGeom_MDSurface) CATG_ConvertSphere(const CATSchema_Sphere& sphere);
Handle(BaseGGeom_MDSurface) CATG_ConvertTorus(const CATSchema_Torus& torus);
Handle(BaseGGeom_MDSurface) CATG_ConvertNURBSSurface(const CATSchema_NURBSSurface& surface);

} // namespace tovan::internal

#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

// The converters of curves in space. None trims its curve to the stored range. One that answers null has reported why;
// numbers that describe no curve raise BaseError_InvalidGeometry, which the generator reports.

namespace tovan::internal {

Handle(BaseGGeom_MDCurve) CATGGeom_ConvertLine(const CATSchema_Line& line);
Handle(BaseGGeom_MDCurve) CATG_ConvertCircle(const CATSchema_Circle& circle);
Handle(BaseGGeom_MDCurve) CATG_ConvertEllipse(const CATSchema_Ellipse& ellipse);
Handle(BaseGGeom_MDCurve) CATG_ConvertNURBSCurve(const CATSchema_NURBSCurve& curve);
Handle(BaseGGeom_MDCurve) CATG_ConvertSplineCurve(const CATSchema_SplineCurve& curve);

//! Null without a message for an unknown procedure.
Handle(BaseGGeom_MDCurve) CATG_ConvertProcCurve(const CATSchema_ProcCurve& curve, Base_GDriverContext& context);

//! The very object of the first link, which may be a pcurve.
Handle(Standard_Transient) CATG_ConvertSimCurve(const CATSchema_SimCurve& curve, Base_GDriverContext& context);

} // namespace tovan::internal

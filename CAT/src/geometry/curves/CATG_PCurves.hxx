#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

// The converters of curves on surfaces. The curves stay in the document's (u, v). A converter that answers null has
// reported why; numbers that describe no curve raise BaseError_InvalidGeometry, which the generator reports.

namespace tovan::internal {

//! A line if the direction is a unit vector, and otherwise a B-spline over the stored range.
Handle(BaseGGeom_MDPCurve) CATG_ConvertPLine(const CATSchema_PLine& line);

Handle(BaseGGeom_MDPCurve) CATG_ConvertPCircle(const CATSchema_PCircle& circle);
Handle(BaseGGeom_MDPCurve) CATG_ConvertPEllipse(const CATSchema_PEllipse& ellipse);
Handle(BaseGGeom_MDPCurve) CATG_ConvertPNURBS(const CATSchema_PNURBS& curve);
Handle(BaseGGeom_MDPCurve) CATG_ConvertPSpline(const CATSchema_PSpline& curve);

//! A B-spline that approximates the two functions over the stored range.
Handle(BaseGGeom_MDPCurve) CATG_ConvertPCurveEquation(const CATSchema_PCurveEquation& curve,
                                                      Base_GDriverContext& context);

} // namespace tovan::internal

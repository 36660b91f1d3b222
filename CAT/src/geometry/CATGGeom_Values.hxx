#pragma once

#include "schema/CATSchema_GeometryValues.hxx"

#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>

#include <gp_Ax3.hxx>

// The frames and knot vectors of a document in the core's terms.

namespace tovan::internal {

//! The right-handed placement whose x axis is the first direction and whose plane holds the second.
//! Throws BaseError_InvalidGeometry if the directions span no plane.
gp_Ax2 CATGGeom_MakeAxis2Placement(const CATSchema_Frame& frame);

//! The placement about the third direction; it is left-handed if the axis system is.
//! Throws BaseError_InvalidGeometry if the first direction lies along the third.
gp_Ax3 CATGGeom_MakeAxis3Placement(const CATSchema_AxisSystem& system);

//! The answer refers to the lists of \a knots.
Algo_SplineBasis CATGGeom_SplineBasis(const CATSchema_KnotVector& knots);

} // namespace tovan::internal

#pragma once

#include <tovan/geometry/ModelData_Curve2d.hxx>

#include <gp_Mat2d.hxx>

namespace tovan {

//! Carries the (u, v) in which a document describes things on a surface into the parameters of the surface that was
//! made of it: first the matrix and the translation, then the scales.
//! A gp_Trsf2d would not do for the former: it silently turns any matrix into a similarity.
struct TOVAN_CORE_API BaseGGeom_ParametricTransformer
{
    gp_Pnt2d Transform(const gp_Pnt2d& point) const;

    //! The image of a curve, trimmed if the curve is. A line stays a line, so its range stretches with it; a B-spline
    //! keeps its range; a conic becomes a B-spline. Throws BaseError_InvalidGeometry if the image is out of range.
    ModelData_Curve2d TransformPCurve(const ModelData_Curve2d& curve) const;

    gp_Mat2d myMatrix{gp_XY(1, 0), gp_XY(0, 1)};
    gp_XY myTranslation{0, 0};
    double myUScale = 1;
    double myVScale = 1;
    bool myReversed = false; //!< the map is a reflection: it turns loops round, and the surface's normal over
};

} // namespace tovan

#pragma once

#include <tovan/base/Base_Export.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include <span>

namespace tovan {

//! One direction of a B-spline that is not periodic.
struct Algo_SplineBasis
{
    int myDegree;
    std::span<const double> myKnots; //!< distinct and increasing
    std::span<const int> myMultiplicities;
};

//! Makes B-splines of data that nobody has checked. Throws BaseError_InvalidGeometry if the degrees, knots,
//! multiplicities, poles and weights do not fit together. Without weights a spline is not rational.
class TOVAN_CORE_API Algo_MakeBSplineHelper
{
public:
    static Handle(Geom_BSplineCurve) MakeBSpline(const Algo_SplineBasis& basis, std::span<const gp_XYZ> poles,
                                                 std::span<const double> weights = {});

    static Handle(Geom2d_BSplineCurve) MakeBSpline(const Algo_SplineBasis& basis, std::span<const gp_XY> poles,
                                                   std::span<const double> weights = {});

    //! The poles and the weights are grids in which the v index runs fastest.
    static Handle(Geom_BSplineSurface) MakeBSplineSurface(const Algo_SplineBasis& uBasis,
                                                          const Algo_SplineBasis& vBasis, std::span<const gp_XYZ> poles,
                                                          std::span<const double> weights = {});
};

} // namespace tovan

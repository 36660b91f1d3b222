#pragma once

#include <tovan/geometry/ModelData_Curve2d.hxx>
#include <tovan/geometry/ModelData_Surface.hxx>

namespace tovan {

class TOVAN_CORE_API Algo_Surface
{
public:
    //! The same B-spline surface with its v knots stretched over a new range. A surface of another kind, or that has
    //! the range already, is answered as it is; so is any surface if the range has no end.
    static ModelData_Surface ReparametrizeV(const ModelData_Surface& surface, double vMin, double vMax);

    //! The curve in space that a curve on the surface traces, with the same parameter. It is exact on a plane, and
    //! elsewhere an approximation that aims at \a tolerance.
    static ModelData_Curve MakeCurve(const ModelData_Curve2d& pcurve, const ModelData_Surface& surface,
                                     double tolerance);
};

} // namespace tovan

#pragma once

#include <tovan/geometry/ModelData_Surface.hxx>

namespace tovan {

class TOVAN_CORE_API Algo_Surface
{
public:
    //! The same B-spline surface with its v knots stretched over a new range. A surface of another kind, or that has
    //! the range already, is answered as it is; so is any surface if the range has no end.
    static ModelData_Surface ReparametrizeV(const ModelData_Surface& surface, double vMin, double vMax);
};

} // namespace tovan

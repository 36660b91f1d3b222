#pragma once

#include <tovan/geometry/ModelData_Curve.hxx>

namespace tovan {

class TOVAN_CORE_API AlgoContinuity_GeomUpgrader
{
public:
    //! A B-spline whose knots allow corners loses a multiplicity at each such knot where that moves it by no more than
    //! \a tolerance. Its parameter is kept. Any other curve is answered as it is.
    static ModelData_Curve UpgradeToG1(const ModelData_Curve& curve, double tolerance);
};

} // namespace tovan

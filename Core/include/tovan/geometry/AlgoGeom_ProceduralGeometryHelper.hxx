#pragma once

#include <tovan/geometry/ModelData_Curve.hxx>

#include <vector>

namespace tovan {

//! A sample of a curve.
struct AlgoBlend_PointData
{
    double myParameter;
    gp_XYZ myPoint;
    gp_XYZ myDerivative;
};

using AlgoBlend_PointDataVec = std::vector<AlgoBlend_PointData>;

class TOVAN_CORE_API AlgoGeom_ProceduralGeometryHelper
{
public:
    //! The cubic Hermite spline through two or more samples at increasing parameters.
    static ModelData_BSplineCurve ComputeCurve3d(const AlgoBlend_PointDataVec& samples);
};

} // namespace tovan

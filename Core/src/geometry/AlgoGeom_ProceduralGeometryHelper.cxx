#include <tovan/geometry/AlgoGeom_ProceduralGeometryHelper.hxx>
#include <tovan/geometry/Algo_MakeBSplineHelper.hxx>

namespace tovan {

// The poles are the inner Bezier points of the spans, and the two ends. Double knots put each inner sample on the line
// between its two neighbouring poles.
ModelData_BSplineCurve AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d(const AlgoBlend_PointDataVec& samples)
{
    constexpr int degree = 3;
    ModelData_Require(samples.size() >= 2, "A spline has fewer than two samples");

    std::vector<double> knots;
    std::vector<gp_XYZ> poles;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const AlgoBlend_PointData& sample = samples[index];
        const double previous = samples[index == 0 ? index : index - 1].myParameter;
        const double next = samples[std::min(index + 1, samples.size() - 1)].myParameter;
        knots.push_back(sample.myParameter);
        for (const double neighbour : {previous, next})
            poles.push_back(sample.myPoint + (neighbour - sample.myParameter) / degree * sample.myDerivative);
    }

    std::vector<int> multiplicities(knots.size(), 2);
    multiplicities.front() = multiplicities.back() = degree + 1;
    return ModelData_BSplineCurve(Algo_MakeBSplineHelper::MakeBSpline({degree, knots, multiplicities}, poles));
}

} // namespace tovan

/*
 * Approximates two scalar functions of t by a single 2D B-spline. The approximator calls the
 * evaluator back at parameters of its choosing and treats u and v as separate one-dimensional
 * functions; their results are joined into a curve at the end.
 */
#include "geometry/fitting/CATGGeom_EquationFit.hxx"

#include <AdvApprox_ApproxAFunction.hxx>
#include <GeomLib_MakeCurvefromApprox.hxx>
#include <Precision.hxx>

#include <array>

namespace tovan::internal {

namespace {

constexpr double Tolerance = 1e-5;
constexpr int MaxDegree = 5;
constexpr int MaxSegments = 100;

class PCurveEquationEvaluator : public AdvApprox_EvaluatorFunction
{
public:
    PCurveEquationEvaluator(const CATSchema_MathFunction& u, const CATSchema_MathFunction& v) : myFunctions{&u, &v} {}

    //! An approximation that is to be C1 asks for no order above 1.
    void Evaluate(int* /*dimension*/, double* /*range*/, double* parameter, int* order, double* result,
                  int* errorCode) override
    {
        // Writes u, then v, the order in which Curve2dFromTwo1d(1, 2) takes them.
        for (const CATSchema_MathFunction* function : myFunctions)
            *result++ = ModelData_Checked(*order == 0 ? function->Value(*parameter) : function->Derivative(*parameter));
        *errorCode = 0;
    }

private:
    // Points to the caller's functions without owning them, so they must outlive the evaluator.
    std::array<const CATSchema_MathFunction*, 2> myFunctions;
};

} // namespace

ModelData_BSplineCurve2d CATGGeom_FitEquation(const CATSchema_MathFunction& u, const CATSchema_MathFunction& v,
                                              double first, double last)
{
    // Turns away a reversed range too, as its difference is negative.
    ModelData_Require(ModelData_Checked(last) - ModelData_Checked(first) > Precision::PConfusion(),
                      "The range of a curve is empty");
    // One tolerance per function in a 1-based array, whose length, 2, also serves as the number of
    // one-dimensional functions.
    const Handle(TColStd_HArray1OfReal) tolerances = new TColStd_HArray1OfReal(1, 2, Tolerance);
    const AdvApprox_ApproxAFunction approximation(tolerances->Length(), 0, 0, tolerances, nullptr, nullptr, first, last,
                                                  GeomAbs_C1, MaxDegree, MaxSegments, PCurveEquationEvaluator(u, v));
    ModelData_Require(approximation.HasResult(), "The equations of a pcurve could not be approximated");
    return ModelData_BSplineCurve2d(GeomLib_MakeCurvefromApprox(approximation).Curve2dFromTwo1d(1, 2));
}

} // namespace tovan::internal

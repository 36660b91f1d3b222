/*
 * Makes pcurves from the schema's curves on surfaces, each from its own numbers; only the conics
 * also look at the linked surface, to place their centre. Scaling to the modelled surface is left
 * to the users of the result, as the lifting of linked curves does with the surface's transformer.
 */
#include "geometry/curves/CATG_PCurves.hxx"

#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/CATGGeom_Values.hxx"
#include "geometry/fitting/CATGGeom_CubicFit.hxx"
#include "geometry/fitting/CATGGeom_EquationFit.hxx"
#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

#include <Precision.hxx>

#include <numbers>

namespace tovan::internal {

namespace {

// The centre is stored as a surface parameter and not as plain coordinates, so it has to be read
// through the surface that the conic links first.
template <typename Conic>
gp_Pnt2d CentreOf(const Conic& conic)
{
    return CATGGeom_MapSurfaceParameters(conic.mySurfaceParameter, conic.template FindFirstLinked<CATSchema_Surface>());
}

} // namespace

Handle(BaseGGeom_MDPCurve) CATG_ConvertPLine(const CATSchema_PLine& line)
{
    // A line runs at unit speed, so it fits only a unit direction. (0.6, 0.8) has length 1 and
    // becomes a line; (3, 4) has length 5 and becomes a segment, which keeps that speed.
    if (std::abs(line.myDirection2d.Modulus() - 1) < Precision::Confusion())
        return new BaseGGeom_MDPCurve(ModelData_Line2d(line.myOrigin2d, line.myDirection2d));
    return new BaseGGeom_MDPCurve(CATGGeom_MakeSegment(line, line.myStartParameter, line.myEndParameter));
}

Handle(BaseGGeom_MDPCurve) CATG_ConvertPCircle(const CATSchema_PCircle& circle)
{
    return new BaseGGeom_MDPCurve(ModelData_Circle2d(CentreOf(circle), circle.myRadius));
}

Handle(BaseGGeom_MDPCurve) CATG_ConvertPEllipse(const CATSchema_PEllipse& ellipse)
{
    // With radii 2 and 5 and no rotation, the second form has its major axis along (0, -1) and its
    // minor along (1, 0). The document's t = 0, the point 2 along u from the centre, is then met
    // at pi / 2.
    if (!CATGGeom_IsMadeAboutSecondAxis(ellipse)) {
        return new BaseGGeom_MDPCurve(ModelData_Ellipse2d(CentreOf(ellipse), ellipse.myRotationAngle,
                                                          ellipse.myFirstRadius, ellipse.mySecondRadius));
    }
    // Turned a quarter back, so that the document's parameter t lies at t + pi / 2 on the ellipse.
    return new BaseGGeom_MDPCurve(ModelData_Ellipse2d(CentreOf(ellipse), ellipse.myRotationAngle - std::numbers::pi / 2,
                                                      ellipse.mySecondRadius, ellipse.myFirstRadius));
}

Handle(BaseGGeom_MDPCurve) CATG_ConvertPNURBS(const CATSchema_PNURBS& curve)
{
    // The basis only refers to the knot lists of the curve, which therefore must live until the
    // B-spline is made.
    return new BaseGGeom_MDPCurve(ModelData_BSplineCurve2d(
        Algo_MakeBSplineHelper::MakeBSpline(CATGGeom_SplineBasis(curve.myKnotVector), curve.myPoles, curve.myWeights)));
}

Handle(BaseGGeom_MDPCurve) CATG_ConvertPSpline(const CATSchema_PSpline& curve)
{
    const std::vector<double>& knots = curve.myKnotVector.myKnots;
    if (curve.mySecondDerivatives.empty()) {
        // Without second derivatives a cubic is fitted over the knots first, and the stored range
        // is cut out of it afterwards.
        const ModelData_Curve2d cubic = CATGGeom_FitCubicCurve2d(knots, curve.myPoints, curve.myFirstDerivatives);
        return new BaseGGeom_MDPCurve(ModelData_TrimmedCurve2d(cubic, curve.myStartParameter, curve.myEndParameter));
    }
    return new BaseGGeom_MDPCurve(
        CATGGeom_FitQuinticCurve2d(knots, {curve.myPoints, curve.myFirstDerivatives, curve.mySecondDerivatives}));
}

Handle(BaseGGeom_MDPCurve) CATG_ConvertPCurveEquation(const CATSchema_PCurveEquation& curve,
                                                      Base_GDriverContext& context)
{
    // Both functions are dereferenced below, so the lack of either one ends the conversion.
    if (!curve.myUFunction || !curve.myVFunction) {
        CATG_AddFailMessage(context, &curve, "Missing PCurve equation");
        return nullptr;
    }
    return new BaseGGeom_MDPCurve(
        CATGGeom_FitEquation(*curve.myUFunction, *curve.myVFunction, curve.myStartParameter, curve.myEndParameter));
}

} // namespace tovan::internal

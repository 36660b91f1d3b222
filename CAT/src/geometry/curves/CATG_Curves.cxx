/*
 * Makes modelling curves from the schema's curves in space. Lines, conics and splines are built
 * from their own numbers alone, whereas procedural and Sim curves first have the curve they link
 * converted through the context. The conics rely on the parameter map of CATGGeom_Parameters,
 * which must agree with the way they are placed here.
 */
#include "geometry/curves/CATG_Curves.hxx"

#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/CATGGeom_Values.hxx"
#include "geometry/curves/CATG_LinkedCurve.hxx"
#include "geometry/fitting/CATGGeom_CubicFit.hxx"
#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

namespace tovan::internal {

Handle(BaseGGeom_MDCurve) CATGGeom_ConvertLine(const CATSchema_Line& line)
{
    return new BaseGGeom_MDCurve(ModelData_Line(line.myOrigin, ModelData_Direction(line.myDirection)));
}

Handle(BaseGGeom_MDCurve) CATG_ConvertCircle(const CATSchema_Circle& circle)
{
    return new BaseGGeom_MDCurve(ModelData_Circle(CATGGeom_MakeAxis2Placement(circle.myFrame), circle.myRadius));
}

Handle(BaseGGeom_MDCurve) CATG_ConvertEllipse(const CATSchema_Ellipse& ellipse)
{
    gp_Ax2 placement = CATGGeom_MakeAxis2Placement(ellipse.myFrame);
    // An ellipse needs its major radius first. Radii 2 and 5 go to the second form, while equal
    // radii stay in the first.
    if (!CATGGeom_IsMadeAboutSecondAxis(ellipse)) {
        return new BaseGGeom_MDCurve(ModelData_Ellipse(placement, ellipse.myFirstRadius, ellipse.mySecondRadius));
    }
    // Turned a quarter back, so that the document's parameter t lies at t + pi / 2 on the ellipse.
    placement.SetXDirection(-placement.YDirection());
    // With radii 2 and 5, the document's t = 0 is the point 2 along the first direction. Here it
    // is reached at pi / 2, where the major term vanishes and the minor axis points along that
    // first direction.
    return new BaseGGeom_MDCurve(ModelData_Ellipse(placement, ellipse.mySecondRadius, ellipse.myFirstRadius));
}

Handle(BaseGGeom_MDCurve) CATG_ConvertNURBSCurve(const CATSchema_NURBSCurve& curve)
{
    return new BaseGGeom_MDCurve(ModelData_BSplineCurve(
        Algo_MakeBSplineHelper::MakeBSpline(CATGGeom_SplineBasis(curve.myKnotVector), curve.myPoles, curve.myWeights)));
}

Handle(BaseGGeom_MDCurve) CATG_ConvertSplineCurve(const CATSchema_SplineCurve& curve)
{
    const std::vector<double>& knots = curve.myKnotVector.myKnots;
    // Points and first derivatives at both ends of a span give four conditions, enough for a
    // cubic; second derivatives make six, enough for a quintic.
    if (curve.mySecondDerivatives.empty())
        return new BaseGGeom_MDCurve(CATGGeom_FitCubicCurve(knots, curve.myPoints, curve.myFirstDerivatives));
    return new BaseGGeom_MDCurve(
        CATGGeom_FitQuinticCurve(knots, {curve.myPoints, curve.myFirstDerivatives, curve.mySecondDerivatives}));
}

Handle(BaseGGeom_MDCurve) CATG_ConvertProcCurve(const CATSchema_ProcCurve& curve, Base_GDriverContext& context)
{
    const auto basis =
        CATG_ConvertLinkedCurve(curve.FindFirstLinked<CATSchema_Curve>(), context, "Failed to convert curve");
    // A missing basis has already been reported by CATG_ConvertLinkedCurve; a missing profile
    // definition passes silently.
    if (!basis || !curve.myProfileDefinition)
        return nullptr;
    const auto& [offset, direction] = *curve.myProfileDefinition;
    return new BaseGGeom_MDCurve(ModelData_OffsetCurve(*basis, offset, ModelData_Direction(direction)));
}

Handle(Standard_Transient) CATG_ConvertSimCurve(const CATSchema_SimCurve& curve, Base_GDriverContext& context)
{
    if (curve.myReferences.empty()) {
        CATG_AddFailMessage(context, &curve, "Cannot convert Sim curve without linked objects");
        return nullptr;
    }
    // The overload without a failure text is used, so that the message below names this curve and
    // not the child, which may be null.
    Handle(Standard_Transient) basis = CATG_PasteChild(context, curve.StoredLink(0));
    if (!basis)
        CATG_AddFailMessage(context, &curve, "Cannot convert basis curve for Sim curve");
    return basis;
}

} // namespace tovan::internal

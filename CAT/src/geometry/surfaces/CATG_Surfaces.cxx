/*
 * Turns each elementary or NURBS surface into an Open CASCADE one. The elementary surfaces are
 * paired with a transformer that takes the document's (u, v) to Open CASCADE's parameters.
 */
#include "geometry/surfaces/CATG_Surfaces.hxx"

#include "geometry/CATGGeom_Values.hxx"

#include <numbers>

namespace tovan::internal {

Handle(BaseGGeom_MDSurface) CATG_ConvertPlane(const CATSchema_Plane& plane)
{
    return new BaseGGeom_MDSurface(ModelData_Plane(CATGGeom_MakeAxis2Placement(plane.myFrame)),
                                   {.myUScale = plane.myUScale, .myVScale = plane.myVScale});
}

Handle(BaseGGeom_MDSurface) CATG_ConvertCylinder(const CATSchema_Cylinder& cylinder)
{
    // Along u the document measures arc length, so dividing by the radius gives the angle: with
    // radius 5 and a u scale of 1, u = 10 becomes 2 radians.
    const ModelData_CylindricalSurface surface(CATGGeom_MakeAxis2Placement(cylinder.myFrame), cylinder.myRadius);
    return new BaseGGeom_MDSurface(surface,
                                   {.myUScale = cylinder.myUScale / cylinder.myRadius, .myVScale = cylinder.myVScale});
}

Handle(BaseGGeom_MDSurface) CATGGeom_ConvertCone(const CATSchema_Cone& cone)
{
    // Open CASCADE wants the angle between axis and side, the complement of the stored one: a
    // stored pi/3 is passed as pi/6.
    const ModelData_ConicalSurface surface(CATGGeom_MakeAxis3Placement(cone.myAxisSystem),
                                           std::numbers::pi / 2 - cone.myAngle, cone.myRadius);
    // The shift applies before the scale, so v = 12 with an offset of 2 and a v scale of 2 becomes
    // 5. The stored scales divide here, whereas those of planes and cylinders multiply.
    return new BaseGGeom_MDSurface(
        surface, {.myTranslation = {0, -cone.myVOffset}, .myUScale = 1 / cone.myUScale, .myVScale = 1 / cone.myVScale});
}

Handle(BaseGGeom_MDSurface) CATG_ConvertSphere(const CATSchema_Sphere& sphere)
{
    const ModelData_SphericalSurface surface(CATGGeom_MakeAxis3Placement(sphere.myAxisSystem), sphere.myRadius);
    return new BaseGGeom_MDSurface(surface, {.myUScale = 1 / sphere.myRadius, .myVScale = 1 / sphere.myRadius});
}

Handle(BaseGGeom_MDSurface) CATG_ConvertTorus(const CATSchema_Torus& torus)
{
    const ModelData_ToroidalSurface surface(CATGGeom_MakeAxis3Placement(torus.myAxisSystem), torus.myMajorRadius,
                                            torus.myMinorRadius);
    // Here the divisors are the stored scales, not the two radii.
    return new BaseGGeom_MDSurface(surface, {.myUScale = 1 / torus.myUScale, .myVScale = 1 / torus.myVScale});
}

Handle(BaseGGeom_MDSurface) CATG_ConvertNURBSSurface(const CATSchema_NURBSSurface& surface)
{
    return new BaseGGeom_MDSurface(ModelData_BSplineSurface(Algo_MakeBSplineHelper::MakeBSplineSurface(
        CATGGeom_SplineBasis(surface.myUKnots), CATGGeom_SplineBasis(surface.myVKnots), surface.myPoles,
        surface.myWeights)));
}

} // namespace tovan::internal

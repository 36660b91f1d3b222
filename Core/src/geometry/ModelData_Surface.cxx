/*
 * Wraps Open CASCADE surfaces behind one base class whose constructor takes a finished
 * Geom_Surface handle. The derived constructors build that geometry in their initialiser lists and
 * pass locations, radii and the cone's angle through check helpers before the Geom class sees
 * them. Bounds and Value then work from the stored handle alone, whatever the kind of surface.
 */
#include <tovan/geometry/ModelData_Surface.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>

#include <cmath>
#include <numbers>

namespace tovan {

namespace {

// Returns its argument so that the check fits inside an initialiser list. Only the location needs
// it: the axes are gp_Dir values, which gp normalises when they are made.
const gp_Ax3& Checked(const gp_Ax3& placement)
{
    ModelData_Checked(placement.Location().XYZ());
    return placement;
}

//! A radius that may be zero. One that rounding has taken just below zero is zero.
double CheckedNonNegative(double radius)
{
    // Precision::Confusion() is 1e-7, so a radius of -1e-9 passes and comes out as 0, while -0.001
    // is refused.
    ModelData_Require(ModelData_Checked(radius) > -Precision::Confusion(), "A radius is negative");
    return std::max(radius, 0.0);
}

double CheckedSemiAngle(double angle)
{
    // Either sign is accepted, as it tells whether the cone widens or narrows along its axis. Zero
    // would make a cylinder and a right angle a plane. A NaN fails the comparisons too.
    ModelData_Require(std::abs(angle) > Precision::Angular() && std::abs(angle) < std::numbers::pi / 2,
                      "The angle of a cone is out of range");
    return angle;
}

} // namespace

ModelData_Surface::ModelData_Surface(const Handle(Geom_Surface)& geometry) : myGeometry(geometry)
{
    // Refusing a null handle here lets the other methods dereference it without a test.
    ModelData_Require(!myGeometry.IsNull(), "A surface could not be made");
}

ModelData_UVBox ModelData_Surface::Bounds() const
{
    ModelData_UVBox box;
    // A direction without limits comes back as plus or minus Precision::Infinite(), as both do for
    // a plane.
    myGeometry->Bounds(box.myUMin, box.myUMax, box.myVMin, box.myVMax);
    return box;
}

gp_Pnt ModelData_Surface::Value(const gp_Pnt2d& parameters) const
{
    const gp_XY checked = ModelData_Checked(parameters.XY());
    return ModelData_Checked(myGeometry->Value(checked.X(), checked.Y()).XYZ());
}

ModelData_Plane::ModelData_Plane(const gp_Ax3& placement) : ModelData_Surface(new Geom_Plane(Checked(placement))) {}

ModelData_CylindricalSurface::ModelData_CylindricalSurface(const gp_Ax3& placement, double radius)
    : ModelData_Surface(new Geom_CylindricalSurface(Checked(placement), ModelData_CheckedPositive(radius)))
{}

ModelData_ConicalSurface::ModelData_ConicalSurface(const gp_Ax3& placement, double semiAngle, double radius)
    : ModelData_Surface(
          new Geom_ConicalSurface(Checked(placement), CheckedSemiAngle(semiAngle), CheckedNonNegative(radius)))
{}

ModelData_SphericalSurface::ModelData_SphericalSurface(const gp_Ax3& placement, double radius)
    : ModelData_Surface(new Geom_SphericalSurface(Checked(placement), ModelData_CheckedPositive(radius)))
{}

ModelData_ToroidalSurface::ModelData_ToroidalSurface(const gp_Ax3& placement, double majorRadius, double minorRadius)
    : ModelData_Surface(new Geom_ToroidalSurface(Checked(placement), CheckedNonNegative(majorRadius),
                                                 ModelData_CheckedPositive(minorRadius)))
{}

ModelData_SurfaceOfRevolution::ModelData_SurfaceOfRevolution(const ModelData_Curve& profile, const gp_Pnt& location,
                                                             const gp_Dir& direction)
    : ModelData_Surface(
          new Geom_SurfaceOfRevolution(profile.Geometry(), gp_Ax1(ModelData_Checked(location.XYZ()), direction)))
{}

ModelData_SurfaceOfLinearExtrusion::ModelData_SurfaceOfLinearExtrusion(const ModelData_Curve& directrix,
                                                                       const gp_Dir& direction)
    : ModelData_Surface(new Geom_SurfaceOfLinearExtrusion(directrix.Geometry(), direction))
{}

// The multiplicities of a smooth spline often promise no more than C0, which Open CASCADE would refuse.
ModelData_OffsetSurface::ModelData_OffsetSurface(const ModelData_Surface& basis, double offset)
    : ModelData_Surface(new Geom_OffsetSurface(basis.Geometry(), ModelData_Checked(offset), /*isNotCheckC0=*/true))
{}

} // namespace tovan

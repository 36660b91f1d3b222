#pragma once

#include <tovan/geometry/ModelData_Curve.hxx>

#include <Geom_BSplineSurface.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt2d.hxx>

namespace tovan {

//! A rectangle in the parameters of a surface.
struct ModelData_UVBox
{
    double myUMin = 0;
    double myUMax = 0;
    double myVMin = 0;
    double myVMax = 0;
};

//! A surface. Copies share the geometry, which is never null and is not to be changed.
//! The kinds below only make one: each throws BaseError_InvalidGeometry for numbers that describe none.
class TOVAN_CORE_API ModelData_Surface
{
public:
    explicit ModelData_Surface(const Handle(Geom_Surface)& geometry);

    const Handle(Geom_Surface)& Geometry() const { return myGeometry; }

    //! Where the surface has no end, the bound is one that Precision::IsInfinite recognises.
    ModelData_UVBox Bounds() const;

    //! Throws if the parameters or the point are out of range.
    gp_Pnt Value(const gp_Pnt2d& parameters) const;

private:
    Handle(Geom_Surface) myGeometry;
};

struct TOVAN_CORE_API ModelData_Plane : ModelData_Surface
{
    explicit ModelData_Plane(const gp_Ax3& placement);
};

struct TOVAN_CORE_API ModelData_CylindricalSurface : ModelData_Surface
{
    ModelData_CylindricalSurface(const gp_Ax3& placement, double radius);
};

//! \a radius is that at the placement's origin, and is 0 if the apex lies there.
struct TOVAN_CORE_API ModelData_ConicalSurface : ModelData_Surface
{
    ModelData_ConicalSurface(const gp_Ax3& placement, double semiAngle, double radius);
};

struct TOVAN_CORE_API ModelData_SphericalSurface : ModelData_Surface
{
    ModelData_SphericalSurface(const gp_Ax3& placement, double radius);
};

//! The minor radius may exceed the major one.
struct TOVAN_CORE_API ModelData_ToroidalSurface : ModelData_Surface
{
    ModelData_ToroidalSurface(const gp_Ax3& placement, double majorRadius, double minorRadius);
};

//! Algo_MakeBSplineHelper makes the geometry.
struct ModelData_BSplineSurface : ModelData_Surface
{
    explicit ModelData_BSplineSurface(const Handle(Geom_BSplineSurface)& geometry) : ModelData_Surface(geometry) {}
};

//! u is the angle about the axis, v the parameter of the profile.
struct TOVAN_CORE_API ModelData_SurfaceOfRevolution : ModelData_Surface
{
    ModelData_SurfaceOfRevolution(const ModelData_Curve& profile, const gp_Pnt& location, const gp_Dir& direction);
};

//! u is the parameter of the directrix, v the distance along the direction.
struct TOVAN_CORE_API ModelData_SurfaceOfLinearExtrusion : ModelData_Surface
{
    ModelData_SurfaceOfLinearExtrusion(const ModelData_Curve& directrix, const gp_Dir& direction);
};

//! The basis, moved by \a offset along its normal. The offset of an offset surface is one offset of the inner basis.
struct TOVAN_CORE_API ModelData_OffsetSurface : ModelData_Surface
{
    ModelData_OffsetSurface(const ModelData_Surface& basis, double offset);
};

} // namespace tovan

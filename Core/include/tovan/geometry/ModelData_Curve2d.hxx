#pragma once

#include <tovan/geometry/ModelData_Checks.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <gp_Ax2d.hxx>

namespace tovan {

//! A curve in the parameters of a surface. Copies share the geometry, which is never null and is not to be changed.
//! The kinds below only make one: each throws BaseError_InvalidGeometry for numbers that describe none.
class TOVAN_CORE_API ModelData_Curve2d
{
public:
    explicit ModelData_Curve2d(const Handle(Geom2d_Curve)& geometry);

    const Handle(Geom2d_Curve)& Geometry() const { return myGeometry; }

    //! The geometry without its trimming.
    Handle(Geom2d_Curve) Basis() const;

    double UMin() const { return myGeometry->FirstParameter(); }
    double UMax() const { return myGeometry->LastParameter(); }

    //! Throws if the parameter or the point is out of range.
    gp_Pnt2d Value(double parameter) const;

    ModelData_Curve2d Reversed() const { return ModelData_Curve2d(myGeometry->Reversed()); }

private:
    Handle(Geom2d_Curve) myGeometry;
};

struct TOVAN_CORE_API ModelData_Line2d : ModelData_Curve2d
{
    ModelData_Line2d(const gp_Pnt2d& origin, const gp_Vec2d& direction);
};

//! Runs counterclockwise from the u axis.
struct TOVAN_CORE_API ModelData_Circle2d : ModelData_Curve2d
{
    ModelData_Circle2d(const gp_Pnt2d& centre, double radius);
};

//! Runs counterclockwise from its major axis, which makes the angle \a rotation with the u axis.
struct TOVAN_CORE_API ModelData_Ellipse2d : ModelData_Curve2d
{
    ModelData_Ellipse2d(const gp_Pnt2d& centre, double rotation, double majorRadius, double minorRadius);
};

//! Algo_MakeBSplineHelper makes the geometry.
struct ModelData_BSplineCurve2d : ModelData_Curve2d
{
    explicit ModelData_BSplineCurve2d(const Handle(Geom2d_BSplineCurve)& geometry) : ModelData_Curve2d(geometry) {}
};

//! The stretch of a curve between two increasing parameters. On a periodic curve they move by whole periods, so that
//! \a first lies in the first period; on any other they must lie within the curve's range.
struct TOVAN_CORE_API ModelData_TrimmedCurve2d : ModelData_Curve2d
{
    ModelData_TrimmedCurve2d(const ModelData_Curve2d& basis, double first, double last);
};

} // namespace tovan

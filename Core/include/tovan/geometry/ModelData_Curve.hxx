#pragma once

#include <tovan/geometry/ModelData_Checks.hxx>

#include <Geom_BSplineCurve.hxx>
#include <gp_Ax2.hxx>

namespace tovan {

//! A curve in space. Copies share the geometry, which is never null and is not to be changed.
//! The kinds below only make one: each throws BaseError_InvalidGeometry for numbers that describe none.
class TOVAN_CORE_API ModelData_Curve
{
public:
    explicit ModelData_Curve(const Handle(Geom_Curve)& geometry);

    const Handle(Geom_Curve)& Geometry() const { return myGeometry; }

    //! Throws if the parameter or the point is out of range.
    gp_Pnt Value(double parameter) const;

private:
    Handle(Geom_Curve) myGeometry;
};

struct TOVAN_CORE_API ModelData_Line : ModelData_Curve
{
    ModelData_Line(const gp_Pnt& origin, const gp_Dir& direction);
};

struct TOVAN_CORE_API ModelData_Circle : ModelData_Curve
{
    ModelData_Circle(const gp_Ax2& placement, double radius);
};

struct TOVAN_CORE_API ModelData_Ellipse : ModelData_Curve
{
    ModelData_Ellipse(const gp_Ax2& placement, double majorRadius, double minorRadius);
};

//! Algo_MakeBSplineHelper makes the geometry.
struct ModelData_BSplineCurve : ModelData_Curve
{
    explicit ModelData_BSplineCurve(const Handle(Geom_BSplineCurve)& geometry) : ModelData_Curve(geometry) {}
};

//! The basis, moved by \a offset along the cross product of its tangent and \a direction.
struct TOVAN_CORE_API ModelData_OffsetCurve : ModelData_Curve
{
    ModelData_OffsetCurve(const ModelData_Curve& basis, double offset, const gp_Dir& direction);
};

} // namespace tovan

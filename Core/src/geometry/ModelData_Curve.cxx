/*
 * Wraps Open CASCADE curves in space and checks the numbers they are made of. The derived classes
 * run these checks while they build the geometry for the base, which itself only refuses a null
 * handle.
 */
#include <tovan/geometry/ModelData_Curve.hxx>

#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>

namespace tovan {

namespace {

const gp_Ax2& Checked(const gp_Ax2& placement)
{
    // The axes of a gp_Ax2 are unit vectors already, so only the location is checked. The result
    // refers to the argument itself.
    ModelData_Checked(placement.Location().XYZ());
    return placement;
}

Handle(Geom_Curve) MakeEllipse(const gp_Ax2& placement, double majorRadius, double minorRadius)
{
    // Equal radii pass. The minor radius must be positive, and so the major one is too: 5 and 3
    // are accepted, 3 and 5 throw.
    ModelData_Require(ModelData_Checked(majorRadius) >= ModelData_CheckedPositive(minorRadius),
                      "The minor radius of an ellipse exceeds the major one");
    return new Geom_Ellipse(Checked(placement), majorRadius, minorRadius);
}

} // namespace

ModelData_Curve::ModelData_Curve(const Handle(Geom_Curve)& geometry) : myGeometry(geometry)
{
    ModelData_Require(!myGeometry.IsNull(), "A curve could not be made");
}

gp_Pnt ModelData_Curve::Value(double parameter) const
{
    // An accepted parameter can still lead to a point out of range, so the result is checked too.
    return ModelData_Checked(myGeometry->Value(ModelData_Checked(parameter)).XYZ());
}

ModelData_Line::ModelData_Line(const gp_Pnt& origin, const gp_Dir& direction)
    : ModelData_Curve(new Geom_Line(ModelData_Checked(origin.XYZ()), direction))
{}

ModelData_Circle::ModelData_Circle(const gp_Ax2& placement, double radius)
    : ModelData_Curve(new Geom_Circle(Checked(placement), ModelData_CheckedPositive(radius)))
{}

ModelData_Ellipse::ModelData_Ellipse(const gp_Ax2& placement, double majorRadius, double minorRadius)
    : ModelData_Curve(MakeEllipse(placement, majorRadius, minorRadius))
{}

// The last flag makes Open CASCADE accept a basis that is only C0 continuous, for which it would
// otherwise throw.
ModelData_OffsetCurve::ModelData_OffsetCurve(const ModelData_Curve& basis, double offset, const gp_Dir& direction)
    : ModelData_Curve(
          new Geom_OffsetCurve(basis.Geometry(), ModelData_Checked(offset), direction, /*isNotCheckC0=*/true))
{}

} // namespace tovan

/*
 * Builds lines, circles, ellipses and trimmed curves in the plane. Helpers check the numbers and
 * make the axis, direction or trimmed geometry while the base is being initialized, so a bad value
 * throws before the object exists. Trimming starts from the untrimmed basis, so trimmed curves
 * made here do not nest.
 */
#include <tovan/geometry/ModelData_Curve2d.hxx>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>

#include <cmath>

namespace tovan {

namespace {

// Uses the check for directions in space with a zero Z. The result has length one: (3, 4) becomes
// (0.6, 0.8).
gp_Dir2d DirectionOf(const gp_Vec2d& vector)
{
    const gp_Dir direction = ModelData_Direction({vector.X(), vector.Y(), 0});
    return {direction.X(), direction.Y()};
}

gp_Ax2d AxisAt(const gp_Pnt2d& origin, double angle)
{
    // The angle is in radians, from the X axis towards Y.
    ModelData_Checked(angle);
    return {ModelData_Checked(origin.XY()), gp_Dir2d(std::cos(angle), std::sin(angle))};
}

Handle(Geom2d_Curve) MakeEllipse(const gp_Ax2d& majorAxis, double majorRadius, double minorRadius)
{
    ModelData_Require(ModelData_Checked(majorRadius) >= ModelData_CheckedPositive(minorRadius),
                      "The minor radius of an ellipse exceeds the major one");
    return new Geom2d_Ellipse(majorAxis, majorRadius, minorRadius);
}

Handle(Geom2d_Curve) Trim(const Handle(Geom2d_Curve)& basis, double first, double last)
{
    ModelData_Require(ModelData_Checked(first) < ModelData_Checked(last), "The range of a curve is empty");
    // A periodic curve can be trimmed anywhere. On others each end may pass the curve's own by
    // PConfusion, which is 1e-9, to allow for rounding: on a curve from 0 to 1, a start of -1e-10
    // passes and -0.1 throws.
    ModelData_Require(basis->IsPeriodic() || (basis->FirstParameter() - first <= Precision::PConfusion() &&
                                              last - basis->LastParameter() <= Precision::PConfusion()),
                      "A range reaches beyond its curve");
    return new Geom2d_TrimmedCurve(basis, first, last);
}

} // namespace

ModelData_Curve2d::ModelData_Curve2d(const Handle(Geom2d_Curve)& geometry) : myGeometry(geometry)
{
    ModelData_Require(!myGeometry.IsNull(), "A curve could not be made");
}

Handle(Geom2d_Curve) ModelData_Curve2d::Basis() const
{
    // The cast gives null for a curve that is not trimmed, which is then its own basis.
    const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(myGeometry);
    return trimmed ? trimmed->BasisCurve() : myGeometry;
}

gp_Pnt2d ModelData_Curve2d::Value(double parameter) const
{
    return ModelData_Checked(myGeometry->Value(ModelData_Checked(parameter)).XY());
}

// The length of the direction is lost, since the line's parameter measures distance. A caller
// whose range counts in multiples of that vector has to scale it.
ModelData_Line2d::ModelData_Line2d(const gp_Pnt2d& origin, const gp_Vec2d& direction)
    : ModelData_Curve2d(new Geom2d_Line(ModelData_Checked(origin.XY()), DirectionOf(direction)))
{}

ModelData_Circle2d::ModelData_Circle2d(const gp_Pnt2d& centre, double radius)
    : ModelData_Curve2d(new Geom2d_Circle(AxisAt(centre, 0), ModelData_CheckedPositive(radius)))
{}

ModelData_Ellipse2d::ModelData_Ellipse2d(const gp_Pnt2d& centre, double rotation, double majorRadius,
                                         double minorRadius)
    : ModelData_Curve2d(MakeEllipse(AxisAt(centre, rotation), majorRadius, minorRadius))
{}

// A new range replaces an earlier one instead of cutting it further: a line trimmed to 2 to 5 can
// be trimmed to 0 to 8.
ModelData_TrimmedCurve2d::ModelData_TrimmedCurve2d(const ModelData_Curve2d& basis, double first, double last)
    : ModelData_Curve2d(Trim(basis.Basis(), first, last))
{}

} // namespace tovan

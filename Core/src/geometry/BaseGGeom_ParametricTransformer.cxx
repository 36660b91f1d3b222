/*
 * Maps points and curves of the parameter plane by a matrix, a translation and a scale for each
 * axis, in that order. Lines stay lines, and splines get new poles; other curves become splines
 * first. Moving the poles is enough because the map is affine.
 */
#include <tovan/geometry/BaseGGeom_ParametricTransformer.hxx>

#include <Geom2dConvert.hxx>
#include <Geom2d_Line.hxx>

namespace tovan {

namespace {

using Transformer = BaseGGeom_ParametricTransformer;

// Compares exactly, so even a tiny change is still applied.
bool IsIdentity(const Transformer& transformer)
{
    const gp_Mat2d& matrix = transformer.myMatrix;
    return transformer.myUScale == 1 && transformer.myVScale == 1 && transformer.myTranslation.IsEqual({}, 0) &&
           matrix(1, 1) == 1 && matrix(1, 2) == 0 && matrix(2, 1) == 0 && matrix(2, 2) == 1;
}

gp_XY Scaled(const Transformer& transformer, const gp_XY& coordinates)
{
    return {transformer.myUScale * coordinates.X(), transformer.myVScale * coordinates.Y()};
}

bool IsTrimmed(const ModelData_Curve2d& curve)
{
    // Basis gives back the same handle unless the geometry is trimmed, so two different handles
    // mean a trimmed curve.
    return curve.Basis() != curve.Geometry();
}

ModelData_Curve2d TransformLine(const Transformer& transformer, const ModelData_Curve2d& curve, const Geom2d_Line& line)
{
    // A direction is a difference between points, so the translation has no part in it.
    const gp_Vec2d velocity = Scaled(transformer, line.Direction().XY().Multiplied(transformer.myMatrix));
    ModelData_Line2d image(transformer.Transform(line.Location()), velocity);
    if (!IsTrimmed(curve))
        return image;
    // The image has a unit direction again, so its parameter measures length and the range must
    // stretch along: with both scales 2 and no rotation, 1 to 3 becomes 2 to 6.
    const double stretch = velocity.Magnitude();
    return ModelData_TrimmedCurve2d(image, stretch * curve.UMin(), stretch * curve.UMax());
}

ModelData_Curve2d TransformPoles(const Transformer& transformer, const Geom2d_BSplineCurve& spline)
{
    const auto image = Handle(Geom2d_BSplineCurve)::DownCast(spline.Copy());
    for (int index = 1; index <= image->NbPoles(); ++index)
        image->SetPole(index, transformer.Transform(spline.Pole(index)));
    return ModelData_BSplineCurve2d(image);
}

} // namespace

gp_Pnt2d BaseGGeom_ParametricTransformer::Transform(const gp_Pnt2d& point) const
{
    return ModelData_Checked(Scaled(*this, point.XY().Multiplied(myMatrix) + myTranslation));
}

ModelData_Curve2d BaseGGeom_ParametricTransformer::TransformPCurve(const ModelData_Curve2d& curve) const
{
    if (IsIdentity(*this))
        return curve;

    const Handle(Geom2d_Curve) basis = curve.Basis();
    if (const auto line = Handle(Geom2d_Line)::DownCast(basis))
        return TransformLine(*this, curve, *line);

    const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(basis);
    // Converts the geometry with its trimming, not the basis, so the spline needs no further trim.
    if (!spline)
        return TransformPoles(*this, *Geom2dConvert::CurveToBSplineCurve(curve.Geometry()));

    const ModelData_Curve2d image = TransformPoles(*this, *spline);
    // Moving poles leaves the knots alone, so the old range still fits the image.
    return IsTrimmed(curve) ? ModelData_TrimmedCurve2d(image, curve.UMin(), curve.UMax()) : image;
}

} // namespace tovan

#include "geometry/surfaces/CATG_LinearTransfoSurface.hxx"

#include "geometry/fitting/CATGGeom_SurfaceFit.hxx"
#include "geometry/surfaces/CATG_LinkedSurfaces.hxx"

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <gp_GTrsf.hxx>

namespace tovan::internal {

namespace {

//! Faces can reach beyond the limits of an elementary surface, so a fit covers this fraction more on each side.
constexpr double ElementaryMargin = 0.25;

gp_GTrsf MapOf(const CATSchema_LinearTransfoSurface& surface)
{
    const auto& [xImage, yImage, zImage] = surface.myMatrix;
    const gp_Mat matrix(ModelData_Checked(xImage), ModelData_Checked(yImage), ModelData_Checked(zImage));
    return {matrix, ModelData_Checked(surface.myTranslation)};
}

//! Whether the images of the axes are orthogonal and equally long. The determinant cannot tell: a shear has that of a
//! rotation.
bool KeepsAngles(const gp_Mat& matrix)
{
    const double squaredScale = matrix.Column(1).SquareModulus();
    const auto isClose = [&](double product, double expected) {
        return std::abs(product - expected) < Precision::Confusion() * squaredScale;
    };
    return std::ranges::all_of(std::array{1, 2, 3}, [&](int axis) {
        const gp_XYZ image = matrix.Column(axis);
        return isClose(image.SquareModulus(), squaredScale) && isClose(image.Dot(matrix.Column(axis % 3 + 1)), 0);
    });
}

//! Scaling a surface stretches those of its parameters that are lengths.
gp_XY ParameterStretch(const Handle(Geom_Surface)& surface, const gp_Trsf& similarity)
{
    // Asked itself, the offset of an elementary surface stretches them twice.
    if (const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface))
        return ParameterStretch(offset->BasisSurface(), similarity);
    double u = 1;
    double v = 1;
    surface->TransformParameters(u, v, similarity);
    return {u, v};
}

Handle(BaseGGeom_MDSurface) MapExactly(const BaseGGeom_MDSurface& basis, const gp_GTrsf& map)
{
    gp_Trsf similarity;
    similarity.SetValues(map(1, 1), map(1, 2), map(1, 3), map(1, 4), map(2, 1), map(2, 2), map(2, 3), map(2, 4),
                         map(3, 1), map(3, 2), map(3, 3), map(3, 4));
    const Handle(Geom_Surface)& geometry = basis.mySurface.Geometry();
    const gp_XY stretch = ParameterStretch(geometry, similarity);
    BaseGGeom_ParametricTransformer transformer = basis.myTransformer;
    transformer.myUScale *= stretch.X();
    transformer.myVScale *= stretch.Y();
    return new BaseGGeom_MDSurface(ModelData_Surface(Handle(Geom_Surface)::DownCast(geometry->Transformed(similarity))),
                                   transformer);
}

gp_Pnt ImageOf(const gp_Pnt& point, const gp_GTrsf& map)
{
    gp_XYZ image = point.XYZ();
    map.Transforms(image);
    return ModelData_Checked(image);
}

ModelData_BSplineSurface MapPoles(const ModelData_Surface& spline, const gp_GTrsf& map)
{
    const auto image = Handle(Geom_BSplineSurface)::DownCast(spline.Geometry()->Copy());
    for (int row = 1; row <= image->NbUPoles(); ++row) {
        for (int column = 1; column <= image->NbVPoles(); ++column)
            image->SetPole(row, column, ImageOf(image->Pole(row, column), map));
    }
    return ModelData_BSplineSurface(image);
}

//! A corner of a surface's limits in the parameters of its geometry. Unlike the pcurves, which measure arcs, the limits
//! of cones, spheres and tori give their angles in radians.
gp_Pnt2d CornerOn(const BaseGGeom_MDSurface& basis, double u, double v)
{
    const Handle(Geom_Surface)& geometry = basis.mySurface.Geometry();
    if (geometry->IsKind(STANDARD_TYPE(Geom_SphericalSurface)) || geometry->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)))
        return {u, v};
    const gp_Pnt2d corner = basis.myTransformer.Transform({u, v});
    return geometry->IsKind(STANDARD_TYPE(Geom_ConicalSurface)) ? gp_Pnt2d(u, corner.Y()) : corner;
}

ModelData_UVBox BoxToFit(const BaseGGeom_MDSurface& basis, const CATSchema_Limits& limits)
{
    const gp_XY first = CornerOn(basis, limits.myUMin, limits.myVMin).XY();
    const gp_XY second = CornerOn(basis, limits.myUMax, limits.myVMax).XY();
    const bool isElementary = basis.mySurface.Geometry()->IsKind(STANDARD_TYPE(Geom_ElementarySurface));
    const gp_XY margin = (isElementary ? ElementaryMargin : 0) * (second - first);
    const auto [uMin, uMax] = std::minmax({first.X() - margin.X(), second.X() + margin.X()});
    const auto [vMin, vMax] = std::minmax({first.Y() - margin.Y(), second.Y() + margin.Y()});
    return {uMin, uMax, vMin, vMax};
}

//! The image of the extrusion of a spline is the extrusion of the spline's image, whose poles are the images of its
//! poles; its v measures length, and stretches as the direction does. It is given as a spline of degree 1 along v over
//! the limits, which holds beyond them too, unlike a fit. Null for any other surface.
Handle(BaseGGeom_MDSurface) MapExtrusion(const BaseGGeom_MDSurface& basis, const gp_GTrsf& map,
                                         const ModelData_UVBox& box)
{
    const auto extrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(basis.mySurface.Geometry());
    const auto directrix = extrusion ? Handle(Geom_BSplineCurve)::DownCast(extrusion->BasisCurve()->Copy()) : nullptr;
    if (!directrix)
        return nullptr;

    for (int index = 1; index <= directrix->NbPoles(); ++index)
        directrix->SetPole(index, ImageOf(directrix->Pole(index), map));
    const gp_XYZ direction = map.VectorialPart() * extrusion->Direction().XYZ();
    const double stretch = direction.Modulus();
    const Handle(Geom_Surface) image = new Geom_SurfaceOfLinearExtrusion(directrix, ModelData_Direction(direction));
    const auto spline = GeomConvert::SurfaceToBSplineSurface(
        new Geom_RectangularTrimmedSurface(image, stretch * box.myVMin, stretch * box.myVMax, false));
    BaseGGeom_ParametricTransformer transformer = basis.myTransformer;
    transformer.myVScale *= stretch;
    return new BaseGGeom_MDSurface(ModelData_BSplineSurface(spline), transformer);
}

} // namespace

Handle(BaseGGeom_MDSurface) CATG_ConvertLinearTransfoSurface(const CATSchema_LinearTransfoSurface& surface,
                                                             Base_GDriverContext& context)
{
    const auto basis = CATG_PasteLinkedSurface(surface, context);
    if (!basis)
        return nullptr;

    const gp_GTrsf map = MapOf(surface);
    if (KeepsAngles(map.VectorialPart()))
        return MapExactly(*basis, map);
    const ModelData_UVBox box = BoxToFit(*basis, surface.Limits());
    if (auto image = MapExtrusion(*basis, map, box))
        return image;

    ModelData_Surface spline = basis->mySurface;
    if (!spline.Geometry()->IsKind(STANDARD_TYPE(Geom_BSplineSurface)))
        spline = CATGGeom_FitQuinticSurface(spline, box);
    return new BaseGGeom_MDSurface(MapPoles(spline, map), basis->myTransformer);
}

} // namespace tovan::internal

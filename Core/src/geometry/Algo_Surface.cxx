#include <tovan/geometry/Algo_Surface.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BSplCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_Plane.hxx>

namespace tovan {

ModelData_Surface Algo_Surface::ReparametrizeV(const ModelData_Surface& surface, double vMin, double vMax)
{
    const auto spline = Handle(Geom_BSplineSurface)::DownCast(surface.Geometry());
    const ModelData_UVBox bounds = surface.Bounds();
    if (!spline || !ModelData_IsInRange(vMax - vMin) || (bounds.myVMin == vMin && bounds.myVMax == vMax))
        return surface;

    TColStd_Array1OfReal knots = spline->VKnots();
    BSplCLib::Reparametrize(vMin, vMax, knots);
    const auto stretched = Handle(Geom_BSplineSurface)::DownCast(spline->Copy());
    stretched->SetVKnots(knots);
    return ModelData_BSplineSurface(stretched);
}

ModelData_Curve Algo_Surface::MakeCurve(const ModelData_Curve2d& pcurve, const ModelData_Surface& surface,
                                        double tolerance)
{
    if (const auto plane = Handle(Geom_Plane)::DownCast(surface.Geometry()))
        return ModelData_Curve(GeomLib::To3d(plane->Position().Ax2(), pcurve.Geometry()));

    Adaptor3d_CurveOnSurface trace(new Geom2dAdaptor_Curve(pcurve.Geometry()),
                                   new GeomAdaptor_Surface(surface.Geometry()));
    Handle(Geom_Curve) curve;
    double maxDeviation = 0;
    double meanDeviation = 0;
    GeomLib::BuildCurve3d(tolerance, trace, ModelData_Checked(pcurve.UMin()), ModelData_Checked(pcurve.UMax()), curve,
                          maxDeviation, meanDeviation);
    return ModelData_Curve(curve);
}

} // namespace tovan

/*
 * Stretches the V knots of a spline surface to a new range without moving its poles. A surface
 * that is no spline, or has that range already, comes back as it is.
 */
#include <tovan/geometry/Algo_Surface.hxx>

#include <BSplCLib.hxx>

namespace tovan {

ModelData_Surface Algo_Surface::ReparametrizeV(const ModelData_Surface& surface, double vMin, double vMax)
{
    const auto spline = Handle(Geom_BSplineSurface)::DownCast(surface.Geometry());
    const ModelData_UVBox bounds = surface.Bounds();
    if (!spline || !ModelData_IsInRange(vMax - vMin) || (bounds.myVMin == vMin && bounds.myVMax == vMax))
        return surface;

    TColStd_Array1OfReal knots = spline->VKnots();
    BSplCLib::Reparametrize(vMin, vMax, knots);
    // Geometry is shared through handles, so the new knots go into a copy.
    const auto stretched = Handle(Geom_BSplineSurface)::DownCast(spline->Copy());
    stretched->SetVKnots(knots);
    return ModelData_BSplineSurface(stretched);
}

} // namespace tovan

#include "geometry/fitting/CATGGeom_SurfaceFit.hxx"

#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

// The fit is the quintic curve fit twice over a grid of samples. A sample is a jet along v of jets along u, nine
// derivatives in all. Fitting a row of samples along v gives poles that are still jets along u, and fitting those gives
// the poles of the surface. A grid of 17 x 17 samples follows most surfaces; one built on a curve of many spans needs
// more along that curve, so the grid is refined where the fit strays between its samples.

namespace tovan::internal {

namespace {

constexpr std::size_t GridSize = 17;

//! Each refinement halves the cells of one direction, up to this many samples.
constexpr std::size_t LargestGridSize = 257;

//! How far the fit may stray from the surface halfway between its samples, mm.
constexpr double FitTolerance = 1e-5;

//! The step of the differences, as a fraction of a cell of the grid.
constexpr double DifferenceStep = 1e-2;

using Knots = std::vector<double>;
using UJet = CATGGeom_Jet<gp_XYZ>;

Knots EvenKnots(double first, double last, std::size_t count)
{
    ModelData_Require(ModelData_Checked(first) < ModelData_Checked(last), "The limits of a surface are empty");
    Knots knots(count);
    for (std::size_t index = 0; index < count; ++index)
        knots[index] = std::lerp(first, last, static_cast<double>(index) / static_cast<double>(count - 1));
    return knots;
}

struct Derivatives
{
    Derivatives(const Geom_Surface& surface, double u, double v)
    {
        surface.D2(u, v, myPoint, myDu, myDv, myDuu, myDvv, myDuv);
    }

    gp_Pnt myPoint;
    gp_Vec myDu, myDv, myDuu, myDvv, myDuv;
};

//! The derivatives above the second order come from differences, because DN() is unreliable on swept and offset
//! surfaces.
CATGGeom_Jet<UJet> Sample(const Geom_Surface& surface, double u, double v, double uStep, double vStep)
{
    const Derivatives here(surface, u, v);
    const Derivatives left(surface, u - uStep, v);
    const Derivatives right(surface, u + uStep, v);
    const Derivatives below(surface, u, v - vStep);
    const Derivatives above(surface, u, v + vStep);
    const gp_Vec duuv = (above.myDuu - below.myDuu) / (2 * vStep);
    const gp_Vec duvv = (right.myDvv - left.myDvv) / (2 * uStep);
    const gp_Vec duuvv = (above.myDuu - 2 * here.myDuu + below.myDuu) / (vStep * vStep);
    return {{here.myPoint.XYZ(), here.myDu.XYZ(), here.myDuu.XYZ()},
            {here.myDv.XYZ(), here.myDuv.XYZ(), duuv.XYZ()},
            {here.myDvv.XYZ(), duvv.XYZ(), duuvv.XYZ()}};
}

ModelData_BSplineSurface FitOnGrid(const Geom_Surface& surface, const Knots& uKnots, const Knots& vKnots)
{
    const double uStep = DifferenceStep * (uKnots[1] - uKnots[0]);
    const double vStep = DifferenceStep * (vKnots[1] - vKnots[0]);
    const CATGGeom_QuinticFit uFit(uKnots);
    const CATGGeom_QuinticFit vFit(vKnots);

    std::vector<gp_XYZ> poles;
    for (std::size_t row = 0; row < uKnots.size(); ++row) {
        std::vector<UJet> rowPoles;
        for (std::size_t column = 0; column < vKnots.size(); ++column) {
            const auto sample = Sample(surface, uKnots[row], vKnots[column], uStep, vStep);
            vFit.AppendPoles(column, std::array{sample}, rowPoles);
        }
        uFit.AppendPoles(row, rowPoles, poles);
    }
    return ModelData_BSplineSurface(Algo_MakeBSplineHelper::MakeBSplineSurface(uFit.Basis(), vFit.Basis(), poles));
}

//! The largest distance between the fit and the surface halfway between samples along u, and along v.
std::pair<double, double> Straying(const Geom_Surface& surface, const Geom_Surface& fit, const Knots& uKnots,
                                   const Knots& vKnots)
{
    const auto distance = [&](double u, double v) { return surface.Value(u, v).Distance(fit.Value(u, v)); };
    double alongU = 0;
    double alongV = 0;
    for (std::size_t row = 0; row + 1 < uKnots.size(); ++row) {
        for (std::size_t column = 0; column + 1 < vKnots.size(); ++column) {
            const double uMiddle = (uKnots[row] + uKnots[row + 1]) / 2;
            const double vMiddle = (vKnots[column] + vKnots[column + 1]) / 2;
            alongU = std::max(alongU, distance(uMiddle, vKnots[column]));
            alongV = std::max(alongV, distance(uKnots[row], vMiddle));
        }
    }
    return {alongU, alongV};
}

} // namespace

ModelData_BSplineSurface CATGGeom_FitQuinticSurface(const ModelData_Surface& surface, const ModelData_UVBox& box)
{
    const Geom_Surface& geometry = *surface.Geometry();
    std::size_t uCount = GridSize;
    std::size_t vCount = GridSize;
    while (true) {
        const Knots uKnots = EvenKnots(box.myUMin, box.myUMax, uCount);
        const Knots vKnots = EvenKnots(box.myVMin, box.myVMax, vCount);
        ModelData_BSplineSurface fit = FitOnGrid(geometry, uKnots, vKnots);
        const auto [alongU, alongV] = Straying(geometry, *fit.Geometry(), uKnots, vKnots);
        const bool refinesU = alongU > FitTolerance && uCount < LargestGridSize;
        const bool refinesV = alongV > FitTolerance && vCount < LargestGridSize;
        if (!refinesU && !refinesV)
            return fit;
        uCount = refinesU ? 2 * uCount - 1 : uCount;
        vCount = refinesV ? 2 * vCount - 1 : vCount;
    }
}

} // namespace tovan::internal

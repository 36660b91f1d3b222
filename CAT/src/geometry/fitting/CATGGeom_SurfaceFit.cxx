#include "geometry/fitting/CATGGeom_SurfaceFit.hxx"

#include "geometry/fitting/CATGGeom_QuinticFit.hxx"

// The fit is the quintic curve fit twice over a grid of samples. A sample is a jet along v of jets along u, nine
// derivatives in all. Fitting a row of samples along v gives poles that are still jets along u, and fitting those gives
// the poles of the surface.

namespace tovan::internal {

namespace {

constexpr std::size_t GridSize = 17;

//! The step of the differences, as a fraction of a cell of the grid.
constexpr double DifferenceStep = 1e-2;

using Knots = std::array<double, GridSize>;
using UJet = CATGGeom_Jet<gp_XYZ>;

Knots EvenKnots(double first, double last)
{
    ModelData_Require(ModelData_Checked(first) < ModelData_Checked(last), "The limits of a surface are empty");
    Knots knots;
    for (std::size_t index = 0; index < GridSize; ++index)
        knots[index] = std::lerp(first, last, static_cast<double>(index) / (GridSize - 1));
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

} // namespace

ModelData_BSplineSurface CATGGeom_FitQuinticSurface(const ModelData_Surface& surface, const ModelData_UVBox& box)
{
    const Knots uKnots = EvenKnots(box.myUMin, box.myUMax);
    const Knots vKnots = EvenKnots(box.myVMin, box.myVMax);
    const double uStep = DifferenceStep * (uKnots[1] - uKnots[0]);
    const double vStep = DifferenceStep * (vKnots[1] - vKnots[0]);
    const CATGGeom_QuinticFit uFit(uKnots);
    const CATGGeom_QuinticFit vFit(vKnots);

    std::vector<gp_XYZ> poles;
    for (std::size_t row = 0; row < GridSize; ++row) {
        std::vector<UJet> rowPoles;
        for (std::size_t column = 0; column < GridSize; ++column) {
            const auto sample = Sample(*surface.Geometry(), uKnots[row], vKnots[column], uStep, vStep);
            vFit.AppendPoles(column, std::array{sample}, rowPoles);
        }
        uFit.AppendPoles(row, rowPoles, poles);
    }
    return ModelData_BSplineSurface(Algo_MakeBSplineHelper::MakeBSplineSurface(uFit.Basis(), vFit.Basis(), poles));
}

} // namespace tovan::internal

#include <tovan/geometry/AlgoContinuity_GeomUpgrader.hxx>

namespace tovan {

namespace {

//! Removing a knot copies the whole curve, so the work is quadratic. Longer curves serve as they are.
constexpr int MaxPoles = 1000;

} // namespace

ModelData_Curve AlgoContinuity_GeomUpgrader::UpgradeToG1(const ModelData_Curve& curve, double tolerance)
{
    const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve.Geometry());
    if (!spline || spline->Continuity() != GeomAbs_C0 || spline->NbPoles() > MaxPoles)
        return curve;

    const auto smooth = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
    for (int knot = smooth->NbKnots() - 1; knot > 1; --knot) {
        if (smooth->Multiplicity(knot) == smooth->Degree())
            smooth->RemoveKnot(knot, smooth->Degree() - 1, tolerance);
    }
    return ModelData_BSplineCurve(smooth);
}

} // namespace tovan

#include "geometry/curves/CATG_LinkedCurve.hxx"

#include "geometry/CATGGeom_Parameters.hxx"

#include <tovan/geometry/AlgoContinuity_GeomUpgrader.hxx>
#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>
#include <tovan/topology/Algo_Face.hxx>

#include <Precision.hxx>

namespace tovan::internal {

namespace {

//! Where a surface without an end is taken to stop.
constexpr double FarBound = 1e7;

//! A line that moves slower than this along u or v is parallel to the other axis.
constexpr double MinSpeed = 1e-6;

//! How far the ends of a line stay inside a surface.
constexpr double Margin = 1e-6;

struct Range
{
    double myFirst = -CATSchema_NoValue;
    double myLast = CATSchema_NoValue;

    //! Keeps the parameters t for which start + t * speed lies between the bounds.
    void Clip(double start, double speed, double lowBound, double highBound)
    {
        if (std::abs(speed) < MinSpeed)
            return;
        const double atLow = ((Precision::IsInfinite(lowBound) ? -FarBound : lowBound) - start) / speed;
        const double atHigh = ((Precision::IsInfinite(highBound) ? FarBound : highBound) - start) / speed;
        myFirst = std::max(myFirst, std::min(atLow, atHigh) + Margin);
        myLast = std::min(myLast, std::max(atLow, atHigh) - Margin);
    }
};

//! The part of a line that lies on a surface; its stored range if it misses the surface or has no speed.
Range RangeOnSurface(const CATSchema_PLine& line, const gp_Pnt2d& origin, const gp_Vec2d& velocity,
                     const ModelData_Surface& surface)
{
    const ModelData_UVBox box = surface.Bounds();
    Range range;
    range.Clip(origin.X(), velocity.X(), box.myUMin, box.myUMax);
    range.Clip(origin.Y(), velocity.Y(), box.myVMin, box.myVMax);
    if (range.myFirst >= range.myLast || range.myLast == CATSchema_NoValue)
        return {line.myStartParameter, line.myEndParameter};

    // A periodic surface goes on beyond its bounds, and so may the line.
    if (surface.Geometry()->IsUPeriodic() || surface.Geometry()->IsVPeriodic())
        return {std::min(range.myFirst, line.myStartParameter), std::max(range.myLast, line.myEndParameter)};
    return range;
}

//! A line is cut to its surface. What is built on it counts on its parameter, so if the surface's scales would change
//! the speed of the line, it becomes a B-spline, whose parameter they keep.
ModelData_Curve2d CutToSurface(const CATSchema_PLine& line, const ModelData_Curve2d& curve,
                               const BaseGGeom_MDSurface& surface)
{
    const gp_Pnt2d origin = surface.myTransformer.Transform(line.myOrigin2d);
    const gp_Vec2d velocity(origin, surface.myTransformer.Transform(line.myOrigin2d + line.myDirection2d));
    const auto [first, last] = RangeOnSurface(line, origin, velocity, surface.mySurface);
    if (std::abs(velocity.Magnitude() - 1) >= Precision::Confusion())
        return CATGGeom_MakeSegment(line, first, last);
    return CATGGeom_ReparametrizeCurve2d(line, curve, first, last);
}

std::optional<ModelData_Curve> Lift(const CATSchema_Curve& pcurve, const ModelData_Curve2d& curve,
                                    Base_GDriverContext& context)
{
    const auto surface = CATG_PasteChild<BaseGGeom_MDSurface>(context, pcurve.FindFirstLinked<CATSchema_Surface>(),
                                                              "Failed to convert surface");
    if (!surface)
        return std::nullopt;

    const auto* line = pcurve.As<CATSchema_PLine>();
    const ModelData_Curve2d onSurface =
        surface->myTransformer.TransformPCurve(line ? CutToSurface(*line, curve, *surface) : curve);
    const ModelData_Curve lifted(
        Algo_Face::MakeCurve(onSurface.Geometry(), surface->mySurface.Geometry(), Precision::Confusion()));
    return AlgoContinuity_GeomUpgrader::UpgradeToG1(lifted, Precision::Confusion());
}

std::optional<ModelData_Curve> ConvertBasis(const CATSchema_Curve* basis, Base_GDriverContext& context)
{
    const Handle(Standard_Transient) object = CATG_PasteChild(context, basis, "Failed to add sub-entity");
    if (const auto curve = Handle(BaseGGeom_MDCurve)::DownCast(object))
        return curve->myCurve;
    if (const auto pcurve = Handle(BaseGGeom_MDPCurve)::DownCast(object); basis && pcurve)
        return Lift(*basis, pcurve->myCurve2d, context);
    return std::nullopt;
}

} // namespace

std::optional<ModelData_Curve> CATG_ConvertLinkedCurve(const CATSchema_Curve* curve, Base_GDriverContext& context,
                                                       std::string_view failure)
{
    std::optional<ModelData_Curve> result = ConvertBasis(curve ? curve->Basis() : nullptr, context);
    if (!result)
        CATG_AddFailMessage(context, curve, failure);
    return result;
}

} // namespace tovan::internal

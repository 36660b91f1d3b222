#include <tovan/topology/Algo_Face.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SweptSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace tovan::Algo_Face {
namespace {

//! A line in (u, v) whose direction is this close to an axis is an isoline.
constexpr double IsolineSlope = 1e-10;

template <typename Trimmed, typename Curve>
Handle(Curve) Untrimmed(const Handle(Curve)& curve)
{
    const auto trimmed = Handle(Trimmed)::DownCast(curve);
    return trimmed ? trimmed->BasisCurve() : curve;
}

//! The curve whose point at t is that of \a curve at start + sense * t; null unless it is a line or a circle.
Handle(Geom_Curve) Restarted(const Handle(Geom_Curve)& curve, double start, double sense)
{
    if (const auto line = Handle(Geom_Line)::DownCast(curve))
        return new Geom_Line(line->Value(start), gp_Dir(sense * line->Position().Direction().XYZ()));

    const auto circle = Handle(Geom_Circle)::DownCast(curve);
    if (!circle || circle->Radius() < Precision::Confusion())
        return nullptr;
    const gp_Ax2& frame = circle->Position();
    const gp_XYZ radial = std::cos(start) * frame.XDirection().XYZ() + std::sin(start) * frame.YDirection().XYZ();
    return new Geom_Circle(gp_Ax2(frame.Location(), sense * frame.Direction().XYZ(), radial), circle->Radius());
}

Handle(Geom_Curve) LiftIsoline(const gp_Lin2d& line, const Geom_Surface& surface)
{
    const gp_Pnt2d& origin = line.Location();
    const gp_Dir2d& direction = line.Direction();
    if (std::abs(direction.X()) < IsolineSlope)
        return Restarted(Untrimmed<Geom_TrimmedCurve>(surface.UIso(origin.X())), origin.Y(), direction.Y());
    if (std::abs(direction.Y()) < IsolineSlope)
        return Restarted(Untrimmed<Geom_TrimmedCurve>(surface.VIso(origin.Y())), origin.X(), direction.X());
    return nullptr;
}

//! The image of any curve on a plane, and of an isoline that is a line or a circle; null for all else.
Handle(Geom_Curve) LiftExactly(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface)
{
    if (const auto plane = Handle(Geom_Plane)::DownCast(surface))
        return GeomLib::To3d(plane->Position().Ax2(), pcurve);

    const auto line = Handle(Geom2d_Line)::DownCast(pcurve);
    const bool hasSimpleIsolines =
        surface->IsKind(STANDARD_TYPE(Geom_ElementarySurface)) || surface->IsKind(STANDARD_TYPE(Geom_SweptSurface));
    return line && hasSimpleIsolines ? LiftIsoline(line->Lin2d(), *surface) : nullptr;
}

Handle(Geom_Curve) CurveOf(const TopoDS_Edge& edge)
{
    TopLoc_Location location;
    double first = 0;
    double last = 0;
    return BRep_Tool::Curve(edge, location, first, last);
}

bool IsSpline(const Handle(Geom_Curve)& curve)
{
    return curve->IsKind(STANDARD_TYPE(Geom_BSplineCurve));
}

} // namespace

Handle(Geom_Surface) CopySurface(const Handle(Geom_Surface)& surface)
{
    return Handle(Geom_Surface)::DownCast(surface->Copy());
}

bool HasCurve(const TopoDS_Edge& edge)
{
    return !CurveOf(edge).IsNull();
}

void AddPCurve(const TopoDS_Edge& edge, const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface)
{
    const Handle(Geom2d_Curve) basis = Untrimmed<Geom2d_TrimmedCurve>(pcurve);
    const double first = pcurve->FirstParameter();
    const double last = pcurve->LastParameter();

    const BRep_Builder builder;
    builder.UpdateEdge(edge, basis, surface, {}, 0.0);
    builder.Range(edge, surface, {}, first, last);
    builder.SameRange(edge, false);
    builder.SameParameter(edge, false);

    const Handle(Geom_Curve) present = CurveOf(edge);
    if (present && !IsSpline(present))
        return;
    const Handle(Geom_Curve) image = LiftExactly(basis, surface);
    if (image && (!present || !IsSpline(image))) {
        builder.UpdateEdge(edge, image, 0.0);
        builder.Range(edge, first, last, true);
    }
}

Handle(Geom_Curve) MakeCurve(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface, double tolerance)
{
    if (surface->IsKind(STANDARD_TYPE(Geom_Plane)))
        return LiftExactly(pcurve, surface);

    const double first = pcurve->FirstParameter();
    const double last = pcurve->LastParameter();
    if (Precision::IsInfinite(first) || Precision::IsInfinite(last))
        return nullptr;

    Adaptor3d_CurveOnSurface image(new Geom2dAdaptor_Curve(pcurve), new GeomAdaptor_Surface(surface));
    Handle(Geom_Curve) curve;
    double largestDeviation = 0;
    double meanDeviation = 0;
    GeomLib::BuildCurve3d(tolerance, image, first, last, curve, largestDeviation, meanDeviation);
    return curve;
}

} // namespace tovan::Algo_Face

#include "topology/Algo_WireOutline.hxx"

#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>

#include <algorithm>

namespace tovan::Algo_Shape {
namespace {

constexpr int SamplesOfACurve = 16;
//! Of the squared diagonal of the outline's box, the least area that shows which way a polygon turns.
constexpr double LeastShare = 1e-6;

//! The range of the edge's pcurve on the face in the sense in which the edge runs.
struct Run
{
    Handle(Geom2d_Curve) myPCurve;
    double myStart = 0;
    double myEnd = 0;
};

std::optional<Run> RunOf(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    Run run;
    run.myPCurve = BRep_Tool::CurveOnSurface(edge, face, run.myStart, run.myEnd);
    if (!run.myPCurve)
        return std::nullopt;
    if (edge.Orientation() == TopAbs_REVERSED)
        std::swap(run.myStart, run.myEnd);
    return run;
}

//! Twice the least area that shows which way the outline turns: a polygon of little area for its size might turn
//! either way.
double LeastTwiceArea(const WireOutline& outline)
{
    return 2 * LeastShare * outline.myBox.SquareExtent();
}

bool IsClockwise(const WireOutline& outline)
{
    return -outline.myTwiceArea > LeastTwiceArea(outline);
}

//! How far each edge of the chain must reach beyond the box of its pcurve: as far as the analyzer counts as touching
//! at the edge's tolerance, and across the gap from its end to the next edge's start, which the polygon spans.
std::vector<double> Margins(const std::vector<TopoDS_Edge>& chain, const TopoDS_Face& face)
{
    const GeomAdaptor_Surface surface(BRep_Tool::Surface(face));
    std::vector<double> margins;
    for (std::size_t index = 0; index < chain.size(); ++index) {
        const Run run = *RunOf(chain[index], face);
        const Run next = *RunOf(chain[(index + 1) % chain.size()], face);
        const double tolerance = BRep_Tool::Tolerance(chain[index]);
        const double touching = 2 * std::max(surface.UResolution(tolerance), surface.VResolution(tolerance));
        margins.push_back(touching + run.myPCurve->Value(run.myEnd).Distance(next.myPCurve->Value(next.myStart)));
    }
    return margins;
}

//! The box of the run's pcurve from \a from to \a to, grown by \a margin.
Bnd_Box2d BoxOf(const Run& run, double from, double to, double margin)
{
    Bnd_Box2d box;
    BndLib_Add2dCurve::Add(run.myPCurve, std::min(from, to), std::max(from, to), 0.0, box);
    box.Enlarge(margin);
    return box;
}

//! The box within which the chain and its polygon lie.
Bnd_Box2d ChainBox(const std::vector<TopoDS_Edge>& chain, const TopoDS_Face& face)
{
    const std::vector<double> margins = Margins(chain, face);
    Bnd_Box2d whole;
    for (std::size_t index = 0; index < chain.size(); ++index) {
        const Run run = *RunOf(chain[index], face);
        whole.Add(BoxOf(run, run.myStart, run.myEnd, margins[index]));
    }
    return whole;
}

//! Whether \a box meets the edge or the polygon's sides along it: by the edge's whole box, and where that meets it,
//! by the boxes of equal pieces of the edge, whose ends the sides join.
bool MeetsEdge(const Bnd_Box2d& box, const Run& run, double margin)
{
    if (box.IsOut(BoxOf(run, run.myStart, run.myEnd, margin)))
        return false;
    for (int piece = 0; piece < SamplesOfACurve; ++piece) {
        const double from = run.myStart + (run.myEnd - run.myStart) * piece / SamplesOfACurve;
        const double to = run.myStart + (run.myEnd - run.myStart) * (piece + 1) / SamplesOfACurve;
        if (!box.IsOut(BoxOf(run, from, to, margin)))
            return true;
    }
    return false;
}

//! Whether the point lies inside the closed polygon, by the number of its sides that a ray to the right crosses.
bool IsInside(const gp_XY& point, const std::vector<gp_XY>& polygon)
{
    bool isInside = false;
    for (std::size_t index = 0, previous = polygon.size() - 1; index < polygon.size(); previous = index++) {
        const gp_XY& a = polygon[index];
        const gp_XY& b = polygon[previous];
        if ((a.Y() > point.Y()) != (b.Y() > point.Y()) &&
            point.X() < a.X() + (point.Y() - a.Y()) * (b.X() - a.X()) / (b.Y() - a.Y()))
            isInside = !isInside;
    }
    return isInside;
}

//! Whether the pcurve is a line or a circle, whose pieces have boxes cheaply and exactly.
bool IsLineOrCircle(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    Handle(Geom2d_Curve) pcurve = RunOf(edge, face)->myPCurve;
    if (const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(pcurve))
        pcurve = trimmed->BasisCurve();
    return pcurve->IsKind(STANDARD_TYPE(Geom2d_Line)) || pcurve->IsKind(STANDARD_TYPE(Geom2d_Circle));
}

bool MeetsAny(const Bnd_Box2d& box, const std::vector<Bnd_Box2d>& boxes)
{
    return std::ranges::any_of(boxes, [&](const Bnd_Box2d& other) { return !box.IsOut(other); });
}

} // namespace

std::optional<WireOutline> OutlineOf(const std::vector<TopoDS_Edge>& chain, const TopoDS_Face& face)
{
    WireOutline outline;
    outline.myChain = chain;
    for (const TopoDS_Edge& edge : chain) {
        const std::optional<Run> run = RunOf(edge, face);
        if (!run)
            return std::nullopt;
        const int pieces = run->myPCurve->IsKind(STANDARD_TYPE(Geom2d_Line)) ? 1 : SamplesOfACurve;
        for (int index = 0; index < pieces; ++index)
            outline.myPoints.push_back(
                run->myPCurve->Value(run->myStart + (run->myEnd - run->myStart) * index / pieces).XY());
    }
    for (std::size_t index = 0; index < outline.myPoints.size(); ++index) {
        outline.myTwiceArea += outline.myPoints[index].Crossed(outline.myPoints[(index + 1) % outline.myPoints.size()]);
        outline.myBox.Add(gp_Pnt2d(outline.myPoints[index]));
    }
    // A wire keeps its direction in (u, v) when its face is reversed; the one seen in the face is reversed with it.
    if (face.Orientation() == TopAbs_REVERSED)
        outline.myTwiceArea = -outline.myTwiceArea;
    return outline;
}

bool IsCounterclockwise(const WireOutline& outline)
{
    return outline.myTwiceArea > LeastTwiceArea(outline);
}

bool HasHolesInPlace(const std::vector<WireOutline>& outlines, const TopoDS_Face& face)
{
    const auto outer = std::ranges::find_if(outlines, IsCounterclockwise);
    if (outer == outlines.end() ||
        !std::ranges::all_of(outer->myChain, [&](const TopoDS_Edge& edge) { return IsLineOrCircle(edge, face); }))
        return false;
    std::vector<Bnd_Box2d> holeBoxes;
    for (const WireOutline& hole : outlines) {
        if (&hole == &*outer)
            continue;
        if (!IsClockwise(hole) || !IsInside(hole.myPoints.front(), outer->myPoints))
            return false;
        const Bnd_Box2d box = ChainBox(hole.myChain, face);
        if (MeetsAny(box, holeBoxes))
            return false;
        holeBoxes.push_back(box);
    }
    const std::vector<double> margins = Margins(outer->myChain, face);
    for (std::size_t index = 0; index < outer->myChain.size(); ++index) {
        const Run run = *RunOf(outer->myChain[index], face);
        if (std::ranges::any_of(holeBoxes, [&](const Bnd_Box2d& box) { return MeetsEdge(box, run, margins[index]); }))
            return false;
    }
    return true;
}

} // namespace tovan::Algo_Shape

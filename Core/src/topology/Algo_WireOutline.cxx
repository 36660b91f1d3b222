#include "topology/Algo_WireOutline.hxx"

#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <algorithm>
#include <cmath>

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
//! at the edge's tolerance, and across the gap from its end to the next edge's start.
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

//! The box within which the chain lies, with the gaps between its edges.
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

//! The line or circle that a pcurve runs on; null for other curves.
Handle(Geom2d_Curve) LineOrCircle(const Handle(Geom2d_Curve)& pcurve)
{
    Handle(Geom2d_Curve) basis = pcurve;
    if (const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(basis))
        basis = trimmed->BasisCurve();
    if (basis->IsKind(STANDARD_TYPE(Geom2d_Line)) || basis->IsKind(STANDARD_TYPE(Geom2d_Circle)))
        return basis;
    return nullptr;
}

double DistanceToSegment(const gp_XY& point, const gp_XY& start, const gp_XY& end)
{
    const gp_XY along = end - start;
    const double length = along.SquareModulus();
    const double share = length > 0 ? std::clamp((point - start).Dot(along) / length, 0.0, 1.0) : 0.0;
    return (point - (start + share * along)).Modulus();
}

bool SegmentsCross(const gp_XY& a, const gp_XY& b, const gp_XY& c, const gp_XY& d)
{
    const auto side = [](const gp_XY& from, const gp_XY& to, const gp_XY& point) {
        return (to - from).Crossed(point - from);
    };
    return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

//! Whether two edges that run on lines or circles keep farther apart than \a gap. A circle counts whole, which an
//! arc of it keeps within.
bool KeepApart(const Run& first, const Run& second, double gap)
{
    const Handle(Geom2d_Curve) a = LineOrCircle(first.myPCurve);
    const Handle(Geom2d_Curve) b = LineOrCircle(second.myPCurve);
    if (!a || !b)
        return false;
    const auto ends = [](const Run& run) {
        return std::pair{run.myPCurve->Value(run.myStart).XY(), run.myPCurve->Value(run.myEnd).XY()};
    };
    const auto aCircle = Handle(Geom2d_Circle)::DownCast(a);
    const auto bCircle = Handle(Geom2d_Circle)::DownCast(b);
    if (!aCircle && !bCircle) {
        const auto [p, q] = ends(first);
        const auto [r, t] = ends(second);
        return !SegmentsCross(p, q, r, t) && std::min({DistanceToSegment(p, r, t), DistanceToSegment(q, r, t),
                                                       DistanceToSegment(r, p, q), DistanceToSegment(t, p, q)}) > gap;
    }
    if (aCircle && bCircle) {
        const double d = aCircle->Location().Distance(bCircle->Location());
        const double r1 = aCircle->Radius();
        const double r2 = bCircle->Radius();
        return d > r1 + r2 + gap || d + std::min(r1, r2) < std::max(r1, r2) - gap;
    }
    const auto& circle = aCircle ? aCircle : bCircle;
    const auto [p, q] = ends(aCircle ? second : first);
    const gp_XY centre = circle->Location().XY();
    const double nearest = DistanceToSegment(centre, p, q);
    const double farthest = std::max((p - centre).Modulus(), (q - centre).Modulus());
    return nearest > circle->Radius() + gap || farthest < circle->Radius() - gap;
}

//! Whether \a box may meet the edge: by the edge's whole box, and where that meets it, by the boxes of equal pieces
//! of the edge.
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

//! The parameters at which a line or a circle reaches the height \a y; nothing where it runs along that height or
//! touches it, for then a ray at that height tells nothing.
std::optional<std::vector<double>> ParametersAtHeight(const Handle(Geom2d_Curve)& basis, double y, double margin)
{
    if (const auto line = Handle(Geom2d_Line)::DownCast(basis)) {
        const gp_Lin2d lin = line->Lin2d();
        const double slope = lin.Direction().Y();
        if (std::abs(slope) < 1e-6) {
            if (std::abs(lin.Location().Y() - y) <= margin)
                return std::nullopt;
            return std::vector<double>{};
        }
        return std::vector<double>{(y - lin.Location().Y()) / slope};
    }
    const gp_Circ2d circle = Handle(Geom2d_Circle)::DownCast(basis)->Circ2d();
    // The height of the circle's point at t is that of its centre and r cos(t - phase).
    const double phase = std::atan2(circle.YAxis().Direction().Y(), circle.XAxis().Direction().Y());
    const double height = (y - circle.Location().Y()) / circle.Radius();
    if (std::abs(height) > 1 + margin / circle.Radius())
        return std::vector<double>{};
    if (1 - std::abs(height) <= margin / circle.Radius())
        return std::nullopt;
    const double turn = std::acos(height);
    return std::vector<double>{phase + turn, phase - turn};
}

//! Whether the point lies inside the chain of lines and circles, by the crossings of a ray from it to the right;
//! nothing where the ray passes within \a margin of an end, runs along a pcurve or touches one.
std::optional<bool> IsInside(const gp_XY& point, const std::vector<TopoDS_Edge>& chain, const TopoDS_Face& face,
                             double margin)
{
    bool isInside = false;
    for (const TopoDS_Edge& edge : chain) {
        const Run run = *RunOf(edge, face);
        if (std::abs(run.myPCurve->Value(run.myStart).Y() - point.Y()) <= margin ||
            std::abs(run.myPCurve->Value(run.myEnd).Y() - point.Y()) <= margin)
            return std::nullopt;
        const Handle(Geom2d_Curve) basis = LineOrCircle(run.myPCurve);
        const std::optional<std::vector<double>> parameters =
            basis ? ParametersAtHeight(basis, point.Y(), margin) : std::nullopt;
        if (!parameters)
            return std::nullopt;
        const double low = std::min(run.myStart, run.myEnd);
        const double high = std::max(run.myStart, run.myEnd);
        for (double parameter : *parameters) {
            if (basis->IsPeriodic()) {
                const double period = basis->Period();
                parameter = low + std::fmod(std::fmod(parameter - low, period) + period, period);
            }
            if (parameter < low || parameter > high)
                continue;
            const double x = basis->Value(parameter).X();
            if (std::abs(x - point.X()) <= margin)
                return std::nullopt;
            if (x > point.X())
                isInside = !isInside;
        }
    }
    return isInside;
}

bool IsLineOrCircle(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    return !LineOrCircle(RunOf(edge, face)->myPCurve).IsNull();
}

//! Whether the hole keeps apart from each edge of the outer wire: by the boxes of the edge's pieces, and where one
//! meets the hole's box, by the exact distance between each edge of the hole and that edge.
bool KeepsApart(const std::vector<TopoDS_Edge>& hole, const Bnd_Box2d& holeBox, const std::vector<TopoDS_Edge>& outer,
                const std::vector<double>& outerMargins, const TopoDS_Face& face)
{
    const std::vector<double> holeMargins = Margins(hole, face);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const Run outerRun = *RunOf(outer[i], face);
        if (!MeetsEdge(holeBox, outerRun, outerMargins[i]))
            continue;
        for (std::size_t j = 0; j < hole.size(); ++j) {
            if (!KeepApart(*RunOf(hole[j], face), outerRun, holeMargins[j] + outerMargins[i]))
                return false;
        }
    }
    return true;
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
    const std::vector<double> outerMargins = Margins(outer->myChain, face);
    const double margin = *std::ranges::max_element(outerMargins);
    std::vector<Bnd_Box2d> holeBoxes;
    for (const WireOutline& hole : outlines) {
        if (&hole == &*outer)
            continue;
        if (!IsClockwise(hole) || IsInside(hole.myPoints.front(), outer->myChain, face, margin) != true)
            return false;
        const Bnd_Box2d box = ChainBox(hole.myChain, face);
        if (MeetsAny(box, holeBoxes) || !KeepsApart(hole.myChain, box, outer->myChain, outerMargins, face))
            return false;
        holeBoxes.push_back(box);
    }
    return true;
}

} // namespace tovan::Algo_Shape

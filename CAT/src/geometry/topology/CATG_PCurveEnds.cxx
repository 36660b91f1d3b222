#include "geometry/topology/CATG_PCurveEnds.hxx"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <functional>

namespace tovan::internal {
namespace {

// The nearest point to a vertex on the image of a pcurve.

constexpr int NewtonSteps = 30;
constexpr int NewtonStarts = 17;

using Image = std::function<gp_Pnt(double)>;

//! Gauss-Newton on the squared distance; nothing if it does not settle.
std::optional<double> NearestFrom(const Image& image, const gp_Pnt& target, double start, double first, double last)
{
    const double step = 1e-6 * std::max(1.0, last - first);
    double parameter = start;
    for (int iteration = 0; iteration < NewtonSteps; ++iteration) {
        const gp_Vec derivative(image(parameter - step), image(parameter + step));
        const double speed = derivative.SquareMagnitude() / (4 * step * step);
        if (speed < Precision::SquareConfusion())
            return std::nullopt;
        const double move = gp_Vec(target, image(parameter)).Dot(derivative / (2 * step)) / speed;
        parameter = std::clamp(parameter - move, first, last);
        if (std::abs(move) < Precision::PConfusion())
            return parameter;
    }
    return std::nullopt;
}

//! From the estimate first; if that does not settle or comes out no nearer, from starts spread over the range.
double Nearest(const Image& image, const gp_Pnt& target, double estimate, double first, double last)
{
    double best = estimate;
    double bestDistance = image(estimate).Distance(target);
    const auto tryFrom = [&](double start) {
        const std::optional<double> found = NearestFrom(image, target, start, first, last);
        if (!found)
            return false;
        const double distance = image(*found).Distance(target);
        if (distance < bestDistance) {
            best = *found;
            bestDistance = distance;
        }
        return true;
    };
    if (tryFrom(estimate) && best != estimate)
        return best;
    for (int start = 0; start < NewtonStarts; ++start)
        tryFrom(first + (last - first) * start / (NewtonStarts - 1));
    return best;
}

struct Window
{
    double myFirst = 0;
    double myLast = 0;
};

//! Where the ends of an edge are searched on \a curve, made of \a entity. A bounded curve is searched over its
//! domain. A closed curve goes on beyond it, and so does a line, of which documents store a stretch that may be far
//! shorter than its edge, and which a segment made of the line spans alone: those are searched as far as the ends
//! found, and a line as much again on either side.
Window SearchWindow(const CATSchema_PCurve& entity, const ModelData_Curve2d& curve, const CATG_PCurveRange& range)
{
    const bool isLine = entity.Is<CATSchema_PLine>();
    if (!isLine && !curve.Geometry()->IsPeriodic())
        return {curve.UMin(), curve.UMax()};
    const auto [start, end] = std::minmax(entity.myStartParameter, entity.myEndParameter);
    Window window = isLine ? Window{start, end} : Window{curve.UMin(), curve.UMax()};
    for (const double found : range.myEnds) {
        if (found != CATSchema_NoValue) {
            window.myFirst = std::min(window.myFirst, found);
            window.myLast = std::max(window.myLast, found);
        }
    }
    if (!isLine)
        return window;
    const double length = window.myLast - window.myFirst;
    return {window.myFirst - length, window.myLast + length};
}

} // namespace

void CATG_MendInterpolatedEnds(CATG_PCurveRange& range, const TopoDS_Edge& edge, const CATSchema_PCurve& entity,
                               const ModelData_Curve2d& curve, const BaseGGeom_MDSurface& surface, double tolerance)
{
    const auto [first, last] = SearchWindow(entity, curve, range);
    if (!(first < last))
        return;
    const Image image = [&](double parameter) { return surface.Value(curve.Value(parameter)); };
    std::array<TopoDS_Vertex, 2> vertices;
    TopExp::Vertices(edge, vertices[0], vertices[1]);
    for (int end = 0; end < 2; ++end) {
        if (range.myRanks[end] != CATG_RankInterpolated || vertices[end].IsNull())
            continue;
        const gp_Pnt target = BRep_Tool::Pnt(vertices[end]);
        const double estimate = std::clamp(range.myEnds[end], first, last);
        if (image(estimate).Distance(target) > tolerance)
            range.myEnds[end] = Nearest(image, target, estimate, first, last);
    }
}

} // namespace tovan::internal

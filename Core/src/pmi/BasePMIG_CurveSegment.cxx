/*
 * Models the lines and arcs of an annotation as segments with a parameter running from 0 at the
 * start to 1 at the end. IntersectBox gives the parameters at which a segment meets the edges of a
 * box, and these can be passed to BariValue for the points or to Retrimmed for the pieces between
 * them. An arc is held by centre, radius and two angles and runs counter-clockwise, whereas a line
 * is held by its end points. A separate helper intersects two unbounded lines.
 */
#include <tovan/pmi/BasePMIG_Generators.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovan {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

//! The angle brought into [from, from + 2 pi).
double AngleFrom(double from, double angle)
{
    // fmod keeps the sign of its first argument, so a negative remainder needs one more turn. From
    // 3, the angle -3 leaves -6, which becomes about 0.283 and gives 3.283.
    double turned = std::fmod(angle - from, TwoPi);
    if (turned < 0.0)
        turned += TwoPi;
    return from + turned;
}

//! The two points where a line crosses a circle; none when it passes by.
std::vector<gp_XY> LineCircle(const gp_XY& point, const gp_XY& direction, const gp_XY& centre, double radius)
{
    // Solves |d + t * direction| = radius as a quadratic in t. From (-2, 0) along (1, 0) to the
    // unit circle at the origin, a = 1, b = -4 and c = 3, so t is 1 and 3. A tangent line gives
    // the same point twice.
    const gp_XY d = point - centre;
    const double a = direction.SquareModulus();
    const double b = 2.0 * d.Dot(direction);
    const double c = d.SquareModulus() - radius * radius;
    const double discriminant = b * b - 4.0 * a * c;
    // A direction of zero length is turned away here, before the division by a.
    if (a <= 0.0 || discriminant < 0.0)
        return {};
    const double root = std::sqrt(discriminant);
    return {point + direction * ((-b - root) / (2.0 * a)), point + direction * ((-b + root) / (2.0 * a))};
}

} // namespace

BasePMIG_CurveSegment BasePMIG_CurveSegment::MakeLineSegment(const ModelData_Point2d& from, const ModelData_Point2d& to)
{
    BasePMIG_CurveSegment segment;
    segment.myStart = from;
    segment.myEnd = to;
    return segment;
}

BasePMIG_CurveSegment BasePMIG_CurveSegment::MakeArcSegment(const ModelData_Point2d& from, const ModelData_Point2d& to,
                                                            const ModelData_Point2d& centre)
{
    BasePMIG_CurveSegment segment;
    segment.myIsArc = true;
    segment.myCentre = centre;
    // The radius comes from the first point alone; the second gives only a direction. Points in
    // the same direction make an arc of no sweep, not a full circle.
    segment.myRadius = (from - centre).Modulus();
    segment.myStartAngle = std::atan2(from.Y() - centre.Y(), from.X() - centre.X());
    // The end is never below the start. With the centre at the origin, an arc from (1, 0) to (0,
    // -1) gets the angles 0 and 3 pi / 2 instead of -pi / 2.
    segment.myEndAngle = AngleFrom(segment.myStartAngle, std::atan2(to.Y() - centre.Y(), to.X() - centre.X()));
    return segment;
}

ModelData_Point2d BasePMIG_CurveSegment::BariValue(double t) const
{
    if (!myIsArc)
        return myStart + (myEnd - myStart) * t;
    const double angle = myStartAngle + (myEndAngle - myStartAngle) * t;
    return myCentre + gp_XY(std::cos(angle), std::sin(angle)) * myRadius;
}

// Both parameters refer to this segment, not to the copy being changed. An arc from 0 to pi
// trimmed to 0.25 and 0.5 runs from pi / 4 to pi / 2 with the same centre and radius.
BasePMIG_CurveSegment BasePMIG_CurveSegment::Retrimmed(double t0, double t1) const
{
    BasePMIG_CurveSegment segment = *this;
    if (!myIsArc) {
        segment.myStart = BariValue(t0);
        segment.myEnd = BariValue(t1);
    } else {
        segment.myStartAngle = myStartAngle + (myEndAngle - myStartAngle) * t0;
        segment.myEndAngle = myStartAngle + (myEndAngle - myStartAngle) * t1;
    }
    return segment;
}

// The parameters come back in ascending order, and a crossing at a corner can appear twice because
// two edges report it. The line from (0, 0) to (4, 0) meets a box with x from 1 to 3 and y from -1
// to 1 at 0.25 and 0.75.
std::vector<double> BasePMIG_CurveSegment::IntersectBox(const ModelData_Box2d& box) const
{
    std::vector<double> parameters;
    if (box.IsInfinite())
        return parameters;
    const std::array<std::pair<gp_XY, gp_XY>, 4> edges{{
        {{box.Left(), box.Bottom()}, {box.Right(), box.Bottom()}},
        {{box.Right(), box.Bottom()}, {box.Right(), box.Top()}},
        {{box.Right(), box.Top()}, {box.Left(), box.Top()}},
        {{box.Left(), box.Top()}, {box.Left(), box.Bottom()}},
    }};
    constexpr double Tolerance = 1e-9;
    for (const auto& [a, b] : edges) {
        const gp_XY edge = b - a;
        if (!myIsArc) {
            const gp_XY d = myEnd - myStart;
            const double denominator = d.Crossed(edge);
            // Parallel to the edge, or one of the two has no length: there is no single crossing,
            // and the division below would fail.
            if (std::abs(denominator) < Tolerance)
                continue;
            // t is the position along the segment and u the position along the edge; both must lie
            // within 0 and 1, give or take the tolerance.
            const double t = (a - myStart).Crossed(edge) / denominator;
            const double u = (a - myStart).Crossed(d) / denominator;
            if (t >= -Tolerance && t <= 1.0 + Tolerance && u >= -Tolerance && u <= 1.0 + Tolerance)
                parameters.push_back(std::clamp(t, 0.0, 1.0));
            continue;
        }
        for (const gp_XY& point : LineCircle(a, edge, myCentre, myRadius)) {
            const double u = (point - a).Dot(edge) / edge.SquareModulus();
            // Measured from the start angle, a point on the arc needs comparing with the end angle
            // only. The last condition below also keeps an arc without sweep from dividing by
            // zero.
            const double angle =
                AngleFrom(myStartAngle, std::atan2(point.Y() - myCentre.Y(), point.X() - myCentre.X()));
            if (u >= -Tolerance && u <= 1.0 + Tolerance && angle <= myEndAngle + Tolerance && myEndAngle > myStartAngle)
                parameters.push_back((angle - myStartAngle) / (myEndAngle - myStartAngle));
        }
    }
    // The edges are walked around the box, not along the segment, so the crossings arrive out of
    // order.
    std::ranges::sort(parameters);
    return parameters;
}

void BasePMIG_CurveSegment::AddToContainer(BasePMIG_GraphicsContainer& container) const
{
    if (myIsArc)
        container.AddCircle(myCentre, myRadius, myStartAngle, myEndAngle);
    else
        container.AddLine2d(myStart, myEnd);
}

bool AlgoGeom_LineIntersector::SimplifiedIntersect2d(const ModelData_Point2d& p1, const ModelData_Point2d& p2,
                                                     const ModelData_Point2d& q1, const ModelData_Point2d& q2,
                                                     double tolerance, ModelData_Point2d& intersection)
{
    const gp_XY d = p2 - p1;
    const gp_XY e = q2 - q1;
    const double denominator = d.Crossed(e);
    // The cross product is the product of the lengths and the sine of the angle, so the first test
    // limits that sine whatever the lengths. On failure the output point is left as it was.
    if (std::abs(denominator) <= tolerance * d.Modulus() * e.Modulus() || d.Modulus() <= tolerance)
        return false;
    // The lines are not cut at their end points: (0, 0)-(2, 0) and (3, 1)-(3, 2) meet at (3, 0),
    // outside both.
    intersection = p1 + d * ((q1 - p1).Crossed(e) / denominator);
    return true;
}

} // namespace tovan

/*
 * Draws the symbol at the end of a line and answers how far the line must be cut back so that it
 * doesn't run into an open shape. CATPMIG_DrawSymbol picks a helper by the symbol code, after
 * looking up the size for that code in the style's tables and multiplying it by the style's scale.
 * The helpers add their primitives to the container they are given and keep no state. Filled
 * shapes answer 0, because a line that runs on beneath them doesn't show as a separate stroke
 * inside.
 */
#include "pmi/graphics/CATPMIG_Symbols.hxx"

#include <cmath>
#include <numbers>

namespace tovan::internal {
namespace {

//! The drawing symbol codes.
enum Symbol
{
    // The values are matched against codes from outside and also serve as keys of the size tables,
    // so they can't be renumbered.
    Cross = 1,
    Plus = 2,
    OpenArrow = 3,
    ClosedArrow = 4,
    ClosedArrowWithBase = 5,
    FilledArrow = 6,
    Circle = 7,
    CircleWithGap = 8,
    FilledCircle = 9,
    CrossCircle = 10,
    OpenSquare = 11,
    FilledSquare = 12,
    OpenTriangle = 13,
    FilledTriangle = 14,
    DoubleOpenArrow = 15,
    Wave = 16,
    DoubleFilledArrow = 17
};

// Compared with a sine and a cosine, so it has no unit of length.
constexpr double AxisTolerance = 1e-7;

// A code without an entry gives size 0, so the symbol shrinks to its point instead of failing.
double SizeIn(const std::unordered_map<int, double>& sizes, int code)
{
    const auto found = sizes.find(code);
    return found == sizes.end() ? 0.0 : found->second;
}

double DrawArrow(BasePMIG_GraphicsContainer& container, int code, const ModelData_Point2d& tip, const gp_XY& direction,
                 const CATPMIG_DrawStyle& style)
{
    const auto found = style.myData->myArrowSymbols.find(code);
    const CATPMIG_PMITableData::Arrow arrow =
        found == style.myData->myArrowSymbols.end() ? CATPMIG_PMITableData::Arrow{} : found->second;
    const double length = arrow.mySize * style.myScale;
    // myAngle is the full opening of the arrow in degrees; dividing by 360 instead of 180 halves
    // it on the way to radians. An opening of 30 gives 0.2618, which is 15 degrees to each side.
    const double half = arrow.myAngle * std::numbers::pi / 360.0;
    // Points from the tip back along the line, with unit length, so that length alone sets how
    // long the barbs are.
    const gp_XY back = CATPMIG_Unit(-direction);
    const auto draw = [&](const ModelData_Point2d& t, bool filled) {
        const gp_XY p1 = t + CATPMIG_Rotated(back, half) * length;
        const gp_XY p2 = t + CATPMIG_Rotated(back, -half) * length;
        if (filled) {
            container.AddFilledTriangle(p1, t, p2);
        } else {
            container.AddLine2d(t, p1);
            container.AddLine2d(t, p2);
        }
        // The middle of the arrow's base, where a double arrow puts its second tip.
        return (p1 + p2) * 0.5;
    };
    switch (code) {
    case ClosedArrow:
    case ClosedArrowWithBase: {
        const gp_XY p1 = tip + CATPMIG_Rotated(back, half) * length;
        const gp_XY p2 = tip + CATPMIG_Rotated(back, -half) * length;
        container.AddLine2d(tip, p1);
        container.AddLine2d(tip, p2);
        container.AddLine2d(p1, p2);
        // With the base drawn, the line ends at the base: length 3 and an opening of 30 degrees
        // give 3 * cos(15°), about 2.9. Without it the line runs on to the tip.
        return code == ClosedArrowWithBase ? (tip - (p1 + p2) * 0.5).Modulus() : 0.0;
    }
    case DoubleOpenArrow:
    case DoubleFilledArrow:
        // The inner call runs first and draws the arrow at the tip; its answer is the tip of the
        // second arrow, one arrow depth further back.
        draw(draw(tip, code == DoubleFilledArrow), code == DoubleFilledArrow);
        return 0.0;
    default:
        draw(tip, code == FilledArrow);
        return 0.0;
    }
}

// The size is a diameter. A plain circle answers 0, so the line goes on to the centre, while the
// circle with a gap and the crossed circle stop it at their rim.
double DrawCircle(BasePMIG_GraphicsContainer& container, int code, const ModelData_Point2d& centre, double size)
{
    const double radius = size * 0.5;
    if (code == FilledCircle) {
        container.AddFilledCircle(centre, radius);
        return 0.0;
    }
    container.AddCircle(centre, radius, 0.0, 2.0 * std::numbers::pi);
    if (code == CrossCircle)
        container.AddCross(centre, radius / std::numbers::sqrt2);
    return code == Circle ? 0.0 : radius;
}

double DrawSquare(BasePMIG_GraphicsContainer& container, int code, const ModelData_Point2d& centre,
                  const gp_XY& direction, double side)
{
    // The box stays parallel to the axes of the plane whatever the direction is, which is why the
    // cut-back below depends on the angle of the line.
    const ModelData_Box2d box(centre - gp_XY(side, side) * 0.5, centre + gp_XY(side, side) * 0.5);
    if (code == FilledSquare) {
        container.AddFilledBox(box);
        return 0.0;
    }
    container.AddBox(box);
    const double angle = std::atan2(direction.Y(), direction.X());
    const double s = std::abs(std::sin(angle));
    const double c = std::abs(std::cos(angle));
    // Distance from the centre to the edge that the line crosses. For side 2 a line at 30 degrees
    // meets it at min(1.155, 2) * 1 = 1.155, one at 45 degrees at the corner, 1.414. Directions
    // along an axis are split off because one of the divisors would be close to 0.
    return s < AxisTolerance || c < AxisTolerance ? side / 2.0 : std::min(1.0 / c, 1.0 / s) * side / 2.0;
}

// The base of the equilateral triangle is centred on the point, square to the line, and its apex
// faces back along the line. An open triangle therefore stops the line at the apex, one height
// short: 1.732 for side 2. The direction has to be of unit length, as it isn't normalised here.
double DrawTriangle(BasePMIG_GraphicsContainer& container, int code, const ModelData_Point2d& point,
                    const gp_XY& direction, double side)
{
    const gp_XY across = CATPMIG_Rotated(direction, std::numbers::pi / 2.0);
    const double height = std::cos(std::numbers::pi / 6.0) * side;
    const gp_XY p1 = point - across * (side / 2.0);
    const gp_XY p2 = point + across * (side / 2.0);
    const gp_XY p3 = point - direction * height;
    if (code == FilledTriangle) {
        container.AddFilledTriangle(p1, p2, p3);
        return 0.0;
    }
    container.AddTriangle(p1, p2, p3);
    return height;
}

} // namespace

double CATPMIG_DrawSymbol(BasePMIG_GraphicsContainer& container, int code, const ModelData_Point2d& point,
                          const gp_XY& direction, const CATPMIG_DrawStyle& style)
{
    // The style has to carry its table data: the pointer is followed without a check, even for
    // codes that draw nothing.
    const CATPMIG_PMITableData& data = *style.myData;
    switch (code) {
    case Cross:
        container.AddCross(point, SizeIn(data.myCrossSymbols, code) * style.myScale);
        return 0.0;
    case Plus: {
        // The table gives the full length of a stroke, so half of it goes to each side of the
        // point.
        const double half = SizeIn(data.myCrossSymbols, code) * style.myScale / 2.0;
        container.AddLine2d(point + gp_XY(0.0, half), point - gp_XY(0.0, half));
        container.AddLine2d(point + gp_XY(half, 0.0), point - gp_XY(half, 0.0));
        return 0.0;
    }
    case OpenArrow:
    case ClosedArrow:
    case ClosedArrowWithBase:
    case FilledArrow:
    case DoubleOpenArrow:
    case DoubleFilledArrow:
        return DrawArrow(container, code, point, direction, style);
    case Circle:
    case CircleWithGap:
    case FilledCircle:
    case CrossCircle:
        return DrawCircle(container, code, point, SizeIn(data.myCircleSymbols, code) * style.myScale);
    case OpenSquare:
    case FilledSquare:
        return DrawSquare(container, code, point, direction, SizeIn(data.mySquareSymbols, code) * style.myScale);
    case OpenTriangle:
    case FilledTriangle:
        return DrawTriangle(container, code, point, direction, SizeIn(data.myTriangleSymbols, code) * style.myScale);
    case Wave:
        // The wave has one size for the whole table, not one per code.
        container.AddWave(point, direction, 0.5 * data.myWaveSize * style.myScale);
        return 0.0;
    default:
        return 0.0;
    }
}

} // namespace tovan::internal

/*
 * Collects flat drawings as polylines, texts and symbols, and turns them into 3D elements at the
 * end. Circles, boxes, crosses and waves are all reduced to polylines when added, so measuring,
 * copying and conversion deal with just three kinds of content. Boxes describe the extent of what
 * was drawn, and an anchor position on such a box is how one container is placed within another.
 * Coordinates remain two-dimensional until MakeGraphicalElement scales them and maps them through
 * myPlane. Text extents are estimated from the number of characters, not from a font.
 */
#include <tovan/pmi/BasePMIG_GraphicsContainer.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovan {
namespace {

//! The advance of a character, as a share of the text's height. The documents name monospace fonts, and a text's
//! height is that of its capitals: such a font advances 0.6 of its em for each character, and its capitals stand 0.73
//! of it. The previews stored with the documents draw their texts this long.
constexpr double CharacterAdvance = 0.6 / 0.73;
//! Enough segments that a circle of a few millimetres looks round.
constexpr int SegmentsPerCircle = 48;

// Counts code points, so a plus-minus sign followed by 5 is two characters although it takes three
// bytes.
std::size_t CharacterCount(const std::string& text)
{
    // UTF-8 continuation bytes start no character.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// Turns counter-clockwise for a positive angle.
gp_XY Rotated(const gp_XY& vector, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * vector.X() - s * vector.Y(), s * vector.X() + c * vector.Y()};
}

} // namespace

// The corners may come in any order, since Add sorts the coordinates.
ModelData_Box2d::ModelData_Box2d(const ModelData_Point2d& corner1, const ModelData_Point2d& corner2)
{
    Add(corner1);
    Add(corner2);
}

void ModelData_Box2d::Add(const ModelData_Point2d& point)
{
    // The first point replaces both corners; otherwise their initial values would be counted as
    // part of the box.
    if (myIsVoid) {
        myMin = myMax = point;
        myIsVoid = false;
        return;
    }
    myMin.SetCoord(std::min(myMin.X(), point.X()), std::min(myMin.Y(), point.Y()));
    myMax.SetCoord(std::max(myMax.X(), point.X()), std::max(myMax.Y(), point.Y()));
}

void ModelData_Box2d::Add(const ModelData_Box2d& box)
{
    // The corners of a void box mean nothing and must not stretch this one.
    if (!box.myIsVoid) {
        Add(box.myMin);
        Add(box.myMax);
    }
}

ModelData_Box2d ModelData_Box2d::Enlarged(double dx, double dy) const
{
    // A void box stays void; enlarging its corners would make a real box from nothing.
    if (myIsVoid)
        return *this;
    return {myMin - gp_XY(dx, dy), myMax + gp_XY(dx, dy)};
}

// Points on the border count as inside, and a void box contains none.
bool ModelData_Box2d::Contains(const ModelData_Point2d& point) const
{
    return !myIsVoid && point.X() >= myMin.X() && point.X() <= myMax.X() && point.Y() >= myMin.Y() &&
           point.Y() <= myMax.Y();
}

// Finds the point of the box that a position names. Callers subtract it from their target point to
// get the shift that brings the box into place. A box without extent gives the origin, so the
// shift is then the target itself.
ModelData_Point2d BasePMIG_PositionHelper::Apply(const ModelData_Box2d& box, BasePMIG_Position position)
{
    if (box.IsInfinite())
        return {0.0, 0.0};
    const double middleX = (box.Left() + box.Right()) * 0.5;
    const double middleY = (box.Bottom() + box.Top()) * 0.5;
    switch (position) {
    case BasePMIG_Position::TopMiddle:
        return {middleX, box.Top()};
    case BasePMIG_Position::BottomMiddle:
        return {middleX, box.Bottom()};
    case BasePMIG_Position::LeftMiddle:
        return {box.Left(), middleY};
    case BasePMIG_Position::RightMiddle:
        return {box.Right(), middleY};
    case BasePMIG_Position::BottomLeft:
        return {box.Left(), box.Bottom()};
    case BasePMIG_Position::TopLeft:
        return {box.Left(), box.Top()};
    case BasePMIG_Position::BottomRight:
        return {box.Right(), box.Bottom()};
    case BasePMIG_Position::TopRight:
        return {box.Right(), box.Top()};
    case BasePMIG_Position::Centre:
        break;
    }
    return {middleX, middleY};
}

// Places a square of the given side by its anchor and returns its middle. With side 4 and its top
// left at (10, 10), the anchor of the square at the origin is (0, 4) and its centre (2, 2), which
// gives (12, 8).
ModelData_Point2d BasePMIG_PositionHelper::ComputeCenterOfSquareBox(const BasePMIG_PositionPoint& placement,
                                                                    double side)
{
    const ModelData_Box2d square({0.0, 0.0}, {side, side});
    return placement.myPoint - Apply(square, placement.myPosition) + square.Centre();
}

void BasePMIG_GraphicsContainer::AddLine2d(const ModelData_Point2d& from, const ModelData_Point2d& to)
{
    myPolylines.push_back({{from, to}, false});
}

void BasePMIG_GraphicsContainer::AddPolyline(std::vector<ModelData_Point2d> points, bool filled)
{
    myPolylines.push_back({std::move(points), filled});
}

void BasePMIG_GraphicsContainer::AddTriangle(const ModelData_Point2d& p1, const ModelData_Point2d& p2,
                                             const ModelData_Point2d& p3)
{
    // The first point is repeated because a polyline does not close by itself.
    AddPolyline({p1, p2, p3, p1});
}

void BasePMIG_GraphicsContainer::AddFilledTriangle(const ModelData_Point2d& p1, const ModelData_Point2d& p2,
                                                   const ModelData_Point2d& p3)
{
    AddPolyline({p1, p2, p3, p1}, true);
}

// Draws the arc from start to end, clockwise when end is the smaller angle. The default shape is
// an open polyline; only a full turn comes back to its first point.
void BasePMIG_GraphicsContainer::AddCircle(const ModelData_Point2d& centre, double radius, double start, double end)
{
    // Infinite or NaN values would make the conversion to a segment count undefined.
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(radius))
        return;
    end = std::clamp(end, start - 2.0 * std::numbers::pi, start + 2.0 * std::numbers::pi); // No more than a turn.
    // The segments follow the share of the turn: a quarter turn gets 12 and thus 13 points. At
    // least two are used, so a very short arc still has a point in its middle.
    const int segments =
        std::max(2, static_cast<int>(std::ceil(SegmentsPerCircle * std::abs(end - start) / (2.0 * std::numbers::pi))));
    std::vector<ModelData_Point2d> points;
    for (int i = 0; i <= segments; ++i)
        points.push_back(centre + Rotated({radius, 0.0}, start + (end - start) * i / segments));
    AddPolyline(std::move(points));
}

void BasePMIG_GraphicsContainer::AddFilledCircle(const ModelData_Point2d& centre, double radius)
{
    // AddCircle may add nothing, and back() would then be an earlier polyline, or none at all.
    const std::size_t count = myPolylines.size();
    AddCircle(centre, radius, 0.0, 2.0 * std::numbers::pi);
    if (myPolylines.size() > count) // A circle that is not finite adds nothing.
        myPolylines.back().myIsFilled = true;
}

// The size is the side of the square whose diagonals form the cross, not the length of its
// strokes.
void BasePMIG_GraphicsContainer::AddCross(const ModelData_Point2d& centre, double size)
{
    const double half = size * 0.5;
    AddLine2d(centre + gp_XY(-half, -half), centre + gp_XY(half, half));
    AddLine2d(centre + gp_XY(-half, half), centre + gp_XY(half, -half));
}

void BasePMIG_GraphicsContainer::AddBox(const ModelData_Box2d& box)
{
    if (box.IsInfinite())
        return;
    AddPolyline({{box.Left(), box.Bottom()},
                 {box.Right(), box.Bottom()},
                 {box.Right(), box.Top()},
                 {box.Left(), box.Top()},
                 {box.Left(), box.Bottom()}});
}

void BasePMIG_GraphicsContainer::AddFilledBox(const ModelData_Box2d& box)
{
    AddBox(box);
    // Repeats the test in AddBox, so the polyline being filled is the one just added.
    if (!box.IsInfinite())
        myPolylines.back().myIsFilled = true;
}

// Draws one full sine period at right angles to the direction, centred on the point. With length 4
// and direction (1, 0) at the origin it runs from (0, -2) to (0, 2), and a quarter of the way
// along it passes (1, -1).
void BasePMIG_GraphicsContainer::AddWave(const ModelData_Point2d& point, const gp_XY& direction, double length)
{
    const double norm = direction.Modulus();
    // Without a direction, the wave is drawn upright as though the direction were +X.
    const gp_XY across = norm > 0.0 ? gp_XY(-direction.Y(), direction.X()) / norm : gp_XY(0.0, 1.0);
    // Turning back by a right angle gives the direction again, now with unit length.
    const gp_XY along(across.Y(), -across.X());
    std::vector<ModelData_Point2d> points;
    const int segments = SegmentsPerCircle / 2;
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        points.push_back(point + across * (length * (t - 0.5)) +
                         along * (0.25 * length * std::sin(2.0 * std::numbers::pi * t)));
    }
    AddPolyline(std::move(points));
}

// The origin is the lower left corner of the text. The returned box is as wide as the estimated
// length and as high as the given height, and callers use its right edge to place what follows.
ModelData_Box2d BasePMIG_GraphicsContainer::AddText(const std::string& text, const ModelData_Point2d& origin,
                                                    double height)
{
    myTexts.push_back({text, origin, height});
    return {origin, origin + gp_XY(BasePMIG_TextHelper::SimpleTextLength(text, height), height)};
}

ModelData_Box2d BasePMIG_GraphicsContainer::AddSymbolTextAligned(int code, const ModelData_Point2d& origin,
                                                                 double height)
{
    mySymbols.push_back({code, origin, height});
    // A symbol takes up a square whose side is the text height, whatever its code.
    return {origin, origin + gp_XY(height, height)};
}

// Measures texts and symbols by the same rules that AddText and AddSymbolTextAligned use for the
// boxes they return. These rules must change together, or layouts made from the returned boxes
// would no longer agree with the measured whole. Line widths are not considered.
ModelData_Box2d BasePMIG_GraphicsContainer::ComputeBox() const
{
    ModelData_Box2d box;
    for (const Polyline& polyline : myPolylines) {
        for (const ModelData_Point2d& point : polyline.myPoints)
            box.Add(point);
    }
    for (const Text& text : myTexts) {
        box.Add(text.myOrigin);
        box.Add(text.myOrigin +
                gp_XY(BasePMIG_TextHelper::SimpleTextLength(text.myText, text.myHeight), text.myHeight));
    }
    for (const Symbol& symbol : mySymbols) {
        box.Add(symbol.myOrigin);
        box.Add(symbol.myOrigin + gp_XY(symbol.mySize, symbol.mySize));
    }
    return box;
}

// Copies the content of another container so that the anchor of its box falls on the placement
// point, and returns the box where it ended up. A box from (0, 0) to (4, 2) placed by its bottom
// middle at (10, 0) shifts by (8, 0) and covers (8, 0) to (12, 2). The plane of the other
// container plays no part: its coordinates are read as lying in this one's plane.
ModelData_Box2d BasePMIG_GraphicsContainer::AppendContainer(const BasePMIG_GraphicsContainer& other,
                                                            const BasePMIG_PositionPoint& placement)
{
    const ModelData_Box2d box = other.ComputeBox();
    if (box.IsInfinite())
        return box;
    const gp_XY shift = placement.myPoint - BasePMIG_PositionHelper::Apply(box, placement.myPosition);
    // Taken by value, since the shift must not reach the other container.
    for (Polyline polyline : other.myPolylines) {
        for (ModelData_Point2d& point : polyline.myPoints)
            point += shift;
        myPolylines.push_back(std::move(polyline));
    }
    for (Text text : other.myTexts) {
        text.myOrigin += shift;
        myTexts.push_back(std::move(text));
    }
    for (Symbol symbol : other.mySymbols) {
        symbol.myOrigin += shift;
        mySymbols.push_back(symbol);
    }
    return {gp_XY(box.Left(), box.Bottom()) + shift, gp_XY(box.Right(), box.Top()) + shift};
}

// Counts X and Y along the axes of the plane, starting from its location.
gp_Pnt BasePMIG_GraphicsContainer::Make3d(const ModelData_Point2d& point) const
{
    return myPlane.Location().Translated(gp_Vec(myPlane.XDirection()) * point.X() +
                                         gp_Vec(myPlane.YDirection()) * point.Y());
}

// The scale applies to coordinates and sizes before they are mapped to 3D, so the drawing grows
// about the plane's location, which is itself not scaled. The container is unchanged and can be
// converted again with another scale.
ModelData_PMIGraphicalElementHandle BasePMIG_GraphicsContainer::MakeGraphicalElement(double scale) const
{
    auto element = Base_MakeHandle<ModelData_PMIGraphicalElement>();
    for (const Polyline& polyline : myPolylines) {
        ModelData_PMIPolyline placed{{}, polyline.myIsFilled};
        for (const ModelData_Point2d& point : polyline.myPoints)
            placed.myPoints.push_back(Make3d(point * scale));
        element->myPolylines.push_back(std::move(placed));
    }
    for (const Text& text : myTexts) {
        // Texts carry the plane's axes because a single point and a height would not tell how they
        // are turned in space.
        element->myTexts.push_back({text.myText, Make3d(text.myOrigin * scale), myPlane.XDirection(),
                                    myPlane.YDirection(), text.myHeight * scale});
    }
    for (const Symbol& symbol : mySymbols)
        element->mySymbols.push_back({symbol.myCode, Make3d(symbol.myOrigin * scale), symbol.mySize * scale});
    return element;
}

double BasePMIG_TextHelper::AdaptToOCCFontHeight(double height)
{
    return height;
}

double BasePMIG_TextHelper::SimpleTextLength(const std::string& text, double height)
{
    // At a height of 7.3 a character advances 6, so five characters are 30 long.
    return static_cast<double>(CharacterCount(text)) * CharacterAdvance * height;
}

ModelData_Box2d BasePMIG_TextHelper::ComputeTextBox(const BasePMIG_GraphicsContainer& container)
{
    return container.ComputeBox();
}

// Sets the cells side by side without a gap, each starting at the right edge of the one before,
// all on the baseline of the origin. The result surrounds them all; without cells it is a default
// box, which callers test with IsInfinite before using its edges.
ModelData_Box2d BasePMIG_TextHelper::RenderSingleLine(const std::vector<BasePMIG_ParsedText>& cells,
                                                      const ModelData_Point2d& origin, double height,
                                                      BasePMIG_GraphicsContainer& container)
{
    ModelData_Box2d box;
    ModelData_Point2d cursor = origin;
    for (const BasePMIG_ParsedText& cell : cells) {
        const ModelData_Box2d cellBox = cell.myIsSymbol
                                            ? container.AddSymbolTextAligned(cell.mySymbolCode, cursor, height)
                                            : container.AddText(cell.myText, cursor, height);
        box.Add(cellBox);
        cursor.SetX(cellBox.Right());
    }
    return box;
}

} // namespace tovan

/*
 * Turns one leader of an annotation into lines, circles and a terminator symbol. A generator is
 * set up first, by the constructor or by one of the two factories, which settle the attach
 * position and the anchor on the box. Extents may then be added, and Generate does the drawing,
 * asking StartPoint for the knee and sending the leader's line through DrawSegment. The generator
 * keeps a reference to the leader and pointers to the style's data and to the avoided boxes, so
 * all of these must outlive the call of Generate.
 */
#include "pmi/graphics/CATPMIG_LeaderGen.hxx"

#include "pmi/graphics/CATPMIG_Symbols.hxx"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovan::internal {
namespace {

using Position = BasePMIG_Position;

//! Terminators when the document asks for the default and its settings name none: by kind of annotation.
constexpr std::array<int, 4> DefaultTerminators = {25, 14, 17, 17};
// Measured on the segment's parameter, which runs from 0 to 1, not in drawing units.
constexpr double ParameterTolerance = 1e-7;
// Both shares are multiplied by the adapted font height, so start markers grow with the text.
constexpr double StartMarkerShare = 0.25;
constexpr double OuterMarkerShare = 0.375;

//! The side of the box whose middle is nearer to \a point; the left one when both are as near.
Position ChooseAnchorSide(const ModelData_Box2d& box, const ModelData_Point2d& point)
{
    const double middle = (box.Bottom() + box.Top()) * 0.5;
    const double left = (gp_XY(box.Left(), middle) - point).Modulus();
    const double right = (gp_XY(box.Right(), middle) - point).Modulus();
    // Comparisons with NaN are false, so without this test a broken point or box would silently
    // choose the right side.
    if (std::isnan(left) || std::isnan(right))
        return Position::Centre;
    return left <= right ? Position::LeftMiddle : Position::RightMiddle;
}

//! Where a tolerance's leader leaves its frame row: attach codes 1 to 8 go round the row from its top left.
Position TolerancePosition(std::uint32_t attachCode)
{
    constexpr std::array<Position, 8> Positions = {Position::TopLeft,     Position::BottomLeft, Position::BottomRight,
                                                   Position::TopRight,    Position::LeftMiddle, Position::BottomMiddle,
                                                   Position::RightMiddle, Position::TopMiddle};
    // Codes start at 1 and go on from row to row: code 13 gives 12 % 8 = 4, LeftMiddle, and its
    // row is 12 / 8 = 1, the second. Code 0 would wrap round in unsigned arithmetic, so
    // ForTolerance handles it before the result is used.
    return Positions[(attachCode - 1) % Positions.size()];
}

} // namespace

CATPMIG_LeaderGen::CATPMIG_LeaderGen(const ModelData_Box2d& box, const CATPMIG_DrawStyle& style,
                                     const CATPMISchema_Leader& leader, CATPMIG_LeaderKind kind)
    : myStyle(style), myBox(box), myLeader(leader), myKind(kind),
      myAnchor(BasePMIG_PositionHelper::Apply(box, Position::Centre))
{}

CATPMIG_LeaderGen CATPMIG_LeaderGen::ForText(const ModelData_Box2d& box, const CATPMIG_DrawStyle& style,
                                             const CATPMISchema_Leader& leader, double leftGap, double rightGap)
{
    CATPMIG_LeaderGen generator(box, style, leader, CATPMIG_LeaderKind::Text);
    generator.myLeftGap = leftGap;
    generator.myRightGap = rightGap;
    // Code 0 leaves the choice to the target's position, 1 and 2 fix the side, and other codes
    // leave from the centre, where StartPoint gives no knee.
    switch (leader.myAttachCode) {
    case 0:
        generator.myPosition = ChooseAnchorSide(box, leader.myTargetPoint);
        break;
    case 1:
        generator.myPosition = Position::LeftMiddle;
        break;
    case 2:
        generator.myPosition = Position::RightMiddle;
        break;
    default:
        generator.myPosition = Position::Centre;
    }
    const CATPMIG_PMITableData& data = *style.myData;
    // Generate tests the same condition before it draws the underline, so the two must change
    // together. Otherwise a leader would start at a corner without a line, or at mid-height beside
    // one.
    if (data.myTextLeaderShift == 0.0 || data.myTextUnderlineOffset != 0.0) {
        // The leader leaves the underline, at a bottom corner.
        if (generator.myPosition == Position::LeftMiddle)
            generator.myPosition = Position::BottomLeft;
        else if (generator.myPosition == Position::RightMiddle)
            generator.myPosition = Position::BottomRight;
    }
    // Taken again because the constructor set the anchor to the centre and the position has
    // changed since.
    generator.myAnchor = BasePMIG_PositionHelper::Apply(box, generator.myPosition);
    return generator;
}

CATPMIG_LeaderGen CATPMIG_LeaderGen::ForTolerance(const ModelData_Box2d& box, const BasePMIG_FrameGen& frame,
                                                  const std::vector<ModelData_Box2d>& avoided,
                                                  const CATPMIG_DrawStyle& style, const CATPMISchema_Leader& leader,
                                                  double gap)
{
    CATPMIG_LeaderGen generator(box, style, leader, CATPMIG_LeaderKind::Tolerance);
    generator.myGap = gap;
    // Only the address is kept. A generator with this pointer set cuts its lines in DrawSegment;
    // the others draw them whole.
    generator.myAvoided = &avoided;
    const std::uint32_t code = leader.myAttachCode;
    // Eight codes belong to each row, counted from 0: codes 1 to 8 give row 0 and 9 to 16 give row
    // 1.
    ModelData_Box2d rowBox = code != 0 ? frame.FrameBox((code - 1) / 8) : ModelData_Box2d();
    if (rowBox.IsInfinite())
        rowBox = box; // Documents name rows that the frame does not have.
    generator.myPosition = code == 0 ? ChooseAnchorSide(box, leader.myTargetPoint) : TolerancePosition(code);
    generator.myAnchor = BasePMIG_PositionHelper::Apply(rowBox, generator.myPosition);
    return generator;
}

// Repeated extents for one side do not add up, the largest stays: 2, then 5, then 3 leaves 5.
void CATPMIG_LeaderGen::AddSideExtent(int side, double length)
{
    for (auto& [existing, extent] : myExtents) {
        if (existing == side) {
            extent = std::max(extent, length);
            return;
        }
    }
    myExtents.emplace_back(side, length);
}

std::optional<double> CATPMIG_LeaderGen::Extent(int side) const
{
    for (const auto& [existing, extent] : myExtents) {
        if (existing == side)
            return extent;
    }
    return std::nullopt;
}

// Moves the anchor outwards by the gap. With a text box whose left side is at x = 10 and a left
// gap of 3, the start is at x = 7 and a knee joins the two; a gap of 0 means no knee.
std::pair<ModelData_Point2d, bool> CATPMIG_LeaderGen::StartPoint() const
{
    ModelData_Point2d start = myAnchor;
    if (myKind == CATPMIG_LeaderKind::Text) {
        if (myPosition == Position::LeftMiddle || myPosition == Position::BottomLeft) {
            start.SetX(start.X() - myLeftGap);
            return {start, myLeftGap != 0.0};
        }
        if (myPosition == Position::RightMiddle || myPosition == Position::BottomRight) {
            start.SetX(start.X() + myRightGap);
            return {start, myRightGap != 0.0};
        }
        return {start, false};
    }
    if (myKind != CATPMIG_LeaderKind::Tolerance)
        return {start, false};
    // Corners move sideways like the side middles, so only the top and bottom middles get a
    // vertical knee.
    switch (myPosition) {
    case Position::TopMiddle:
        start.SetY(start.Y() + myGap);
        break;
    case Position::BottomMiddle:
        start.SetY(start.Y() - myGap);
        break;
    case Position::LeftMiddle:
    case Position::BottomLeft:
    case Position::TopLeft:
        start.SetX(start.X() - myGap);
        break;
    case Position::RightMiddle:
    case Position::BottomRight:
    case Position::TopRight:
        start.SetX(start.X() + myGap);
        break;
    case Position::Centre:
        break;
    }
    return {start, myGap != 0.0};
}

// Cuts the line where it crosses the avoided boxes and draws only the pieces outside them.
// Crossings at 0.3 and 0.6 give the pieces 0 to 0.3, 0.3 to 0.6 and 0.6 to 1; if a box holds the
// point at 0.45, the middle piece is left out.
void CATPMIG_LeaderGen::DrawSegment(BasePMIG_GraphicsContainer& container, const ModelData_Point2d& from,
                                    const ModelData_Point2d& to) const
{
    if (!myAvoided)
        return container.AddLine2d(from, to);
    const BasePMIG_CurveSegment segment = BasePMIG_CurveSegment::MakeLineSegment(from, to);
    std::vector<double> crossings;
    for (const ModelData_Box2d& box : *myAvoided) {
        const std::vector<double> found = segment.IntersectBox(box);
        crossings.insert(crossings.end(), found.begin(), found.end());
    }
    // Crossings are gathered box by box, while the duplicate test and the early break below need
    // them in ascending order.
    std::ranges::sort(crossings);
    std::vector<double> cuts{0.0};
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        // A line through a corner or along touching boxes can give the same crossing twice, which
        // would make a piece of no length.
        if (i > 0 && crossings[i] - crossings[i - 1] <= ParameterTolerance)
            continue;
        if (crossings[i] > 1.0 - ParameterTolerance)
            break;
        if (crossings[i] > ParameterTolerance)
            cuts.push_back(crossings[i]);
    }
    cuts.push_back(1.0);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // A piece has no crossing inside it, so its middle speaks for the whole piece, whereas its
        // ends lie on box borders.
        const ModelData_Point2d middle = segment.BariValue((cuts[i] + cuts[i + 1]) * 0.5);
        if (std::ranges::none_of(*myAvoided, [&](const ModelData_Box2d& box) { return box.Contains(middle); }))
            container.AddLine2d(segment.BariValue(cuts[i]), segment.BariValue(cuts[i + 1]));
    }
}

void CATPMIG_LeaderGen::Generate(BasePMIG_GraphicsContainer& container) const
{
    if (myBox.IsInfinite())
        return;
    ModelData_Point2d anchor = myAnchor;
    const CATPMIG_PMITableData& data = *myStyle.myData;
    const double shift = data.myTextLeaderShift;
    const double underline = data.myTextUnderlineOffset;
    const bool isText = myKind == CATPMIG_LeaderKind::Text;
    // With a corner at y = 0 and an underline offset of 0.5, the line is drawn at y = -1.5.
    if (isText && (shift == 0.0 || underline != 0.0)) {
        // The underline spans the box, whichever corner the leader leaves.
        anchor.SetY(anchor.Y() - (underline + 1.0));
        container.AddLine2d({myBox.Left(), anchor.Y()}, {myBox.Right(), anchor.Y()});
    }
    auto [start, knee] = StartPoint();
    // A text's leader and its knee meet the underline, not the corner of the text above it.
    if (isText && !knee)
        start = anchor;
    else if (isText)
        start.SetY(anchor.Y());
    // Start and anchor move together, so the knee keeps its length: anchor 10, start 7 and shift 2
    // become 8 and 5. Without a knee the two points coincide and there is no direction to shift
    // in.
    if (isText && shift != 0.0 && underline == 0.0) {
        const gp_XY away = CATPMIG_Unit(start - anchor, gp::Resolution());
        start += away * shift;
        anchor += away * shift;
    }
    const ModelData_Point2d target = myLeader.myTargetPoint;
    // Taken after the start has its final place before trimming, so that the terminator lines up
    // with the drawn line.
    const gp_XY direction = CATPMIG_Unit(target - start);
    int terminator = myLeader.myEndSymbol;
    // -1 asks for the default, first from the settings and then from the table above. A tolerance
    // with -1 in both gets 17, which CATPMIG_DrawingSymbolCode turns into drawing code 6.
    if (terminator == -1) {
        const int kind = static_cast<int>(myKind);
        terminator = data.myLeaderSymbols[static_cast<std::size_t>(kind)];
        if (terminator == -1)
            terminator = DefaultTerminators[static_cast<std::size_t>(kind)];
    }
    const double stop =
        CATPMIG_DrawSymbol(container, CATPMIG_DrawingSymbolCode(terminator), target, direction, myStyle);
    double targetExtent = Extent(0).value_or(0.0);
    if (stop > 0.0)
        targetExtent = std::max(targetExtent, stop);
    const double letters = BasePMIG_TextHelper::AdaptToOCCFontHeight(myStyle.myHeight);
    // Marker 2 gets both circles, marker 1 only the inner one. They are placed before the box
    // extent moves the start, so trimming the line does not move them.
    if (myLeader.myStartMarker == 1 || myLeader.myStartMarker == 2)
        container.AddCircle(start, StartMarkerShare * letters, 0.0, 2.0 * std::numbers::pi);
    if (myLeader.myStartMarker == 2)
        container.AddCircle(start, OuterMarkerShare * letters, 0.0, 2.0 * std::numbers::pi);
    const bool stopsShort = stop > 0.0 || Extent(0).has_value();
    const ModelData_Point2d end = stopsShort ? target - direction * targetExtent : target;
    // A knee already holds the line off the box, so the box extent applies only to a leader
    // without one.
    if (!knee) {
        if (const auto boxExtent = Extent(1))
            start += CATPMIG_Unit(end - start, gp::Resolution()) * *boxExtent;
    }
    // A tolerance at the centre reports a knee whenever its gap is not 0, though its start has not
    // moved; the position test keeps out that line of no length.
    if (myPosition != Position::Centre && knee)
        DrawSegment(container, anchor, start);
    DrawSegment(container, end, start);
}

} // namespace tovan::internal

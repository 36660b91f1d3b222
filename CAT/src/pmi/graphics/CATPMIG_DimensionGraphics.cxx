/*
 * Draws a dimension: extension lines, dimension line or arc, arrows, and the value with the texts
 * beside it. The value is rendered into a container of its own, measured, and then appended to the
 * main container at the place that the kind and line variant call for. DrawLinear serves angles
 * too; DrawRadial serves the kinds with a shoulder. DrawValueTexts has to run before either of
 * them, since they read the boxes it measures. Gaps, overshoots and shoulder lengths of the
 * dimension are multiplied by the view's scale, while base and side points are used as stored.
 */
#include "pmi/graphics/CATPMIG_AnnotationGraphics.hxx"
#include "pmi/graphics/CATPMIG_Symbols.hxx"

#include <tovan/base/Base_Helper.hxx>

#include <cmath>
#include <numbers>

namespace tovan::internal {
namespace {

using Position = BasePMIG_Position;
using Display = BasePMIG_ValueSettings::ToleranceDisplay;

//! The room that two default arrows take, besides the settings' own, in mm.
constexpr double ArrowRoomBase = 6.4292;
// Shared by tests of unlike things: precision steps, the meeting of extension lines, the least
// radius of an arc and the components of unit vectors. A change made for one affects the others.
constexpr double Tolerance = 1e-7;
//! Between the value and the texts before and after it, as a share of the letters' height.
constexpr double TextSpacingShare = 0.2;
//! Around a framed value.
constexpr double FrameMarginShare = 0.5;
//! How far from the dimension line a value placed "on it, when near" may lie, in mm.
constexpr double NearLineMarginX = 2.5;
constexpr double NearLineMarginY = 5.0;

//! `myArrowMode`; 1 keeps the arrows as their directions give them.
enum ArrowMode : int
{
    AutomaticArrows = 0, //!< Both turn outwards where the value leaves them no room inside.
    BothArrowsReversed = 2,
    SecondArrowReversed = 3,
    FirstArrowReversed = 4
};

//! `myLineVariant`: where the value stands against the dimension line. Other variants draw no line.
enum LineVariant : int
{
    ValueOnLine = 0,
    ValueBeyondEnd = 1,
    ValueOnLeg = 3
};

//! The `myFrameKind` that draws a box around the value.
constexpr int BoxedValue = 5;

// The values of `myKind` that are treated apart from their group; IsLinear and IsRadial hold the
// full groups.
enum class Kind
{
    Reversed = 2,
    Angular = 4,
    Radius = 5
};

//! The angle units of the document: three that show degrees, and the radian.
bool IsDegreeUnit(int unit)
{
    return unit == 6 || unit == 7 || unit == 8;
}

// Kept apart from the degree units: a value in radians is not flagged as an angle for the
// renderer, yet its tolerances are treated as those of an angle.
constexpr int RadianUnit = 9;

//! The unit that a length unit of the document is shown in.
Base_LengthUnit LengthUnit(int unit)
{
    // Codes without a case are shown in millimetres. The angle codes 6 to 9 would end there as
    // well, so UnitFactor tests for angles before it calls this.
    switch (unit) {
    case 3:
    case 4:
    case 11:
    case 14:
    case 20:
    case 21:
        return Base_LengthUnit::Inch;
    case 15:
        return Base_LengthUnit::Micrometre;
    case 17:
        return Base_LengthUnit::Centimetre;
    case 18:
        return Base_LengthUnit::Metre;
    case 19:
        return Base_LengthUnit::Kilometre;
    default:
        return Base_LengthUnit::Millimetre;
    }
}

//! The factor that turns a value of the document into the unit it is shown in.
double UnitFactor(int unit)
{
    // Values come in mm or radians, and dividing by the size of the shown unit converts them: 50.8
    // with unit 3 becomes 2 inches, and pi with unit 6 becomes 180 degrees.
    if (unit == RadianUnit)
        return 1.0 / Base_Helper::UnitCoef(Base_AngleUnit::Radian);
    if (IsDegreeUnit(unit))
        return 1.0 / Base_Helper::UnitCoef(Base_AngleUnit::Degree);
    return 1.0 / Base_Helper::UnitCoef(LengthUnit(unit));
}

// The index of the matching step is the number of decimals: 0.01 is at index 2, so two decimals. A
// step that is not in the table, such as 0 or 0.5, gives 2 as well.
int Decimals(double step)
{
    constexpr std::array<double, 5> Steps = {1.0, 0.1, 0.01, 0.001, 0.0001};
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        if (std::abs(step - Steps[i]) < Tolerance)
            return static_cast<int>(i);
    }
    return 2;
}

// The modes of the long group differ only by their values: an upper 0.1 with a lower -0.1 is shown
// as symmetric, an upper 0.2 with a lower -0.1 as two separate tolerances. Mode 0 and an unknown
// mode give different displays, Plain and None.
Display ToleranceDisplayOf(const CATPMISchema_Dimension& dimension)
{
    switch (dimension.myToleranceMode) {
    case 0:
        return Display::Plain;
    case 1:
    case 2:
    case 4:
    case 5:
    case 10:
    case 11:
    case 12:
        return std::abs(dimension.myLowerTolerance) == dimension.myUpperTolerance ? Display::Symmetric
                                                                                  : Display::UpperAndLower;
    case 6:
        return Display::Limits;
    case 23:
        return Display::SingleLimit;
    default:
        return Display::None;
    }
}

// The document's arrow code is an index into the table, so code 5 gives symbol 18. Negative codes
// and those from 15 up give -2 instead of reading outside it.
int ArrowSymbol(int arrowCode)
{
    constexpr std::array<int, 15> Symbols = {0, 3, 5, 6, 4, 18, 8, 9, 7, 10, 13, 14, 2, 1, 17};
    return arrowCode >= 0 && arrowCode < static_cast<int>(Symbols.size()) ? Symbols[static_cast<std::size_t>(arrowCode)]
                                                                          : -2;
}

//! The line or arc of a dimension, from base point 1 to base point 2.
struct DimensionCurve
{
    BasePMIG_CurveSegment mySegment;
    ModelData_Point2d myReference; //!< Its middle.
    std::optional<ModelData_Point2d> myCentre;
    double myRadius = 0.0;

    // On an arc the offset is a length along the curve, so it is divided by the radius to give an
    // angle: 10 on a radius of 20 is 0.5 radian. The direction is then not used, only the sign of
    // the offset. The radius cannot be 0, because MakeCurve, which alone sets a centre, refuses
    // such an arc.
    ModelData_Point2d PointAlong(const gp_XY& direction, double offset) const
    {
        if (!myCentre)
            return myReference + direction * offset;
        return *myCentre + CATPMIG_Rotated(myReference - *myCentre, offset / myRadius);
    }

    // Continues the line straight on, or the arc on its own circle. For an arc \a from has to lie
    // on the curve, as the end is found by turning it about the centre.
    BasePMIG_CurveSegment Extension(const ModelData_Point2d& from, const gp_XY& direction, double length) const
    {
        if (!myCentre)
            return BasePMIG_CurveSegment::MakeLineSegment(from, from + direction * length);
        const ModelData_Point2d end = *myCentre + CATPMIG_Rotated(from - *myCentre, length / myRadius);
        return BasePMIG_CurveSegment::MakeArcSegment(from, end, *myCentre);
    }
};

// Only an angle gets an arc. Its centre is the point where the two extension lines meet, each
// running through a base point and its side point. There is no curve when they do not meet, or
// when they meet at base point 1 and leave no radius.
std::optional<DimensionCurve> MakeCurve(const CATPMISchema_Dimension& d)
{
    if (d.myKind != static_cast<int>(Kind::Angular)) {
        return DimensionCurve{BasePMIG_CurveSegment::MakeLineSegment(d.myBasePoint1, d.myBasePoint2),
                              (d.myBasePoint1 + d.myBasePoint2) * 0.5, std::nullopt, 0.0};
    }
    ModelData_Point2d centre;
    if (!AlgoGeom_LineIntersector::SimplifiedIntersect2d(d.myBasePoint1, d.mySidePoint1, d.myBasePoint2, d.mySidePoint2,
                                                         Tolerance, centre))
        return std::nullopt;
    const double radius = (d.myBasePoint1 - centre).Modulus();
    if (radius <= Tolerance)
        return std::nullopt;
    // The middle of the chord is pushed out to the radius. With the centre at the origin and base
    // points (10, 0) and (0, 10), the chord's middle (5, 5) becomes about (7.07, 7.07).
    const ModelData_Point2d reference =
        centre + CATPMIG_Unit((d.myBasePoint1 + d.myBasePoint2) * 0.5 - centre) * radius;
    return DimensionCurve{BasePMIG_CurveSegment::MakeArcSegment(d.myBasePoint1, d.myBasePoint2, centre), reference,
                          centre, radius};
}

//! Away from the other base point, square to the extension line at base point \a end.
gp_XY ArrowDirection(const CATPMISchema_Dimension& d, int end)
{
    const gp_XY& base = end == 1 ? d.myBasePoint1 : d.myBasePoint2;
    const gp_XY& other = end == 1 ? d.myBasePoint2 : d.myBasePoint1;
    const gp_XY& side = end == 1 ? d.mySidePoint1 : d.mySidePoint2;
    // With base points (0, 0) and (10, 0) and side point 1 at (0, -5), end 1 has u = (-1, 0) and w
    // = (0, 1). The normal of w is (-1, 0), which already agrees with u and is kept; at end 2 the
    // same normal is turned round to (1, 0).
    const gp_XY u = CATPMIG_Unit(base - other);
    const gp_XY w = CATPMIG_Unit(base - side);
    // A base point that lies on its side point has no extension line to be square to, so the
    // direction between the base points serves.
    if (w.Modulus() < 1e-5)
        return u;
    gp_XY n(-w.Y(), w.X());
    if (n.Dot(u) < 0.0)
        n.Reverse();
    return CATPMIG_Unit(n);
}

//! Draws one dimension into its container.
class DimensionDrawing
{
public:
    // The dimension, style and containers are held by reference and must outlive the drawing. Any
    // frame kind but 0 selects the gap for framed text, although only BoxedValue draws a box.
    DimensionDrawing(const CATPMISchema_Dimension& dimension, const CATPMIG_DrawStyle& style,
                     BasePMIG_GraphicsContainer& container, BasePMIG_GraphicsContainer& value)
        : myD(dimension), myStyle(style), myData(*style.myData), myContainer(container), myValue(value),
          myS(style.myScale), myLength((dimension.myBasePoint1 - dimension.myBasePoint2).Modulus()),
          myGap(dimension.myFrameKind != 0 ? myData.myDimensionFramedTextGap : myData.myDimensionTextGap)
    {}

    void DrawValueTexts(double letters)
    {
        // Measured before the side texts are appended to the same container, so that it stays the
        // box of the value alone.
        myValueBox = myValue.ComputeBox();
        myBefore = SideText(myD.myTextBefore, letters, {-TextSpacingShare * letters, 0.0}, Position::BottomRight,
                            myValueBox.Left());
        myAfter = SideText(
            myD.myTextAfter, letters,
            {myValueBox.Left() + std::abs(myValueBox.Width()) + TextSpacingShare * letters, myValueBox.Bottom()},
            Position::BottomLeft, myValueBox.Right());
        // Comes last so that the box encloses the side texts too.
        if (myD.myFrameKind == BoxedValue)
            myValue.AddBox(myValue.ComputeBox().Enlarged(FrameMarginShare * myStyle.myHeight));
    }

    void DrawLinear()
    {
        const gp_XY d1 = CATPMIG_Unit(myD.myBasePoint1 - myD.mySidePoint1);
        const gp_XY d2 = CATPMIG_Unit(myD.myBasePoint2 - myD.mySidePoint2);
        // Each extension line starts a gap away from the geometry and runs past the dimension
        // line. With side point (0, 0), base point (0, 20), gap and overshoot 2 and scale 1, it
        // goes from (0, 2) to (0, 22).
        myContainer.AddLine2d(myD.mySidePoint1 + d1 * (myD.mySideGap1 * myS),
                              myD.myBasePoint1 + d1 * (myD.myBaseOvershoot1 * myS));
        myContainer.AddLine2d(myD.mySidePoint2 + d2 * (myD.mySideGap2 * myS),
                              myD.myBasePoint2 + d2 * (myD.myBaseOvershoot2 * myS));
        myCurve = MakeCurve(myD);
        // The value is placed by the text methods below, so without a curve, or with an unknown
        // line variant, only the extension lines are drawn.
        if (!myCurve)
            return;
        myDirection = CATPMIG_Unit(myD.myBasePoint1 - myD.myBasePoint2);
        if (myD.myDirectionSelector == 1)
            myDirection.Reverse();
        bool outside1 = false;
        bool outside2 = false;
        if (myD.myLineVariant == ValueOnLine)
            TextOnLine(outside1, outside2);
        else if (myD.myLineVariant == ValueBeyondEnd)
            TextBeyondEnd(outside1, outside2);
        else if (myD.myLineVariant == ValueOnLeg)
            TextOnLeg(outside1, outside2);
        else
            return;
        gp_XY dir1 = ArrowDirection(myD, 1);
        gp_XY dir2 = ArrowDirection(myD, 2);
        if ((myD.myArrowMode == AutomaticArrows && ArrowsOutside()) || myD.myArrowMode == BothArrowsReversed) {
            dir1.Reverse();
            dir2.Reverse();
        } else if (myD.myArrowMode == SecondArrowReversed) {
            dir2.Reverse();
        } else if (myD.myArrowMode == FirstArrowReversed) {
            dir1.Reverse();
        }
        // The arrows wait until the value is placed, because the text methods decide which ends
        // get a stub.
        DrawArrow(*myCurve, myD.myArrowCode1, myD.myBasePoint1, dir1, outside1);
        DrawArrow(*myCurve, myD.myArrowCode2, myD.myBasePoint2, dir2, outside2);
    }

    void DrawRadial()
    {
        gp_XY u = CATPMIG_Unit(myD.myBasePoint2 - myD.myBasePoint1);
        if (myD.myDirectionSelector != 2)
            u.Reverse();
        // The value stands on the side towards which the shoulder runs: its left edge faces the
        // line when that is to the right, otherwise its right edge.
        const double sigma = u.X() > 0.0 ? 1.0 : -1.0;
        const Position side = sigma > 0.0 ? Position::LeftMiddle : Position::RightMiddle;
        const ModelData_Point2d corner = myD.myBasePoint2 + u * (myD.myShoulderLength * myS);
        const double shift =
            std::abs(myD.myTextShift.X()) > 1e-9 ? sigma * myD.myTextShift.X() * myS : sigma * myData.myExtensionValue;
        const ModelData_Box2d box = PlaceValue({corner.X() + shift + SideOffset(side), corner.Y()}, side);
        ModelData_Point2d lineEnd = corner;
        if (box.IsInfinite()) {
            lineEnd.SetX(lineEnd.X() + shift - sigma * myGap);
        } else {
            lineEnd.SetX(side == Position::LeftMiddle ? box.Left() - myGap * myS : box.Right() + myGap * myS);
        }
        myContainer.AddLine2d(myD.myBasePoint2, corner);
        myContainer.AddLine2d(lineEnd, corner);
        // A radius, or a dimension without arrows on both ends, has a single arrow at base point
        // 2; the others also get the line between the base points.
        if (myD.myArrowsOnBothEnds && myD.myKind != static_cast<int>(Kind::Radius)) {
            gp_XY d1 = u;
            gp_XY d2 = -u;
            if (myD.myArrowMode == BothArrowsReversed || myD.myArrowMode == FirstArrowReversed)
                d1.Reverse();
            if (myD.myArrowMode == BothArrowsReversed || myD.myArrowMode == SecondArrowReversed)
                d2.Reverse();
            myContainer.AddLine2d(myD.myBasePoint1, myD.myBasePoint2);
            CATPMIG_DrawSymbol(myContainer, ArrowSymbol(myD.myArrowCode1), myD.myBasePoint2, d1, myStyle);
            // DrawArrow uses the curve only to extend it; one without a centre gives a straight
            // stub.
            const DimensionCurve line{BasePMIG_CurveSegment::MakeLineSegment(myD.myBasePoint1, myD.myBasePoint2),
                                      myD.myBasePoint1, std::nullopt, 0.0};
            DrawArrow(line, myD.myArrowCode2, myD.myBasePoint1, d2, myD.myArrowMode == BothArrowsReversed);
        } else {
            CATPMIG_DrawSymbol(myContainer, ArrowSymbol(myD.myArrowCode1), myD.myBasePoint2, -u, myStyle);
        }
    }

private:
    ModelData_Box2d SideText(const CATSchema_SharedString& text, double letters, const ModelData_Point2d& point,
                             Position position, double edge)
    {
        // An absent text gets a box of no width at the value's edge, so the offsets worked out
        // from it are 0.
        if (text.View().empty())
            return {{edge, myValueBox.Bottom()}, {edge, myValueBox.Top()}};
        BasePMIG_GraphicsContainer line(myValue.Plane());
        BasePMIG_TextHelper::RenderSingleLine({{std::string(text.View()), 0, false}}, {0.0, 0.0}, letters, line);
        return myValue.AppendContainer(line, {point, position});
    }

    // With a setting of 0 and a scale of 2 the arrows need 12.8584, so a dimension of length 12
    // has them outside and one of 13 inside.
    bool ArrowsOutside() const { return myS * (myData.myDimensionArrowRoom + ArrowRoomBase) > myLength; }

    // Marks the base point farther from \a point, and exactly one of the two: at equal distances
    // it is base point 1.
    void FartherBaseFlags(const ModelData_Point2d& point, bool& outside1, bool& outside2) const
    {
        const double d1 = (myD.myBasePoint1 - point).Modulus();
        const double d2 = (myD.myBasePoint2 - point).Modulus();
        outside1 = d2 <= d1;
        outside2 = d2 > d1;
    }

    double SideOffset(Position side) const
    {
        return side == Position::LeftMiddle ? myBefore.Left() - myValueBox.Left()
                                            : myValueBox.Right() - myAfter.Right();
    }

    ModelData_Box2d PlaceValue(const ModelData_Point2d& point, Position position)
    {
        return myContainer.AppendContainer(myValue, {point, position});
    }

    // Moves the point away from the box on the given side; for the centre it stays where it is.
    void MoveByGap(ModelData_Point2d& point, Position side) const
    {
        const double gap = myGap * myS;
        if (side == Position::TopMiddle)
            point.SetY(point.Y() + gap);
        else if (side == Position::BottomMiddle)
            point.SetY(point.Y() - gap);
        else if (side == Position::LeftMiddle)
            point.SetX(point.X() - gap);
        else if (side == Position::RightMiddle)
            point.SetX(point.X() + gap);
    }

    // Only X is changed, so a horizontal line stays horizontal. A left edge at 30 with gap 1 and
    // scale 2 gives 28. An infinite box has no edge to stop at, and the point is kept.
    void GapFromTextBox(ModelData_Point2d& point, const ModelData_Box2d& box, Position side) const
    {
        if (box.IsInfinite())
            return;
        point.SetX(side == Position::LeftMiddle ? box.Left() : box.Right());
        MoveByGap(point, side);
    }

    // For a horizontal direction this is the left or right side, for a vertical one the top or
    // bottom, whichever is nearer to base point 1. A slanted direction gives the centre.
    Position TextSideFacing(const gp_XY& direction, const ModelData_Box2d& box) const
    {
        const auto nearer = [&](Position a, Position b) {
            const double da = (BasePMIG_PositionHelper::Apply(box, a) - myD.myBasePoint1).Modulus();
            const double db = (BasePMIG_PositionHelper::Apply(box, b) - myD.myBasePoint1).Modulus();
            return da < db ? a : b;
        };
        if (std::abs(std::abs(direction.X()) - 1.0) <= Tolerance)
            return nearer(Position::LeftMiddle, Position::RightMiddle);
        if (std::abs(std::abs(direction.Y()) - 1.0) <= Tolerance)
            return nearer(Position::TopMiddle, Position::BottomMiddle);
        return Position::Centre;
    }

    ModelData_Point2d ConnectTextToBase(const ModelData_Box2d& box)
    {
        const Position side = TextSideFacing(myDirection, box);
        ModelData_Point2d point = BasePMIG_PositionHelper::Apply(box, side);
        MoveByGap(point, side);
        const bool first = (myD.myBasePoint1 - point).Modulus() < (myD.myBasePoint2 - point).Modulus();
        myContainer.AddLine2d(first ? myD.myBasePoint1 : myD.myBasePoint2, point);
        return point;
    }

    void DrawClippedLine(const ModelData_Box2d& textBox)
    {
        if (textBox.IsInfinite())
            return myCurve->mySegment.AddToContainer(myContainer);
        const std::vector<double> crossings = myCurve->mySegment.IntersectBox(textBox.Enlarged(myGap / 2.0));
        if (crossings.size() != 2)
            return;
        // The crossings are parameters from 0 to 1 along the curve: 0.4 and 0.6 leave the pieces 0
        // to 0.4 and 0.6 to 1, with the text in between.
        myCurve->mySegment.Retrimmed(0.0, crossings[0]).AddToContainer(myContainer);
        myCurve->mySegment.Retrimmed(crossings[1], 1.0).AddToContainer(myContainer);
    }

    void TextOnLine(bool& outside1, bool& outside2)
    {
        // Kind 2 stores its shift the other way round.
        const double shift =
            myD.myKind == static_cast<int>(Kind::Reversed) ? -myD.myTextShift.X() : myD.myTextShift.X();
        const ModelData_Point2d p = myCurve->PointAlong(myDirection, shift);
        // The value itself, not its prefix or suffix, lies on the point.
        const ModelData_Point2d textPoint = p - (myValueBox.Centre() - myValue.ComputeBox().Centre());
        // If the value's centre is at 5 and that of the whole container at 8, the container is
        // centred 3 beyond the point, which puts the value's own centre on it.
        ModelData_Box2d textBox = PlaceValue(textPoint, Position::Centre);
        if (myD.myArrowMode == BothArrowsReversed || (myD.myArrowMode == AutomaticArrows && ArrowsOutside())) {
            // With arrows outside, a visible value leaves a stub only at the base point farther
            // from it; without one both ends get a stub.
            if (myD.myIsShown && !textBox.IsInfinite())
                FartherBaseFlags(textPoint, outside1, outside2);
            else
                outside1 = outside2 = true;
        }
        // Without a finite text box the point itself stands in, so the steps below still have a
        // box to work with.
        if (textBox.IsInfinite())
            textBox = ModelData_Box2d(textPoint, textPoint);
        int placement = myD.myValuePlacement;
        // Between base points (0, 0) and (40, 0) the value counts as near from -2.5 to 42.5 in X
        // and from -5 to 5 in Y. Outside that, the placement is handled as 1.
        if (placement == 2) {
            const ModelData_Box2d near =
                ModelData_Box2d(myD.myBasePoint1, myD.myBasePoint2).Enlarged(NearLineMarginX, NearLineMarginY);
            if (near.Contains(textPoint))
                return DrawClippedLine(textBox);
            placement = 1;
        }
        if (placement == 1) {
            // A shift of more than half the length puts the value past the end: at length 40, a
            // shift of 25 gives the whole line and a connector, a shift of 10 a line broken around
            // the text.
            if (myD.myTextShift.Modulus() > myLength / 2.0 || !myD.myIsShown) {
                myCurve->mySegment.AddToContainer(myContainer);
                ConnectTextToBase(textBox);
            } else {
                DrawClippedLine(textBox);
            }
        } else if (placement == 3) {
            ConnectTextToBase(textBox);
            myCurve->mySegment.AddToContainer(myContainer);
        }
    }

    void TextBeyondEnd(bool& outside1, bool& outside2)
    {
        const BasePMIG_CurveSegment shoulder =
            myCurve->Extension(myD.myBasePoint2, myDirection, myS * myD.myShoulderLength);
        shoulder.AddToContainer(myContainer);
        const ModelData_Point2d corner = shoulder.BariValue(1.0);
        const double k = myD.myTextShift.X() != 0.0 ? myD.myTextShift.X() : myData.myDimensionsSystemValue;
        ModelData_Point2d lineEnd = corner + gp_XY(myS * k, 0.0);
        const Position side = k > 0.0 ? Position::LeftMiddle : Position::RightMiddle;
        const ModelData_Box2d box =
            PlaceValue({lineEnd.X() + myBefore.Left() - myValueBox.Left(), lineEnd.Y()}, Position::LeftMiddle);
        GapFromTextBox(lineEnd, box, side);
        myContainer.AddLine2d(corner, lineEnd);
        myCurve->mySegment.AddToContainer(myContainer);
        if (myD.myArrowMode == BothArrowsReversed || (myD.myArrowMode == AutomaticArrows && ArrowsOutside()))
            FartherBaseFlags(lineEnd, outside1, outside2);
    }

    void TextOnLeg(bool& outside1, bool& outside2)
    {
        const gp_XY u = CATPMIG_Unit(myD.myBasePoint1 - myD.myBasePoint2);
        const gp_XY w = CATPMIG_Unit(myD.mySidePoint2 - myD.myBasePoint1);
        const gp_XY n(-u.Y(), u.X());
        // The vector n is square to the dimension line and w points towards the measured geometry.
        // When the two agree the angle is negated, so the leg turns to the other side.
        const double sigma = n.Dot(w) > 0.0 ? -1.0 : 1.0;
        const gp_XY v = CATPMIG_Unit(CATPMIG_Rotated(u, sigma * myD.myLegAngle * std::numbers::pi / 180.0));
        const ModelData_Point2d corner = myCurve->myReference + v * (myD.myLegLength * myS);
        myContainer.AddLine2d(myCurve->myReference, corner);
        const Position side = (v * (myD.myLegLength * myS)).X() > 0.0 ? Position::LeftMiddle : Position::RightMiddle;
        gp_XY x(1.0, 0.0);
        // A positive shift carries on to the side the leg leans to, a negative one goes back. For
        // a leg with X = -0.5, a shift of 3 makes the product negative and the line runs left. The
        // sign is used up here, hence the absolute value below.
        if (x.Dot(v) * myD.myTextShift.X() < 0.0)
            x.Reverse();
        const double k =
            myD.myTextShift.X() != 0.0 ? std::abs(myD.myTextShift.X()) : std::abs(myData.myDimensionsSystemValue);
        ModelData_Point2d lineEnd = corner + x * (myS * k);
        const ModelData_Box2d box = PlaceValue({lineEnd.X() + SideOffset(side), lineEnd.Y()}, side);
        GapFromTextBox(lineEnd, box, x.X() > 0.0 ? Position::LeftMiddle : Position::RightMiddle);
        myContainer.AddLine2d(corner, lineEnd);
        myCurve->mySegment.AddToContainer(myContainer);
        if (myD.myArrowMode == BothArrowsReversed || (myD.myArrowMode == AutomaticArrows && ArrowsOutside()))
            outside1 = outside2 = true;
    }

    void DrawArrow(const DimensionCurve& curve, int arrowCode, const ModelData_Point2d& point, const gp_XY& direction,
                   bool stub)
    {
        CATPMIG_DrawSymbol(myContainer, ArrowSymbol(arrowCode), point, direction, myStyle);
        constexpr int NoStubArrow = 8;
        // The stub runs against the arrow's direction, which for an arrow turned inwards is out of
        // the dimension. Arrow code 8 gets none.
        if (stub && arrowCode != NoStubArrow)
            curve.Extension(point, CATPMIG_Unit(-direction), myData.myDimensionLineExtension * myS)
                .AddToContainer(myContainer);
    }

    const CATPMISchema_Dimension& myD;
    const CATPMIG_DrawStyle& myStyle;
    const CATPMIG_PMITableData& myData;
    BasePMIG_GraphicsContainer& myContainer;
    BasePMIG_GraphicsContainer& myValue;
    double myS;
    // The straight distance between the base points, for an angle too.
    double myLength;
    // Before the view's scale, which MoveByGap applies.
    double myGap;
    // Set by DrawLinear before it calls the text methods, which rely on it; DrawRadial does
    // without it.
    std::optional<DimensionCurve> myCurve;
    // From base point 2 to base point 1, or the opposite way when the direction selector is 1.
    gp_XY myDirection;
    ModelData_Box2d myValueBox;
    ModelData_Box2d myBefore;
    ModelData_Box2d myAfter;
};

BasePMIG_ValueSettings ValueSettings(const CATPMISchema_Dimension& d, double letters)
{
    BasePMIG_ValueSettings settings;
    if (!d.myPrefixMarkup.IsNull())
        settings.myPrefix = CATPMIG_SplitMarkup(d.myPrefixMarkup.View());
    if (!d.mySuffixMarkup.IsNull())
        settings.mySuffix = CATPMIG_SplitMarkup(d.mySuffixMarkup.View());
    const bool isAngle = IsDegreeUnit(d.myValueUnit) || d.myValueUnit == RadianUnit;
    const double factor = UnitFactor(d.myValueUnit);
    settings.myIsAngle = IsDegreeUnit(d.myValueUnit);
    settings.myHeight = letters;
    settings.myGap = TextSpacingShare * letters;
    settings.myValue = d.myValue * factor;
    // The tolerances of an angle are stored in the unit it is shown in.
    const double toleranceFactor = isAngle ? 1.0 : factor;
    // A length tolerance is converted like its value: 2.54 mm in an inch unit becomes 0.1.
    settings.myUpperTolerance = d.myUpperTolerance * toleranceFactor;
    settings.myLowerTolerance = d.myLowerTolerance * toleranceFactor;
    settings.myToleranceDisplay = ToleranceDisplayOf(d);
    settings.myDecimals = Decimals(d.myPrecisionStep);
    return settings;
}

bool IsLinear(int kind)
{
    constexpr std::array<int, 9> Kinds = {0, 1, 2, 4, 7, 10, 11, 12, 26};
    return std::ranges::find(Kinds, kind) != Kinds.end();
}

bool IsRadial(int kind)
{
    return kind == 5 || kind == 9 || kind == 23;
}

} // namespace

ModelData_PMIData CATPMIG_ConvertDimension(const CATPMISchema_Dimension& dimension, const CATPMISchema_View& view,
                                           CATPMIG_ConverterContext& context)
{
    const CATPMIG_DrawStyle style{&context.myDisplayData, view.myScale * dimension.myTextHeight, view.myScale};
    const ModelData_Plane plane = CATPMIG_MakeAnnotationPlane(dimension, view);
    BasePMIG_GraphicsContainer container(plane);
    BasePMIG_GraphicsContainer value(plane);
    const double letters = BasePMIG_TextHelper::AdaptToOCCFontHeight(style.myHeight);
    // Has to come before DrawValueTexts, which measures what is rendered here and sets the side
    // texts against it.
    BasePMIG_DimensionMainValueRenderer(ValueSettings(dimension, letters), value).Render(dimension.myIsShown, {0, 0});
    DimensionDrawing drawing(dimension, style, container, value);
    drawing.DrawValueTexts(letters);
    // A kind in neither group, such as the default -1, leaves the container empty.
    if (IsLinear(dimension.myKind))
        drawing.DrawLinear();
    else if (IsRadial(dimension.myKind))
        drawing.DrawRadial();
    return CATPMIG_MakePMIData(container, ModelData_PMIType::Dimension, dimension, context);
}

} // namespace tovan::internal

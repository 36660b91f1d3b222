#pragma once

#include <tovan/pmi/ModelData_PMI.hxx>

#include <gp_XY.hxx>

// Drawing annotations in the 2D coordinates of their plane. Texts are measured by fixed nominal metrics: each
// character advances by a fixed share of the height, and a text's box runs from its baseline up by its height.

namespace tovan {

using ModelData_Point2d = gp_XY;

//! A box in the plane; a void one holds no point and counts as infinite.
class TOVAN_CORE_API ModelData_Box2d
{
public:
    ModelData_Box2d() = default;
    ModelData_Box2d(const ModelData_Point2d& corner1, const ModelData_Point2d& corner2);

    bool IsInfinite() const { return myIsVoid; }
    void Add(const ModelData_Point2d& point);
    void Add(const ModelData_Box2d& box);

    //! Larger by \a margin on every side; a void box stays void.
    ModelData_Box2d Enlarged(double margin) const { return Enlarged(margin, margin); }
    ModelData_Box2d Enlarged(double dx, double dy) const;

    //! Inside or on the border.
    bool Contains(const ModelData_Point2d& point) const;

    double Left() const { return myMin.X(); }
    double Right() const { return myMax.X(); }
    double Bottom() const { return myMin.Y(); }
    double Top() const { return myMax.Y(); }
    double Width() const { return myMax.X() - myMin.X(); }
    double Height() const { return myMax.Y() - myMin.Y(); }
    ModelData_Point2d Centre() const { return (myMin + myMax) * 0.5; }

private:
    ModelData_Point2d myMin;
    ModelData_Point2d myMax;
    bool myIsVoid = true;
};

//! Which point of a box is meant.
enum class BasePMIG_Position
{
    TopMiddle = 0,
    BottomMiddle = 1,
    LeftMiddle = 2,
    RightMiddle = 3,
    BottomLeft = 4,
    TopLeft = 5,
    BottomRight = 6,
    TopRight = 7,
    Centre = 8
};

//! A point and the point of a box that is to lie on it.
struct BasePMIG_PositionPoint
{
    ModelData_Point2d myPoint;
    BasePMIG_Position myPosition = BasePMIG_Position::Centre;
};

namespace BasePMIG_PositionHelper {

//! That point of \a box; the origin for a void box.
TOVAN_CORE_API ModelData_Point2d Apply(const ModelData_Box2d& box, BasePMIG_Position position);

//! The centre of a square of side \a side whose point \a placement.myPosition lies on \a placement.myPoint.
TOVAN_CORE_API ModelData_Point2d ComputeCenterOfSquareBox(const BasePMIG_PositionPoint& placement, double side);

} // namespace BasePMIG_PositionHelper

//! 2D drawing on a plane. Containers are appended into one another; all of them are in the plane's coordinates.
class TOVAN_CORE_API BasePMIG_GraphicsContainer
{
public:
    struct Polyline
    {
        std::vector<ModelData_Point2d> myPoints;
        bool myIsFilled = false;
    };

    struct Text
    {
        std::string myText;
        ModelData_Point2d myOrigin; //!< The bottom left.
        double myHeight = 0.0;
    };

    struct Symbol
    {
        int myCode = 0;
        ModelData_Point2d myOrigin; //!< The bottom left.
        double mySize = 0.0;
    };

    explicit BasePMIG_GraphicsContainer(const ModelData_Plane& plane = {}) : myPlane(plane) {}

    const ModelData_Plane& Plane() const { return myPlane; }
    void SetPlane(const ModelData_Plane& plane) { myPlane = plane; }

    bool IsEmpty() const { return myPolylines.empty() && myTexts.empty() && mySymbols.empty(); }

    void AddLine2d(const ModelData_Point2d& from, const ModelData_Point2d& to);
    void AddPolyline(std::vector<ModelData_Point2d> points, bool filled = false);
    void AddTriangle(const ModelData_Point2d& p1, const ModelData_Point2d& p2, const ModelData_Point2d& p3);
    void AddFilledTriangle(const ModelData_Point2d& p1, const ModelData_Point2d& p2, const ModelData_Point2d& p3);
    //! An arc from angle \a start to angle \a end, counter-clockwise, in radians.
    void AddCircle(const ModelData_Point2d& centre, double radius, double start, double end);
    void AddFilledCircle(const ModelData_Point2d& centre, double radius);
    //! A cross of two diagonals whose ends lie on a square of side \a size.
    void AddCross(const ModelData_Point2d& centre, double size);
    void AddBox(const ModelData_Box2d& box);
    void AddFilledBox(const ModelData_Box2d& box);
    //! A wave of one period, \a length long, across a line that arrives at \a point along \a direction.
    void AddWave(const ModelData_Point2d& point, const gp_XY& direction, double length);

    //! Answers the box of the text.
    ModelData_Box2d AddText(const std::string& text, const ModelData_Point2d& origin, double height);
    //! A symbol in a square of side \a height whose bottom left is \a origin; answers that square.
    ModelData_Box2d AddSymbolTextAligned(int code, const ModelData_Point2d& origin, double height);

    //! All that the container holds; void when it holds nothing.
    ModelData_Box2d ComputeBox() const;

    //! Moves what \a other holds so that the point \a placement.myPosition of its box lies on \a placement.myPoint,
    //! and adds it; answers its box there. Adds nothing for an empty container.
    ModelData_Box2d AppendContainer(const BasePMIG_GraphicsContainer& other, const BasePMIG_PositionPoint& placement);

    //! The point of the plane in space.
    gp_Pnt Make3d(const ModelData_Point2d& point) const;

    //! What the container holds, in space, scaled about the plane's origin.
    ModelData_PMIGraphicalElementHandle MakeGraphicalElement(double scale) const;

    const std::vector<Polyline>& Polylines() const { return myPolylines; }
    const std::vector<Text>& Texts() const { return myTexts; }
    const std::vector<Symbol>& Symbols() const { return mySymbols; }

private:
    ModelData_Plane myPlane;
    std::vector<Polyline> myPolylines;
    std::vector<Text> myTexts;
    std::vector<Symbol> mySymbols;
};

//! A cell of a line of text or of a tolerance frame: a text, or a symbol of the drawing vocabulary.
struct BasePMIG_ParsedText
{
    std::string myText;
    int mySymbolCode = 0;
    bool myIsSymbol = false;
};

namespace BasePMIG_TextHelper {

//! The height of the letters drawn for a text of nominal height \a height.
TOVAN_CORE_API double AdaptToOCCFontHeight(double height);

//! How far the text advances.
TOVAN_CORE_API double SimpleTextLength(const std::string& text, double height);

TOVAN_CORE_API ModelData_Box2d ComputeTextBox(const BasePMIG_GraphicsContainer& container);

//! Draws the cells one after the other from \a origin, the baseline's start; answers their box.
TOVAN_CORE_API ModelData_Box2d RenderSingleLine(const std::vector<BasePMIG_ParsedText>& cells,
                                                const ModelData_Point2d& origin, double height,
                                                BasePMIG_GraphicsContainer& container);

} // namespace BasePMIG_TextHelper
} // namespace tovan

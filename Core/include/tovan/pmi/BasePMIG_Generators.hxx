#pragma once

#include <tovan/pmi/BasePMIG_GraphicsContainer.hxx>

// The layouts that annotations share: the feature control frame of a tolerance, the value of a dimension with its
// tolerances, and the pieces of lines and arcs that dimension lines and leaders are cut into.

namespace tovan {

//! Lays out a feature control frame: rows from the top down, each a row of framed cells.
class TOVAN_CORE_API BasePMIG_FrameGen
{
public:
    //! One framed cell of a row. Its kind tells the characteristic symbol (0) from a compartment (1).
    struct Frame
    {
        int myKind = 0;
        std::vector<BasePMIG_ParsedText> myCells;
    };

    //! \param placement where the whole frame's box lies
    //! \param height of its texts
    BasePMIG_FrameGen(const BasePMIG_PositionPoint& placement, double height);

    void ReserveRows(std::size_t count);
    //! Adds rows up to \a row when it lies beyond them.
    void AppendFrameToRow(std::size_t row, Frame frame);

    //! Draws the frame into \a container.
    void FinalizeFrame(BasePMIG_GraphicsContainer& container);

    //! One box for each row, where FinalizeFrame drew it.
    std::vector<ModelData_Box2d> ComputeRowBoxes() const;

    //! The box of that row; void (infinite) for a row that does not exist.
    ModelData_Box2d FrameBox(std::size_t row) const;

private:
    double CellWidth(const Frame& frame) const;
    //! The rows' boxes as if the frame's top left lay at the origin.
    std::vector<ModelData_Box2d> RowBoxesAtOrigin() const;
    gp_XY Shift() const;

    BasePMIG_PositionPoint myPlacement;
    double myHeight;
    std::vector<std::vector<Frame>> myRows;
};

//! What the value of a dimension shows and how.
struct BasePMIG_ValueSettings
{
    //! How its tolerance is shown.
    enum class ToleranceDisplay
    {
        None = 0,
        Plain = 1,        //!< no tolerance
        Limits = 2,       //!< the largest and the smallest value in place of the value
        SingleLimit = 3,  //!< the value and the upper tolerance
        Symmetric = 4,    //!< "±" and the upper tolerance
        UpperAndLower = 5 //!< the upper tolerance over the lower, each with its sign
    };

    std::vector<BasePMIG_ParsedText> myPrefix;
    std::vector<BasePMIG_ParsedText> mySuffix;
    bool myIsAngle = false; //!< The value is in degrees and shows the degree sign.
    double myHeight = 0.0;
    double myGap = 0.0; //!< Between the value and what is next to it.
    double myValue = 0.0;
    double myUpperTolerance = 0.0;
    double myLowerTolerance = 0.0; //!< With its sign.
    ToleranceDisplay myToleranceDisplay = ToleranceDisplay::None;
    int myDecimals = 2;
};

//! Writes the value of a dimension: prefix, value, tolerances, suffix, on one baseline.
class TOVAN_CORE_API BasePMIG_DimensionMainValueRenderer
{
public:
    BasePMIG_DimensionMainValueRenderer(BasePMIG_ValueSettings settings, BasePMIG_GraphicsContainer& container)
        : mySettings(std::move(settings)), myContainer(container)
    {}

    //! Draws nothing when \a shown is false. Answers the end of the baseline.
    ModelData_Point2d Render(bool shown, const ModelData_Point2d& origin);

    //! The value with its decimals, such as "12.50".
    static std::string FormatNumber(double value, int decimals);

private:
    ModelData_Point2d RenderTolerances(ModelData_Point2d cursor);

    BasePMIG_ValueSettings mySettings;
    BasePMIG_GraphicsContainer& myContainer;
};

//! A piece of a line, or an arc, run through by a parameter from 0 at its start to 1 at its end.
class TOVAN_CORE_API BasePMIG_CurveSegment
{
public:
    static BasePMIG_CurveSegment MakeLineSegment(const ModelData_Point2d& from, const ModelData_Point2d& to);
    //! Counter-clockwise about \a centre from \a from to the direction of \a to.
    static BasePMIG_CurveSegment MakeArcSegment(const ModelData_Point2d& from, const ModelData_Point2d& to,
                                                const ModelData_Point2d& centre);

    ModelData_Point2d BariValue(double t) const;

    //! The part between the parameters \a t0 and \a t1.
    BasePMIG_CurveSegment Retrimmed(double t0, double t1) const;

    //! The parameters where the segment crosses the border of \a box, in increasing order.
    std::vector<double> IntersectBox(const ModelData_Box2d& box) const;

    void AddToContainer(BasePMIG_GraphicsContainer& container) const;

private:
    BasePMIG_CurveSegment() = default;

    bool myIsArc = false;
    ModelData_Point2d myStart; //!< Of a line.
    ModelData_Point2d myEnd;
    ModelData_Point2d myCentre; //!< Of an arc.
    double myRadius = 0.0;
    double myStartAngle = 0.0;
    double myEndAngle = 0.0;
};

namespace AlgoGeom_LineIntersector {

//! Where the line through \a p1 and \a p2 meets the line through \a q1 and \a q2; false for parallel lines.
TOVAN_CORE_API bool SimplifiedIntersect2d(const ModelData_Point2d& p1, const ModelData_Point2d& p2,
                                          const ModelData_Point2d& q1, const ModelData_Point2d& q2, double tolerance,
                                          ModelData_Point2d& intersection);

} // namespace AlgoGeom_LineIntersector
} // namespace tovan

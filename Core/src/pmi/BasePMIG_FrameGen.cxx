/*
 * Lays out and draws a frame of boxed cells in rows, one below the other. Cells are collected
 * first and nothing is drawn until FinalizeFrame, because the placement anchors the box around all
 * rows, and so another cell can move the whole frame. The layout is worked out at the origin and
 * then shifted, anew on each request, so FrameBox reflects the rows added so far.
 */
#include <tovan/pmi/BasePMIG_Generators.hxx>

namespace tovan {
namespace {

//! A row is its text's height high, with half of it above and below.
constexpr double RowHeightShare = 2.0;
//! The room on either side of a cell's content, as a share of the text's height.
constexpr double CellMarginShare = 0.5;

} // namespace

BasePMIG_FrameGen::BasePMIG_FrameGen(const BasePMIG_PositionPoint& placement, double height)
    : myPlacement(placement), myHeight(height)
{}

void BasePMIG_FrameGen::ReserveRows(std::size_t count)
{
    // Rows are only ever added; a smaller count leaves the existing ones alone.
    if (myRows.size() < count)
        myRows.resize(count);
}

void BasePMIG_FrameGen::AppendFrameToRow(std::size_t row, Frame frame)
{
    // Rows skipped over are created empty: they take up height but have no width.
    ReserveRows(row + 1);
    myRows[row].push_back(std::move(frame));
}

double BasePMIG_FrameGen::CellWidth(const Frame& frame) const
{
    // The cell is drawn into a throwaway container just to measure it. Since FinalizeFrame draws
    // with the same call, the box fits the content.
    BasePMIG_GraphicsContainer scratch;
    const ModelData_Box2d content = BasePMIG_TextHelper::RenderSingleLine(frame.myCells, {0.0, 0.0}, myHeight, scratch);
    const double width = content.IsInfinite() ? 0.0 : content.Width();
    // A cell without content is still one text height wide, from its two margins.
    return width + 2.0 * CellMarginShare * myHeight;
}

std::vector<ModelData_Box2d> BasePMIG_FrameGen::RowBoxesAtOrigin() const
{
    std::vector<ModelData_Box2d> boxes;
    const double rowHeight = RowHeightShare * myHeight;
    for (std::size_t row = 0; row < myRows.size(); ++row) {
        double width = 0.0;
        for (const Frame& frame : myRows[row])
            width += CellWidth(frame);
        // The first row hangs down from y = 0. At a text height of 3 a row is 6 high, so row 1
        // spans -6 to -12.
        const double top = -rowHeight * static_cast<double>(row);
        boxes.emplace_back(gp_XY(0.0, top - rowHeight), gp_XY(width, top));
    }
    return boxes;
}

gp_XY BasePMIG_FrameGen::Shift() const
{
    ModelData_Box2d whole;
    for (const ModelData_Box2d& box : RowBoxesAtOrigin())
        whole.Add(box);
    // Moves the anchor of the whole frame, such as its top left corner, onto the placement point.
    return myPlacement.myPoint - BasePMIG_PositionHelper::Apply(whole, myPlacement.myPosition);
}

void BasePMIG_FrameGen::FinalizeFrame(BasePMIG_GraphicsContainer& container)
{
    const std::vector<ModelData_Box2d> rows = ComputeRowBoxes();
    const double margin = CellMarginShare * myHeight;
    for (std::size_t row = 0; row < myRows.size(); ++row) {
        double left = rows[row].Left();
        for (const Frame& frame : myRows[row]) {
            const double right = left + CellWidth(frame);
            container.AddBox({{left, rows[row].Bottom()}, {right, rows[row].Top()}});
            // The margin of half a height also centres the text vertically, as the row is twice as
            // high as the text.
            BasePMIG_TextHelper::RenderSingleLine(frame.myCells, {left + margin, rows[row].Bottom() + margin}, myHeight,
                                                  container);
            left = right;
        }
    }
}

std::vector<ModelData_Box2d> BasePMIG_FrameGen::ComputeRowBoxes() const
{
    std::vector<ModelData_Box2d> boxes = RowBoxesAtOrigin();
    const gp_XY shift = Shift();
    for (ModelData_Box2d& box : boxes)
        box = ModelData_Box2d(gp_XY(box.Left(), box.Bottom()) + shift, gp_XY(box.Right(), box.Top()) + shift);
    return boxes;
}

// A row that does not exist gives a default box instead of an error.
ModelData_Box2d BasePMIG_FrameGen::FrameBox(std::size_t row) const
{
    const std::vector<ModelData_Box2d> boxes = ComputeRowBoxes();
    return row < boxes.size() ? boxes[row] : ModelData_Box2d();
}

} // namespace tovan

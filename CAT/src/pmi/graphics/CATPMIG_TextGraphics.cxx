/*
 * Turns a text or a tolerance read from the document into graphics on an annotation plane. Both
 * converters work in the same order: they lay out the text or the frame in a container, measure
 * its box, let the leaders start from that box, and wrap the container as PMI data. Leaders come
 * last because they need the finished box and because their own lines must not count in it.
 * Heights come from the first run of text times the scale of the view, and gaps are shares of the
 * adapted letter height.
 */
#include "pmi/graphics/CATPMIG_AnnotationGraphics.hxx"
#include "pmi/graphics/CATPMIG_LeaderGen.hxx"

#include <unordered_map>

namespace tovan::internal {
namespace {

//! Between a frame and the texts around it, as a share of the letters' height.
constexpr double TextSpacingShare = 0.2;
//! A text box that leaders avoid reaches this share below and above the text.
constexpr double AvoidedMarginShare = 0.1;

// Codes count from 1, the table from 0: code 2 reads entry 1 and gives 11. Codes below 1 or above
// 14 give 0.
int CharacteristicSymbol(int characteristic)
{
    constexpr std::array<int, 14> Symbols = {26, 11, 3, 8, 18, 27, 1, 16, 15, 32, 5, 28, 20, 30};
    return characteristic >= 1 && characteristic <= static_cast<int>(Symbols.size())
               ? Symbols[static_cast<std::size_t>(characteristic - 1)]
               : 0;
}

// One height stands for the whole text, so later runs of another size don't change gaps and
// margins. Without runs it is 0.
double FirstHeight(const CATPMISchema_TextRuns& runs)
{
    return runs.empty() ? 0.0 : runs.front().myFontHeight;
}

bool HasContent(const CATPMISchema_TextRuns& runs)
{
    return std::ranges::any_of(runs, &CATPMISchema_TextRun::HasContent);
}

// Runs that carry a symbol are left out, whatever their text holds. FillToleranceFrame takes a
// digit as the sign of a tolerance value, as opposed to a datum letter.
bool HasDigit(const CATPMISchema_TextRuns& runs)
{
    return std::ranges::any_of(runs, [](const CATPMISchema_TextRun& run) {
        return run.mySymbol.empty() && run.myText.find_first_of("0123456789") != std::string::npos;
    });
}

//! The frame of the camera, turned about its normal so that its x direction is square to \a up.
ModelData_Plane OrientByUpDirection(const ModelData_Plane& frame, const gp_XYZ& up)
{
    const gp_XYZ n = frame.Direction().XYZ();
    // With the normal (0,0,1) and up (0,1,0) this gives x = (1,0,0), so that up becomes the y
    // direction of a right-handed frame.
    const gp_XYZ x = up.Crossed(n);
    // Up is zero or parallel to the normal and gives no x direction; building a gp_Dir from a null
    // vector would throw.
    if (x.Modulus() <= gp::Resolution())
        return frame;
    gp_Dir xDirection(x);
    if (frame.Direct() == false)
        xDirection.Reverse();
    return ModelData_Plane(frame.Location(), frame.Direction(), xDirection);
}

//! The plane facing the camera of the last capture that shows \a text; none when no capture does.
std::optional<ModelData_Plane> CameraPlane(const CATPMIG_ConverterContext& context, const CATPMISchema_View& view,
                                           const CATPMISchema_Text& text)
{
    std::optional<ModelData_Plane> plane;
    // The search goes on after a match, so a later capture replaces the plane of an earlier one.
    for (const auto& capture : context.myContent.myCaptures) {
        for (const CATPMISchema_Handle& shown : capture->myLinkedEntities) {
            const gp_XYZ normal = capture->myCameraLocation - capture->myCameraTarget;
            // Entities are matched by identifier, not by address. A camera that stands on its own
            // target has no viewing direction and is passed over, as gp_Dir can't be built from
            // it.
            if (!shown || shown->myId != text.myId || normal.Modulus() <= gp::Resolution())
                continue;
            plane = OrientByUpDirection(ModelData_Plane(gp_Pnt(view.myOrigin), gp_Dir(normal)), capture->myCameraUp);
        }
    }
    return plane;
}

// Lays the runs out in a container of their own first, so that the block can be placed as a whole
// by its anchor. The box it takes up joins the avoided boxes, which the leaders are given later.
void AddToleranceText(const CATPMISchema_TextRuns& runs, const CATPMIG_DrawStyle& style,
                      const BasePMIG_PositionPoint& placement, BasePMIG_GraphicsContainer& container,
                      std::vector<ModelData_Box2d>& avoided)
{
    if (!HasContent(runs))
        return;
    BasePMIG_GraphicsContainer text(container.Plane());
    CATPMIG_MakeTextBlock(runs, style, text);
    // Runs with content may still yield no graphics, and then there is no box to avoid.
    if (text.IsEmpty())
        return;
    const double letters = BasePMIG_TextHelper::AdaptToOCCFontHeight(style.myHeight);
    // Widened up and down only: letters of height 3 add 0.3 below and 0.3 above, and nothing at
    // the sides.
    avoided.push_back(container.AppendContainer(text, placement).Enlarged(0.0, AvoidedMarginShare * letters));
}

// The symbols of the characteristics go in first, one per row, so that each is the leftmost cell
// of its row; the compartments are then appended behind them.
void FillToleranceFrame(const CATPMISchema_Tolerance& tolerance, BasePMIG_FrameGen& frame,
                        BasePMIG_GraphicsContainer& container)
{
    frame.ReserveRows(tolerance.myCharacteristicCodes.size());
    for (std::size_t row = 0; row < tolerance.myCharacteristicCodes.size(); ++row)
        frame.AppendFrameToRow(row, {0, {{{}, CharacteristicSymbol(tolerance.myCharacteristicCodes[row]), true}}});
    // Compartments come as one flat list, and the row is found from their content. "0.1", "A",
    // "0.2", "B" put the first two in row 0, then "0.2" moves on to row 1 and "B" stays there.
    // Blank compartments add no cell and never change the row.
    std::size_t row = 0;
    for (std::size_t i = 0; i < tolerance.myCompartments.size(); ++i) {
        const CATPMISchema_TextRuns& compartment = tolerance.myCompartments[i];
        if (!HasContent(compartment))
            continue;
        // A value after the first compartment opens the next row.
        if (i > 0 && HasDigit(compartment))
            ++row;
        frame.AppendFrameToRow(row, {1, CATPMIG_TagsToSymbolCodes(compartment)});
    }
    frame.FinalizeFrame(container);
}

} // namespace

ModelData_PMIData CATPMIG_ConvertText(const CATPMISchema_Text& text, const CATPMISchema_View& view,
                                      CATPMIG_ConverterContext& context)
{
    const ModelData_Plane ownPlane = CATPMIG_MakeAnnotationPlane(text, view);
    // Stays empty when the text doesn't face the camera or no capture shows it; the text then lies
    // in its own plane.
    const std::optional<ModelData_Plane> facing = text.myFacesCamera ? CameraPlane(context, view, text) : std::nullopt;
    BasePMIG_GraphicsContainer container(facing.value_or(ownPlane));
    BasePMIG_GraphicsContainer block(container.Plane());
    const CATPMIG_DrawStyle style{&context.myDisplayData, view.myScale * FirstHeight(text.myText), view.myScale};
    CATPMIG_MakeTextBlock(text.myText, style, block);
    ModelData_Point2d point = text.myPosition;
    if (facing) {
        // The position is given in the text's own plane. It is carried into space and then
        // measured along the axes of the facing plane, dropping the part along its normal. With a
        // shared origin, own axes x and y, and a facing plane whose axes are y and -x, (3, 4)
        // becomes (4, -3).
        const gp_Vec offset = gp_Vec(ownPlane.XDirection()) * point.X() + gp_Vec(ownPlane.YDirection()) * point.Y();
        const gp_Vec local(facing->Location(), ownPlane.Location().Translated(offset));
        point.SetCoord(local.Dot(gp_Vec(facing->XDirection())), local.Dot(gp_Vec(facing->YDirection())));
    }
    const BasePMIG_PositionPoint placement{point, CATPMIG_AnchorToPosition(text.myAnchorCode)};
    const double letters = BasePMIG_TextHelper::AdaptToOCCFontHeight(style.myHeight);
    ModelData_Box2d box;
    if (text.myIsShown) {
        container.AppendContainer(block, placement);
        box = container.ComputeBox();
    } else {
        // A hidden text is laid out in a container that is thrown away, only to learn where it
        // would stand, since its leaders are drawn all the same.
        BasePMIG_GraphicsContainer measured(container.Plane());
        const ModelData_Box2d placed = measured.AppendContainer(block, placement);
        // The box is lowered by two text spacings: with letters of height 5 by 2. If the layout
        // has no finite box, the default box is kept.
        if (!placed.IsInfinite())
            box = ModelData_Box2d({placed.Left(), placed.Bottom() - 2.0 * TextSpacingShare * letters},
                                  {placed.Right(), placed.Top()});
    }
    for (const CATPMISchema_LeaderHandle& leader : text.myLeaders) {
        if (leader)
            CATPMIG_LeaderGen::ForText(box, style, *leader, text.myLeftGap, text.myRightGap).Generate(container);
    }
    return CATPMIG_MakePMIData(container, ModelData_PMIType::Note, text, context);
}

ModelData_PMIData CATPMIG_ConvertTolerance(const CATPMISchema_Tolerance& tolerance, const CATPMISchema_View& view,
                                           CATPMIG_ConverterContext& context)
{
    if (tolerance.myCompartments.empty())
        return {};
    // Leading compartments may be empty, so the height comes from the first one that has runs. If
    // none has, it is 0.
    const auto first = std::ranges::find_if(tolerance.myCompartments, [](const auto& runs) { return !runs.empty(); });
    const double height = view.myScale * (first == tolerance.myCompartments.end() ? 0.0 : FirstHeight(*first));
    const CATPMIG_DrawStyle style{&context.myDisplayData, height, view.myScale};
    const double letters = BasePMIG_TextHelper::AdaptToOCCFontHeight(height);
    BasePMIG_GraphicsContainer container(CATPMIG_MakeAnnotationPlane(tolerance, view));
    BasePMIG_FrameGen frame({tolerance.myPosition, CATPMIG_AnchorToPosition(tolerance.myAnchorCode)}, height);
    FillToleranceFrame(tolerance, frame, container);
    // Measured while the container holds nothing but the frame, so the texts around it line up
    // with the frame and not with each other.
    const ModelData_Box2d box = container.ComputeBox();
    // Starts with the rows of the frame, and the three calls below add the texts that exist. The
    // list must be complete before the first leader is made.
    std::vector<ModelData_Box2d> avoided = frame.ComputeRowBoxes();
    // Letters of height 5 leave a gap of 1 between the frame and a text.
    const double spacing = TextSpacingShare * letters;
    AddToleranceText(tolerance.myTextBelow, style, {{box.Left(), box.Bottom() - spacing}, BasePMIG_Position::TopLeft},
                     container, avoided);
    AddToleranceText(tolerance.myTextAbove, style, {{box.Left(), box.Top() + spacing}, BasePMIG_Position::BottomLeft},
                     container, avoided);
    AddToleranceText(tolerance.myTextRight, style,
                     {{box.Right() + spacing, (box.Bottom() + box.Top()) * 0.5}, BasePMIG_Position::LeftMiddle},
                     container, avoided);
    for (const CATPMISchema_LeaderHandle& leader : tolerance.myLeaders) {
        if (!leader)
            continue;
        // Knee lengths are kept by signed attach code while the leader holds an unsigned one,
        // hence the cast. A leader whose code has no entry gets a gap of 0.
        const auto knee = tolerance.myKneeLengths.find(static_cast<std::int32_t>(leader->myAttachCode));
        const double gap = knee == tolerance.myKneeLengths.end() ? 0.0 : knee->second;
        CATPMIG_LeaderGen::ForTolerance(box, frame, avoided, style, *leader, gap).Generate(container);
    }
    return CATPMIG_MakePMIData(container, ModelData_PMIType::GeometricTolerance, tolerance, context);
}

} // namespace tovan::internal

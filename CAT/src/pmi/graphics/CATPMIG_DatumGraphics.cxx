/*
 * Draws the labels of datum features and datum targets. Both generators begin with StartDatum,
 * which sets the plane and scales the text height, then draw the frame or circle around a centre
 * found from the annotation's anchor, then the label lines, and last the leaders. The sizes of the
 * shapes are multiples of the scaled height, so they grow with the view's scale.
 */
#include "pmi/graphics/CATPMIG_AnnotationGraphics.hxx"
#include "pmi/graphics/CATPMIG_LeaderGen.hxx"

#include <numbers>

namespace tovan::internal {
namespace {

//! The radius of a datum target's circle, as a share of its label's height.
constexpr double TargetRadiusShare = 1.75;

// What both generators need before they draw: the label's height after the view's scale, a style
// with that height, and the point and anchor that place the shape.
struct DatumStart
{
    double myHeight;
    CATPMIG_DrawStyle myStyle;
    BasePMIG_PositionPoint myPlacement;
};

// Must run before anything is drawn, since AddLabelLine makes its text container on the plane set
// here. A label height of 3.5 in a view of scale 2 gives 7.
DatumStart StartDatum(const CATPMIG_LabelText& label, const CATPMISchema_AnnotationEntity& entity,
                      const CATPMISchema_View& view, CATPMIG_ConverterContext& context,
                      BasePMIG_GraphicsContainer& container)
{
    container.SetPlane(CATPMIG_MakeAnnotationPlane(entity, view));
    const double height = view.myScale * label.myHeight;
    return {height,
            {&context.myDisplayData, height, view.myScale},
            {entity.myPosition, CATPMIG_AnchorToPosition(entity.myAnchorCode)}};
}

// The line is built in a container of its own so that it can be centred as a block. A label with
// fewer lines is accepted: the absent line is skipped.
void AddLabelLine(const CATPMIG_LabelText& label, std::size_t line, const CATPMIG_DrawStyle& style,
                  const ModelData_Point2d& centre, BasePMIG_GraphicsContainer& container)
{
    if (line >= label.myLines.size())
        return;
    BasePMIG_GraphicsContainer text(container.Plane());
    CATPMIG_MakeTextBlock(label.myLines[line], style, text);
    container.AppendContainer(text, {centre, BasePMIG_Position::Centre});
}

// Call this after the frame or circle is drawn, because the leader generator starts from the box
// of what the container holds.
void AddLeaders(const CATPMISchema_AnnotationEntity& entity, const CATPMIG_DrawStyle& style, CATPMIG_LeaderKind kind,
                double boxExtent, BasePMIG_GraphicsContainer& container)
{
    for (const CATPMISchema_LeaderHandle& leader : entity.myLeaders) {
        if (!leader)
            continue;
        CATPMIG_LeaderGen generator(container.ComputeBox(), style, *leader, kind);
        generator.AddSideExtent(1, boxExtent);
        generator.Generate(container);
    }
}

} // namespace

// The square has sides of twice the text height: 7 for a height of 3.5. Only the first label line
// is drawn.
void CATPMIG_MakeDatumFeatureLeader(const CATPMIG_LabelText& label, const CATPMISchema_AnnotationEntity& entity,
                                    const CATPMISchema_View& view, CATPMIG_ConverterContext& context,
                                    BasePMIG_GraphicsContainer& container)
{
    const DatumStart start = StartDatum(label, entity, view, context, container);
    const double h = start.myHeight;
    const ModelData_Point2d centre = BasePMIG_PositionHelper::ComputeCenterOfSquareBox(start.myPlacement, 2.0 * h);
    container.AddBox({centre - gp_XY(h, h), centre + gp_XY(h, h)});
    AddLabelLine(label, 0, start.myStyle, centre, container);
    AddLeaders(entity, start.myStyle, CATPMIG_LeaderKind::DatumFeature, h, container);
}

void CATPMIG_MakeDatumTargetLeader(const CATPMIG_LabelText& label, const CATPMISchema_AnnotationEntity& entity,
                                   const CATPMISchema_View& view, CATPMIG_ConverterContext& context,
                                   BasePMIG_GraphicsContainer& container)
{
    const DatumStart start = StartDatum(label, entity, view, context, container);
    // With a height of 4 the radius is 7, and the two label lines are centred 3.5 above and below
    // the diameter.
    const double r = TargetRadiusShare * start.myHeight;
    const ModelData_Point2d c = BasePMIG_PositionHelper::ComputeCenterOfSquareBox(start.myPlacement, 2.0 * r);
    container.AddCircle(c, r, 0.0, 2.0 * std::numbers::pi);
    container.AddLine2d(c - gp_XY(r, 0.0), c + gp_XY(r, 0.0));
    AddLabelLine(label, 0, start.myStyle, c + gp_XY(0.0, r / 2.0), container);
    AddLabelLine(label, 1, start.myStyle, c - gp_XY(0.0, r / 2.0), container);
    AddLeaders(entity, start.myStyle, CATPMIG_LeaderKind::DatumTarget, r, container);
}

} // namespace tovan::internal

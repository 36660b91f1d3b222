#include "topology/Algo_Repair.hxx"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Root.hxx>
#include <ShapeFix_Shape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <optional>
#include <vector>

namespace tovan::Algo_Shape {
namespace {

//! What the repair of an invalid body may do to tolerances, mm.
constexpr double LeastTolerance = 1e-7;
constexpr double GreatestTolerance = 1.0;

void SetTolerances(ShapeFix_Root& fix, double tolerance)
{
    fix.SetPrecision(tolerance);
    fix.SetMinTolerance(LeastTolerance);
    fix.SetMaxTolerance(GreatestTolerance);
}

//! The shape with each face of \a rejected repaired alone, when that makes it valid. The faces are
//! repaired on a copy, for their repair changes edges in place, and the whole repair must start from the shape as
//! it came when this is not enough. The history leads from each shape to its copy, and from there to what replaced
//! the copy.
std::optional<TopoDS_Shape> WithRepairedFaces(const TopoDS_Shape& shape, const std::vector<TopoDS_Face>& rejected,
                                              double tolerance, Handle(ShapeBuild_ReShape)* history)
{
    // Where the analyzer passes every face but rejects a shell or a solid, the whole repair mends it.
    if (rejected.empty())
        return std::nullopt;
    BRepBuilderAPI_Copy copy(shape);
    const Handle(ShapeBuild_ReShape) context = new ShapeBuild_ReShape;
    for (const TopoDS_Face& face : rejected) {
        ShapeFix_Face fix;
        fix.SetContext(context);
        SetTolerances(fix, tolerance);
        fix.Init(TopoDS::Face(context->Apply(copy.ModifiedShape(face))));
        fix.Perform();
    }
    // The faces alone first: the analysis of the whole shape costs as much as the repair of a few faces.
    for (const TopoDS_Face& face : rejected) {
        if (!BRepCheck_Analyzer(context->Apply(copy.ModifiedShape(face))).IsValid())
            return std::nullopt;
    }
    const TopoDS_Shape repaired = context->Apply(copy.Shape());
    if (!BRepCheck_Analyzer(repaired).IsValid())
        return std::nullopt;
    if (history) {
        TopTools_IndexedMapOfShape shapes;
        TopExp::MapShapes(shape, shapes);
        for (int index = 1; index <= shapes.Extent(); ++index)
            context->Replace(shapes(index), copy.ModifiedShape(shapes(index)));
        *history = context;
    }
    return repaired;
}

} // namespace

Analysis Analyse(const TopoDS_Shape& shape)
{
    const BRepCheck_Analyzer analyzer(shape);
    Analysis analysis;
    analysis.myIsValid = analyzer.IsValid();
    if (analysis.myIsValid)
        return analysis;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int index = 1; index <= faces.Extent(); ++index) {
        if (!analyzer.IsValid(faces(index)))
            analysis.myRejectedFaces.push_back(TopoDS::Face(faces(index)));
    }
    return analysis;
}

TopoDS_Shape Repaired(const TopoDS_Shape& shape, const std::vector<TopoDS_Face>& rejectedFaces, double tolerance,
                      Handle(ShapeBuild_ReShape)* history)
{
    try {
        if (std::optional<TopoDS_Shape> repaired = WithRepairedFaces(shape, rejectedFaces, tolerance, history))
            return *std::move(repaired);
    } catch (const Standard_Failure&) {
        // The faces were repaired on a copy; the whole repair starts from the shape as it came.
    }
    const Handle(ShapeFix_Shape) fix = new ShapeFix_Shape(shape);
    SetTolerances(*fix, tolerance);
    fix->Perform();
    if (history)
        *history = fix->Context();
    return fix->Shape();
}

} // namespace tovan::Algo_Shape

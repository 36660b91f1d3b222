#include "topology/Algo_Repair.hxx"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Solid.hxx>
#include <NCollection_DataMap.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Root.hxx>
#include <ShapeFix_Shape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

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

bool HasNoError(const BRepCheck_ListOfStatus& statuses)
{
    return statuses.First() == BRepCheck_NoError;
}

//! The verdict of BRepCheck_Analyzer, reached a face at a time. The analyzer holds a record of every subshape and of
//! every context in which it was checked, several times the memory of the shape, but it passes a shape only on the
//! checks of each subshape in its own face, of each shell in its solid and of the solids themselves; so each face is
//! analysed alone, and the shells and solids are checked by themselves.
class FaceByFaceAnalysis
{
public:
    bool IsValid(const TopoDS_Shape& shape)
    {
        switch (shape.ShapeType()) {
        case TopAbs_COMPOUND:
        case TopAbs_COMPSOLID:
            return AreValid(shape);
        case TopAbs_SOLID:
            return IsValidSolid(TopoDS::Solid(shape));
        case TopAbs_SHELL:
            return IsValidShell(TopoDS::Shell(shape), TopoDS_Solid()) && AreValid(shape);
        case TopAbs_FACE:
            return IsValidFace(TopoDS::Face(shape));
        default:
            return BRepCheck_Analyzer(shape).IsValid();
        }
    }

    //! Whether the face passes. Each face is analysed once in each orientation in which it comes.
    bool IsValidFace(const TopoDS_Face& face)
    {
        if (const bool* known = myFaces.Seek(face))
            return *known;
        const bool isValid = BRepCheck_Analyzer(face).IsValid();
        myFaces.Bind(face, isValid);
        return isValid;
    }

private:
    bool AreValid(const TopoDS_Shape& shape)
    {
        for (TopoDS_Iterator children(shape); children.More(); children.Next()) {
            if (!IsValid(children.Value()))
                return false;
        }
        return true;
    }

    bool IsValidSolid(const TopoDS_Solid& solid)
    {
        try {
            if (!HasNoError(BRepCheck_Solid(solid).Status()))
                return false;
        } catch (const Standard_Failure&) {
            return false;
        }
        for (TopoDS_Iterator children(solid); children.More(); children.Next()) {
            const TopoDS_Shape& child = children.Value();
            const bool isValid = child.ShapeType() == TopAbs_SHELL
                                     ? IsValidShell(TopoDS::Shell(child), solid) && AreValid(child)
                                     : IsValid(child);
            if (!isValid)
                return false;
        }
        return true;
    }

    //! The checks of the shell itself and, when it has one, in its solid.
    static bool IsValidShell(const TopoDS_Shell& shell, const TopoDS_Solid& solid)
    {
        try {
            BRepCheck_Shell check(shell);
            if (!solid.IsNull())
                check.InContext(solid);
            return HasNoError(check.Status()) &&
                   (solid.IsNull() || !check.IsStatusOnShape(solid) || HasNoError(check.StatusOnShape(solid)));
        } catch (const Standard_Failure&) {
            return false;
        }
    }

    NCollection_DataMap<TopoDS_Shape, bool, TopTools_OrientedShapeMapHasher> myFaces;
};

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
    FaceByFaceAnalysis analysis;
    for (const TopoDS_Face& face : rejected) {
        if (!analysis.IsValidFace(TopoDS::Face(context->Apply(copy.ModifiedShape(face)))))
            return std::nullopt;
    }
    const TopoDS_Shape repaired = context->Apply(copy.Shape());
    if (!analysis.IsValid(repaired))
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
    FaceByFaceAnalysis faceByFace;
    Analysis analysis;
    analysis.myIsValid = faceByFace.IsValid(shape);
    if (analysis.myIsValid)
        return analysis;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int index = 1; index <= faces.Extent(); ++index) {
        if (!faceByFace.IsValidFace(TopoDS::Face(faces(index))))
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

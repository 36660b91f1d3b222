/*
 * Turns the selected bodies of a part into shapes of a BRep representation, one after another.
 * Lookups for colours, names and folder paths are built once before the loop and serve every body.
 * Each body is then converted, mended and added to the target, and only afterwards are names and
 * attributes attached to its subshapes.
 */
#include "modelgen/CATModelG_BRepRepresentationProvider.hxx"

#include "geometry/CATG_DriverDispatcher.hxx"
#include "geometry/CATG_Generator.hxx"
#include "modelgen/CATModelG_BodySelection.hxx"
#include "modelgen/CATModelG_SubshapeAttributes.hxx"

#include <tovan/topology/Algo_Shape.hxx>

#include <TopoDS_HShape.hxx>

namespace tovan::internal {

void CATModelG_BRepRepresentationProvider::Provide(ModelData_BRepRepresentation& target,
                                                   const Base_ProgressStatus& progress)
{
    if (progress.WasCanceled())
        return;
    const CATBase_PartModel& part = *myContext->myPartModel;
    Base_ProgressScope scope(progress);
    const auto bodies = CATModelG_SelectBodiesToConvert(part, myContext->myOptions.myImportCurvesAndPoints);
    // One unit per body: with 4 bodies, each scope of 1.0 below covers a quarter of the progress.
    scope.SetRange(0.0f, static_cast<float>(bodies.size()));
    const CATModelG_ColorsFinder colours(part.myTessellation);
    const CATModelG_BodyNameMap& names = myContext->BodyNames();
    const CATModelG_FolderPathMap folderPaths = CATModelG_CollectFolderPaths(part, myContext->MappedBrpGraph());

    for (const CATSchema_Body* body : bodies) {
        // Cancelling between bodies keeps those already added to the target.
        if (progress.WasCanceled())
            return;
        const Base_ProgressScope bodyScope(scope, 1.0f);
        Base_GeneratorV2 generator = CATG_MakeGeneratorContext(part.Tolerance());
        generator.ProgressStatus() = progress;
        Base_GDriverContext context(generator);
        const auto shape = CATG_PasteChild<TopoDS_HShape>(context, body);
        if (!shape) {
            CATG_AddFailMessage(context, body, "Failed to convert CATIA body");
            continue;
        }
        Handle(ShapeBuild_ReShape) history;
        // Mending can replace subshapes, so the history is kept for the modifier below, which gets
        // the shapes from before and after.
        const TopoDS_Shape fixed = Algo_Shape::FixShape(shape->Shape(), part.Tolerance(), &history);
        target.Add(fixed);
        CATModelG_NameBRepSubshapes(*body, fixed, names, target);
        // Inherited appearance skips folder paths as well as colours; names are set either way.
        if (!myContext->myInheritsAppearance) {
            ModelG_SubshapeModifier modifier(target, generator, shape->Shape(), fixed, history);
            CATModelG_AddFolderPaths(*body, folderPaths, modifier);
            CATModelG_ApplySubshapeColors(*body, colours, modifier, *myContext->myAppearances);
        }
    }
}

} // namespace tovan::internal

/*
 * Attaches representations, properties and annotations to a part of the scene graph. The
 * representations get providers that hold the context or document and convert later, so what a
 * provider relies on is checked here, before it is made.
 */
#include "modelgen/CATModelG_PartRepresentations.hxx"

#include "modelgen/CATModelG_BRepRepresentationProvider.hxx"
#include "modelgen/CATModelG_PMITableProvider.hxx"
#include "modelgen/CATModelG_PolyRepresentationProviders.hxx"
#include "modelgen/CATModelG_PropertyTableProvider.hxx"

namespace tovan::internal {
namespace {

void AddPolyRepresentation(std::shared_ptr<ModelData_PolyRepresentation::Provider> provider, ModelData_Part& part)
{
    const auto representation = Base_MakeHandle<ModelData_PolyRepresentation>();
    representation->AddProvider(std::move(provider));
    part.AddRepresentation(representation);
}

} // namespace

void CATModelG_AddPartRepresentations(const CATModelG_ContextHandle& context, ModelData_Part& part)
{
    const auto bodies = Base_MakeHandle<ModelData_BRepRepresentation>();
    bodies->AddProvider(std::make_shared<CATModelG_BRepRepresentationProvider>(context));
    part.AddRepresentation(bodies);
    // The provider dereferences the tessellation without a test, so it must not be added for a
    // part that has none.
    if (context->myPartModel->myTessellation)
        AddPolyRepresentation(std::make_shared<CATModelG_PartPolyRepresentationProvider>(context), part);
    part.AddProperties(CATModelG_MakePropertyTable(*context->myPartModel));
    // The table is null when the part has no views, and that null is passed on to AddPMI.
    if (context->myOptions.myReadPMI)
        part.AddPMI(CATModelG_MakePMITable(context->myPartModel));
}

void CATModelG_AddCGRRepresentation(const std::shared_ptr<const CATBase_CGRModel>& document,
                                    const std::shared_ptr<ModelData_AppearanceRepository>& appearances,
                                    ModelData_Part& part, bool inheritsAppearance)
{
    // The content is checked as well as the document, because the provider dereferences both.
    if (document && document->myContent)
        AddPolyRepresentation(
            std::make_shared<CATModelG_CGRPolyRepresentationProvider>(document, appearances, inheritsAppearance), part);
}

} // namespace tovan::internal

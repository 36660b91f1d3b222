/*
 * Turns a loaded document into content of the target model. The dispatcher chooses by the
 * document's dynamic type: a part or a CGR document gets a root part named after its file, to
 * which its representations are then added, while a product is walked by a visitor that has a
 * converter build the structure. A document of another kind adds nothing.
 */
#include "modelgen/CATModelG_Transfer.hxx"

#include "modelgen/CATModelG_PartRepresentations.hxx"
#include "modelgen/CATModelG_ProductStructureConversion.hxx"

#include <tovan/base/Base_Helper.hxx>

namespace tovan::internal {
namespace {

ModelData_Part& AddRootPart(const CATBase_BaseModel& document, ModelData_Model& target)
{
    // The caller gets a plain reference, so this relies on the target to keep the part once the
    // local handle is gone.
    const auto part = Base_MakeHandle<ModelData_Part>(Base_Helper::BaseName(document.myFileName));
    target.AddRoot(part);
    return *part;
}

void TransferPart(const std::shared_ptr<const CATBase_PartModel>& document, const CATModelG_TransferContext& context)
{
    const auto providerContext = std::make_shared<CATModelG_RepresentationProviderContext>(
        document, context.myTarget.Appearances(), context.myOptions, /*inheritsAppearance=*/false);
    CATModelG_AddPartRepresentations(providerContext, AddRootPart(*document, context.myTarget));
}

void TransferCGR(const std::shared_ptr<const CATBase_CGRModel>& document, ModelData_Model& target)
{
    CATModelG_AddCGRRepresentation(document, target.Appearances(), AddRootPart(*document, target),
                                   /*inheritsAppearance=*/false);
}

//! Loads each document that the product refers to once, and places it as often as the product does.
void TransferProduct(const CATBase_ProductModel& document, const CATModelG_TransferContext& context)
{
    // The converter and the visitor share this repository, and the visitor also needs the
    // converter, so the three are made in this order.
    CATBase_ExternalReferencesRepository repository(context.myUnresolvedComponents, &context.myAnalyticsToken);
    CATModelG_ProductStructureConverter converter(context.myTarget, context.myOptions, repository);
    CATModelG_ProductStructureVisitorWithConverter visitor(repository, context.myOptions, converter);
    CATModelG_Assembly root(document.myFileName, CATModelG_FindRootElement(document), &document);
    root.Accept(visitor);
}

} // namespace

void CATModelG_Transfer(const std::shared_ptr<const CATBase_BaseModel>& document,
                        const CATModelG_TransferContext& context)
{
    // A cast of null gives null, so a null document fails all three tests and falls through.
    if (const auto part = std::dynamic_pointer_cast<const CATBase_PartModel>(document))
        TransferPart(part, context);
    else if (const auto graphics = std::dynamic_pointer_cast<const CATBase_CGRModel>(document))
        TransferCGR(graphics, context.myTarget);
    else if (const auto* product = dynamic_cast<const CATBase_ProductModel*>(document.get()))
        TransferProduct(*product, context);
}

} // namespace tovan::internal

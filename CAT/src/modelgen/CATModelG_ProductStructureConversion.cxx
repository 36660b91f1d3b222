/*
 * Turns the elements met on a product walk into elements of the target model and nests them as the
 * walk does. The visitor looks each element up by its key, has it converted if it is new, and then
 * enters it in the converter, which tracks inherited appearances and the repository's scopes.
 * Conversion has to come before entering, because a part asks whether the elements above it have
 * an appearance. Each Enter must be matched by a Leave, or the stack and the scopes no longer fit
 * the walk.
 */
#include "modelgen/CATModelG_ProductStructureConversion.hxx"

#include "modelgen/CATModelG_InstanceValues.hxx"
#include "modelgen/CATModelG_PartRepresentations.hxx"
#include "modelgen/CATModelG_PropertyTableProvider.hxx"

#include <tovan/base/Base_Helper.hxx>

namespace tovan::internal {

ModelData_ElementHandle CATModelG_ProductStructureConverter::Convert(const CATModelG_ProductStructureElement& element)
{
    if (const auto* assembly = dynamic_cast<const CATModelG_Assembly*>(&element))
        return ConvertAssembly(*assembly);
    if (const auto* instance = dynamic_cast<const CATModelG_Instance*>(&element))
        return ConvertInstance(*instance);
    if (const auto* part = dynamic_cast<const CATModelG_Part*>(&element))
        return ConvertPart(*part);
    return ConvertCGR(dynamic_cast<const CATModelG_CGR&>(element));
}

ModelData_ElementHandle CATModelG_ProductStructureConverter::ConvertAssembly(const CATModelG_Assembly& assembly)
{
    // The name is a path for a product document but a type name for a product defined inside one.
    // If the base name comes out empty, the whole name is used.
    const Base_UTF16String baseName = Base_Helper::BaseName(assembly.myName);
    const auto target = MakeAssembly(baseName.IsEmpty() ? assembly.myName : baseName);
    if (assembly.myRootObject && assembly.myDocument)
        target->AddProperties(CATModelG_MakePropertyTable(*assembly.myDocument));
    return target;
}

ModelData_ElementHandle CATModelG_ProductStructureConverter::ConvertInstance(const CATModelG_Instance& instance)
{
    const CATSchema_SpecObject& object = instance.myInstanceObject;
    const auto target = MakeInstance(CATModelG_InstanceName(object));
    target->SetAppearance(CATModelG_InstanceAppearance(object, *Model().Appearances()));

    // Without this option the walk skips hidden instances, so the mark is added only when both
    // sorts can occur: 0 for a visible instance, 1 for a hidden one.
    if (myOptions.myImportHiddenObjects) {
        auto table = Base_MakeHandle<ModelData_PropertyTable>();
        table->Add(ModelData_PropertyTable::IsHiddenElementPropertyName(), CATModelG_IsInstanceVisible(object) ? 0 : 1);
        target->AddProperties(std::move(table));
    }

    // The position from the context wins over the instance's own, which is only read when the
    // context is absent or has none. If neither gives a position, no transformation is set.
    std::optional<ModelData_Transformation> placement;
    if (instance.myContextObject)
        placement = CATModelG_InstanceTransformation(*instance.myContextObject);
    if (!placement)
        placement = CATModelG_InstanceTransformation(object);
    if (placement)
        target->SetTransformation(*placement);
    return target;
}

ModelData_ElementHandle CATModelG_ProductStructureConverter::ConvertPart(const CATModelG_Part& part)
{
    const auto target = MakePart(Base_Helper::BaseName(part.myName));
    // A part whose document could not be loaded remains in the model as a named part without
    // representations.
    if (part.myDocument)
        CATModelG_AddPartRepresentations(std::make_shared<CATModelG_RepresentationProviderContext>(
                                             part.myDocument, Model().Appearances(), myOptions, InheritsAppearance()),
                                         *target);
    return target;
}

ModelData_ElementHandle CATModelG_ProductStructureConverter::ConvertCGR(const CATModelG_CGR& graphics)
{
    const auto target = MakePart(Base_Helper::BaseName(graphics.myName));
    CATModelG_AddCGRRepresentation(graphics.myDocument, Model().Appearances(), *target, InheritsAppearance());
    return target;
}

void CATModelG_ProductStructureConverter::Enter(const CATModelG_ProductStructureElement& element,
                                                const ModelData_ElementHandle& target, bool isNew)
{
    // Walk builds the content of an instance after this call, so components found missing
    // meanwhile are reported while the scope of that instance is open.
    if (dynamic_cast<const CATModelG_Instance*>(&element))
        myRepository.OpenScope(target);
    // Each entry includes the ones below it on the stack, so the last alone answers for all open
    // elements. Under an instance with an appearance, an assembly without one still pushes true.
    myInheritedAppearances.push_back(target->Appearance() || InheritsAppearance());
    VisitEnter(target, isNew);
}

void CATModelG_ProductStructureConverter::Leave(const CATModelG_ProductStructureElement& element)
{
    if (dynamic_cast<const CATModelG_Instance*>(&element))
        myRepository.CloseScope();
    myInheritedAppearances.pop_back();
    VisitLeave();
}

bool CATModelG_ProductStructureVisitorWithConverter::Enter(CATModelG_ProductStructureElement& element)
{
    // Instances bypass the map: their names are all empty, so they would share one key and
    // collapse into a single element.
    if (dynamic_cast<const CATModelG_Instance*>(&element)) {
        myConverter.Enter(element, myConverter.Convert(element), true);
        return true;
    }
    // A part placed three times is converted at the first occurrence and entered all three times,
    // with isNew true only at the first. Convert does not touch the map, so the iterator is still
    // valid when the result is stored.
    auto [converted, isNew] = myConverted.try_emplace(CATModelG_ElementKey(element));
    if (isNew)
        converted->second = myConverter.Convert(element);
    myConverter.Enter(element, converted->second, isNew);
    return isNew;
}

void CATModelG_ProductStructureVisitorWithConverter::Leave(CATModelG_ProductStructureElement& element)
{
    myConverter.Leave(element);
}

} // namespace tovan::internal

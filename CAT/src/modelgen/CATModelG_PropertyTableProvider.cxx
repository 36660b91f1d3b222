/*
 * Fills a property table from the property entities of a document, and only when the table asks
 * its provider. The factory checks that there are entities and hands them to the provider, which
 * then adds measures, product data and custom properties in that order. The provider shares
 * ownership of the entities, so the table can be filled after the document is gone.
 */
#include "modelgen/CATModelG_PropertyTableProvider.hxx"

namespace tovan::internal {
namespace {

Base_UTF16String NameOf(CATPropSchema_Mechanical::Kind kind)
{
    switch (kind) {
    case CATPropSchema_Mechanical::Kind::Volume:
        return ModelData_PropertyTable::VolumePropertyName();
    case CATPropSchema_Mechanical::Kind::SurfaceArea:
        return ModelData_PropertyTable::SurfaceAreaPropertyName();
    case CATPropSchema_Mechanical::Kind::Mass:
        break;
    }
    // Reached for Mass and for a value outside the enumerators, so a name is returned in every
    // case.
    return "Mass";
}

void AddProduct(const CATPropSchema_Product& product, ModelData_PropertyTable& table)
{
    // Empty texts get no row, so a product with only a part number adds just its name here.
    const auto addText = [&](const char* name, const CATSchema_SharedString& text) {
        if (!text.View().empty())
            table.Add(name, Base_UTF16String(text.View()));
    };
    addText("Name", product.myPartNumber);
    addText("Revision", product.myRevision);
    addText("Definition", product.myDefinition);
    addText("Nomenclature", product.myNomenclature);
    addText("Description", product.myDescription);

    using Source = CATPropSchema_Product::Source;
    if (product.mySource != Source::Unknown)
        table.Add("Source", Base_UTF16String(product.mySource == Source::Made ? "Made" : "Bought"));
}

// The value is tried as each type in turn. A boolean is stored as the integer 1 or 0; a null text
// or a value of another type adds nothing, while a text that is empty but not null is added.
void AddCustom(const CATPropSchema_Custom& custom, ModelData_PropertyTable& table)
{
    const std::string_view name = custom.myName.View();
    if (const auto* integer = custom.myValue.As<int>())
        table.Add(name, *integer);
    else if (const auto* real = custom.myValue.As<double>())
        table.Add(name, *real);
    else if (const auto* boolean = custom.myValue.As<bool>())
        table.Add(name, *boolean ? 1 : 0);
    else if (const auto* text = custom.myValue.As<CATSchema_SharedString>(); text && !text->IsNull())
        table.Add(name, Base_UTF16String(text->View()));
}

class CATModelG_PropertyTableProvider final : public ModelData_PropertyTable::Provider
{
public:
    explicit CATModelG_PropertyTableProvider(std::shared_ptr<const CATPropSchema_Entities> entities)
        : myEntities(std::move(entities))
    {}

    void Provide(ModelData_PropertyTable& table) override
    {
        for (const CATPropSchema_Mechanical& measure : myEntities->myMechanical) {
            // A measure of exactly 0 is left out instead of being shown as a property.
            if (measure.myValue != 0.0)
                table.Add(NameOf(measure.myKind), measure.myValue);
        }
        if (myEntities->myProduct)
            AddProduct(*myEntities->myProduct, table);
        for (const CATPropSchema_Custom& custom : myEntities->myCustom)
            AddCustom(custom, table);
    }

private:
    std::shared_ptr<const CATPropSchema_Entities> myEntities;
};

} // namespace

boost::intrusive_ptr<ModelData_PropertyTable> CATModelG_MakePropertyTable(const CATBase_Model& document)
{
    // This check is what lets Provide dereference the entities without a test of its own.
    if (!document.myPropertyEntities)
        return nullptr;
    auto table = Base_MakeHandle<ModelData_PropertyTable>();
    table->AddProvider(std::make_shared<CATModelG_PropertyTableProvider>(document.myPropertyEntities));
    return table;
}

} // namespace tovan::internal

/*
 * Defers the conversion of annotations: the table is made at once with a provider that shares
 * ownership of the part, and the provider fills it when asked.
 */
#include "modelgen/CATModelG_PMITableProvider.hxx"

#include "pmi/graphics/CATPMIG_AnnotationConverter.hxx"

namespace tovan::internal {
namespace {

//! Keeps the part alive until the table is first read.
class CATModelG_PMITableProvider final : public ModelData_PMITable::Provider
{
public:
    explicit CATModelG_PMITableProvider(std::shared_ptr<const CATBase_PartModel> part) : myPart(std::move(part)) {}

    void Provide(ModelData_PMITable& table) override { CATPMIG_FillPMITable(myPart->myPMIData, table); }

private:
    std::shared_ptr<const CATBase_PartModel> myPart;
};

} // namespace

boost::intrusive_ptr<ModelData_PMITable> CATModelG_MakePMITable(const std::shared_ptr<const CATBase_PartModel>& part)
{
    // Only views are checked, so annotations without a view give no table.
    if (part->myPMIData.myViews.empty())
        return nullptr;
    auto table = Base_MakeHandle<ModelData_PMITable>();
    table->AddProvider(std::make_shared<CATModelG_PMITableProvider>(part));
    return table;
}

} // namespace tovan::internal

// How the transfer of a product grows with its instances. Each component file is read and converted once, however
// often it is placed, so the time should grow linearly with the number of instances. The components are products of
// their own, which are as cheap to write as parts are hard to.

#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/TemporaryFolder.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/model/ModelData_Model.hxx>

#include <benchmark/benchmark.h>

#include <unordered_set>

namespace tovan::test {
namespace {

constexpr std::uint32_t ComponentFiles = 3;

Bytes Component()
{
    FeatureStreamWriter stream;
    stream.AddFeature("Bolt", "ASMPRODUCT").NamedValue("IsRoot", true).Value("_PartNumber", "Bolt");
    return ProductDocument{stream.Data()}.Write();
}

//! A product that places the component files in turn, each instance somewhere else.
Bytes ProductOf(std::int64_t instances)
{
    FeatureStreamWriter stream;
    std::vector<FeatureLink> links;
    for (std::int64_t i = 0; i < instances; ++i) {
        const auto offset = static_cast<double>(i);
        FeatureObject& bag = stream.AddFeature("3DIC", "PRDBAGREP");
        bag.Value("_Position", std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, offset, 0, 0});
        const auto document = static_cast<std::uint32_t>(i % ComponentFiles) + 1;
        links.push_back(stream.AddFeature("Bolt", "ASMPRODUCT")
                            .Reference(FeatureLink::ToDocument(document))
                            .Value("_InstanceName", "Bolt." + std::to_string(i))
                            .Link("_BagRepsList", bag));
    }
    stream.AddFeature("Frame", "ASMPRODUCT").NamedValue("IsRoot", true).Links("_Component", links);

    ProductDocument product{stream.Data()};
    for (std::uint32_t file = 1; file <= ComponentFiles; ++file)
        product.myReferences.push_back(
            {R"(C:\designs\Component)" + std::to_string(file) + ".CATProduct", "CATProduct"});
    return product.Write();
}

std::size_t CountComponents(const ModelData_Model& model)
{
    std::unordered_set<const ModelData_SceneGraphElement*> components;
    for (const auto& instance : dynamic_cast<const ModelData_Assembly&>(*model.Roots().at(0)).Instances())
        components.insert(instance->Reference().get());
    return components.size();
}

void TransferProduct(benchmark::State& state)
{
    const TemporaryFolder folder;
    for (std::uint32_t file = 1; file <= ComponentFiles; ++file)
        folder.Save("Component" + std::to_string(file) + ".CATProduct", Component());
    const std::string path = folder.Save("Product.CATProduct", ProductOf(state.range(0)));

    std::size_t components = 0;
    for (auto _ : state) {
        CAT_Reader reader;
        ModelData_Model model;
        if (!reader.ReadFile(path) || !reader.Transfer(model))
            state.SkipWithError("The product was not read");
        components = CountComponents(model);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["components"] = static_cast<double>(components);
}

BENCHMARK(TransferProduct)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovan::test

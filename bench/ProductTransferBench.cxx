// How the transfer of a product grows with its instances. Each part file is read and converted once, however often
// it is placed, so the time should grow linearly with the number of instances.

#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/TemporaryFolder.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/base/Base_Logger.hxx>
#include <tovan/model/ModelData_Model.hxx>

#include <benchmark/benchmark.h>

#include <unordered_set>

namespace tovan::test {
namespace {

constexpr std::uint32_t PartFiles = 3;

//! A product that places the part files in turn, each instance somewhere else.
Bytes ProductOf(std::int64_t instances)
{
    FeatureStreamWriter stream;
    std::vector<FeatureLink> links;
    for (std::int64_t i = 0; i < instances; ++i) {
        const auto offset = static_cast<double>(i);
        FeatureObject& bag = stream.AddFeature("3DIC", "PRDBAGREP");
        bag.Value("_Position", std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, offset, 0, 0});
        const auto document = static_cast<std::uint32_t>(i % PartFiles) + 1;
        links.push_back(stream.AddFeature("Bolt", "ASMPRODUCT")
                            .Reference(FeatureLink::ToDocument(document))
                            .Value("_InstanceName", "Bolt." + std::to_string(i))
                            .Link("_BagRepsList", bag));
    }
    stream.AddFeature("Frame", "ASMPRODUCT").NamedValue("IsRoot", true).Links("_Component", links);

    ProductDocument product{stream.Data()};
    for (std::uint32_t file = 1; file <= PartFiles; ++file)
        product.myReferences.push_back({R"(C:\designs\Part)" + std::to_string(file) + ".CATPart"});
    return product.Write();
}

std::size_t CountParts(const ModelData_Model& model)
{
    std::unordered_set<const ModelData_SceneGraphElement*> parts;
    for (const auto& instance : dynamic_cast<const ModelData_Assembly&>(*model.Roots().at(0)).Instances()) {
        if (dynamic_cast<const ModelData_Part*>(instance->Reference().get()))
            parts.insert(instance->Reference().get());
    }
    return parts.size();
}

void TransferProduct(benchmark::State& state)
{
    const TemporaryFolder folder;
    for (std::uint32_t file = 1; file <= PartFiles; ++file)
        folder.Save("Part" + std::to_string(file) + ".CATPart", PartDocument().Write());
    const std::string path = folder.Save("Product.CATProduct", ProductOf(state.range(0)));
    Base_Logger::GlobalInstance().Redirect({}); // The parts have no meshes, which each read of them reports.

    std::size_t parts = 0;
    for ([[maybe_unused]] auto _ : state) {
        CAT_Reader reader;
        ModelData_Model model;
        if (!reader.ReadFile(path) || !reader.Transfer(model))
            state.SkipWithError("The product was not read");
        parts = CountParts(model);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["parts"] = static_cast<double>(parts);
}

BENCHMARK(TransferProduct)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovan::test

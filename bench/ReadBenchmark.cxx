// Reads the real parts that have a STEP export, and reads their exports with Open CASCADE's STEP reader, side by side.
// Single-threaded. Run as: build/bin/tovan-bench --benchmark_min_time=1

#include "support/Corpus.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/base/Base_Logger.hxx>
#include <tovan/model/ModelData_Model.hxx>
#include <tovan/model/ModelData_SceneGraph.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <STEPControl_Reader.hxx>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace tovan::bench {
namespace {

//! Asks every part for its bodies, which runs the B-rep providers.
void ProvideBodies(const ModelData_SceneGraphElement& element)
{
    if (const auto* part = dynamic_cast<const ModelData_Part*>(&element)) {
        if (ModelData_BRepRepresentation* representation = part->BRepRepresentation())
            benchmark::DoNotOptimize(representation->Bodies());
    } else if (const auto* assembly = dynamic_cast<const ModelData_Assembly*>(&element)) {
        for (const auto& instance : assembly->Instances())
            ProvideBodies(*instance->Reference());
    }
}

//! Reads and transfers the document, and with \a withBodies provides the B-rep of its parts too.
void ReadAndTransfer(benchmark::State& state, const std::string& path, bool withBodies)
{
    for (auto _ : state) {
        CAT_Reader reader;
        ModelData_Model model;
        if (!reader.ReadFile(path) || !reader.Transfer(model))
            state.SkipWithError("not read");
        if (withBodies) {
            for (const ModelData_ElementHandle& root : model.Roots())
                ProvideBodies(*root);
        }
        benchmark::DoNotOptimize(model);
    }
}

void ReadAndTransferSTEP(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        STEPControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone || reader.TransferRoots() == 0)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(reader.OneShape());
    }
}

void RegisterAll()
{
    for (const test::CorpusDocument& document : test::CorpusDocuments("CATPart")) {
        const auto step = document.myExpected.get_optional<std::string>("step");
        if (!step)
            continue;
        const std::string name = std::filesystem::path(document.myPath).stem().string();
        const std::string stepPath = test::CorpusFolder() + "/documents/" + *step;
        benchmark::RegisterBenchmark(("Read/CAT/" + name).c_str(), ReadAndTransfer, document.myPath, false);
        benchmark::RegisterBenchmark(("BRep/CAT/" + name).c_str(), ReadAndTransfer, document.myPath, true);
        benchmark::RegisterBenchmark(("Read/STEP/" + name).c_str(), ReadAndTransferSTEP, stepPath);
    }
}

} // namespace
} // namespace tovan::bench

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    tovan::Base_Logger::GlobalInstance().Redirect(nullptr);
    tovan::bench::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

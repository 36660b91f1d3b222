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

void ReadAndTransfer(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        CAT_Reader reader;
        ModelData_Model model;
        if (!reader.ReadFile(path) || !reader.Transfer(model))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(model);
    }
}

//! A part document's model is its part.
void ReadTransferAndProvide(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        CAT_Reader reader;
        ModelData_Model model;
        if (!reader.ReadFile(path) || !reader.Transfer(model) || model.Roots().size() != 1)
            state.SkipWithError("not read");
        const auto* part = dynamic_cast<const ModelData_Part*>(model.Roots().front().get());
        if (ModelData_BRepRepresentation* bodies = part ? part->BRepRepresentation() : nullptr)
            benchmark::DoNotOptimize(bodies->Bodies());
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
        benchmark::RegisterBenchmark(("Read/CAT/" + name).c_str(), ReadAndTransfer, document.myPath);
        benchmark::RegisterBenchmark(("Read/STEP/" + name).c_str(), ReadAndTransferSTEP, stepPath);
        benchmark::RegisterBenchmark(("BRep/CAT/" + name).c_str(), ReadTransferAndProvide, document.myPath);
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

// Reads the real parts that have a STEP export, and reads their exports with Open CASCADE's STEP reader, side by side;
// measures the peak memory of reading the larger documents, and the time for a face in parts of about 1,000 faces
// and of about 100. Single-threaded. Run as: build/bin/tovan-bench --benchmark_repetitions=5
// The last line sums the figures up.

#include "ResidentMemory.hxx"
#include "Summary.hxx"
#include "support/Corpus.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/base/Base_Logger.hxx>
#include <tovan/model/ModelData_Model.hxx>
#include <tovan/model/ModelData_SceneGraph.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <iostream>

namespace tovan::bench {
namespace {

//! Documents of this size and more have their peak memory measured, bytes.
constexpr std::uintmax_t LargeFile = 1'000'000;

//! The parts of "about 1,000 faces" and of "about 100".
constexpr int LargePartLeast = 700;
constexpr int LargePartMost = 1'500;
constexpr int SmallPartLeast = 70;
constexpr int SmallPartMost = 140;

using Bodies = std::vector<TopoDS_Shape>;

//! Asks every part for its bodies, which runs the B-rep providers, and collects them.
void ProvideBodies(const ModelData_SceneGraphElement& element, Bodies& bodies)
{
    if (const auto* part = dynamic_cast<const ModelData_Part*>(&element)) {
        if (ModelData_BRepRepresentation* representation = part->BRepRepresentation())
            bodies.insert(bodies.end(), representation->Bodies().begin(), representation->Bodies().end());
    } else if (const auto* assembly = dynamic_cast<const ModelData_Assembly*>(&element)) {
        for (const auto& instance : assembly->Instances())
            ProvideBodies(*instance->Reference(), bodies);
    }
}

//! Reads and transfers the document, and with \a withBodies provides the B-rep of its parts too.
Bodies Read(benchmark::State& state, const std::string& path, bool withBodies)
{
    CAT_Reader reader;
    ModelData_Model model;
    Bodies bodies;
    if (!reader.ReadFile(path) || !reader.Transfer(model))
        state.SkipWithError("not read");
    if (withBodies) {
        for (const ModelData_ElementHandle& root : model.Roots())
            ProvideBodies(*root, bodies);
    }
    benchmark::DoNotOptimize(model);
    return bodies;
}

void ReadAndTransfer(benchmark::State& state, const std::string& path, bool withBodies)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(Read(state, path, withBodies));
}

void ReadAndTransferSTEP(benchmark::State& state, const std::string& path)
{
    for ([[maybe_unused]] auto _ : state) {
        STEPControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone || reader.TransferRoots() == 0)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(reader.OneShape());
    }
}

//! The peak resident size while the document is read, over the resident size before.
double PeakMemory(benchmark::State& state, const std::string& path, bool withBodies)
{
    const std::size_t idle = StartPeakResidentSize();
    benchmark::DoNotOptimize(Read(state, path, withBodies));
    return static_cast<double>(PeakResidentSize() - idle);
}

//! The peak memory of reading and transferring the document, and of that and providing its B-rep, in all and for
//! each byte of the file.
void PeakMemory(benchmark::State& state, const std::string& path)
{
    double read = 0;
    double withBodies = 0;
    for ([[maybe_unused]] auto _ : state) {
        read = PeakMemory(state, path, false);
        withBodies = PeakMemory(state, path, true);
    }
    const auto size = static_cast<double>(std::filesystem::file_size(path));
    state.counters["read_MB"] = read / 1e6;
    state.counters[std::string(Counter::PeakPerSize)] = read / size;
    state.counters["brep_MB"] = withBodies / 1e6;
    state.counters[std::string(Counter::BRepPeakPerSize)] = withBodies / size;
}

//! Reading, transferring and providing the B-rep, for each face provided.
void TimeForAFace(benchmark::State& state, const std::string& path)
{
    Bodies bodies;
    for ([[maybe_unused]] auto _ : state)
        bodies = Read(state, path, true);
    double faces = 0;
    for (const TopoDS_Shape& body : bodies) {
        for (TopExp_Explorer explorer(body, TopAbs_FACE); explorer.More(); explorer.Next())
            ++faces;
    }
    state.counters["faces"] = faces;
    state.counters[std::string(Counter::SecondsPerFace)] =
        benchmark::Counter(faces, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::string Name(std::string_view family, const std::string& path)
{
    return std::string(family) + "/" + std::filesystem::path(path).stem().string();
}

void RegisterAll()
{
    for (const test::CorpusDocument& document : test::CorpusDocuments("CATPart")) {
        const auto step = document.myExpected.get_optional<std::string>("step");
        if (!step)
            continue;
        const std::string stepPath = test::CorpusFolder() + "/documents/" + *step;
        benchmark::RegisterBenchmark(Name(Family::ReadCAT, document.myPath).c_str(), ReadAndTransfer, document.myPath,
                                     false);
        benchmark::RegisterBenchmark(Name(Family::BRepCAT, document.myPath).c_str(), ReadAndTransfer, document.myPath,
                                     true);
        benchmark::RegisterBenchmark(Name(Family::ReadSTEP, document.myPath).c_str(), ReadAndTransferSTEP, stepPath);
    }
    for (const test::CorpusDocument& document : test::CorpusDocuments()) {
        if (document.IsReadable() && std::filesystem::file_size(document.myPath) >= LargeFile)
            benchmark::RegisterBenchmark(Name(Family::Memory, document.myPath).c_str(),
                                         static_cast<void (*)(benchmark::State&, const std::string&)>(PeakMemory),
                                         document.myPath)
                ->Iterations(1);
    }
    for (const test::CorpusDocument& document : test::CorpusDocuments("CATPart")) {
        const int faces = document.myExpected.get("faces", 0);
        if (!document.IsReadable() || document.myExpected.get("unsolved", false))
            continue;
        if (faces >= LargePartLeast && faces <= LargePartMost)
            benchmark::RegisterBenchmark(Name(Family::LargeParts, document.myPath).c_str(), TimeForAFace,
                                         document.myPath);
        else if (faces >= SmallPartLeast && faces <= SmallPartMost)
            benchmark::RegisterBenchmark(Name(Family::SmallParts, document.myPath).c_str(), TimeForAFace,
                                         document.myPath);
    }
}

} // namespace
} // namespace tovan::bench

int main(int argc, char* argv[])
{
    try {
        benchmark::Initialize(&argc, argv);
        tovan::Base_Logger::GlobalInstance().Redirect(nullptr);
        tovan::bench::RegisterAll();
        tovan::bench::Summary summary;
        benchmark::RunSpecifiedBenchmarks(&summary);
        benchmark::Shutdown();
    } catch (const std::exception& error) {
        // The corpus's lists and files are read while the benchmarks are registered.
        std::cerr << "tovan-bench: " << error.what() << '\n';
        return 1;
    }
}

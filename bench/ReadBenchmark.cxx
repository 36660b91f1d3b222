// Reads the real parts that have a STEP export, also with their B-rep neither checked nor repaired, and reads their
// exports with Open CASCADE's STEP reader, side by side; reads each of those parts first in a fresh process; provides
// the B-rep of all real parts, and again with no check and no repair; measures the peak memory of reading the larger
// documents, and the time for a face in parts of about 1,000 faces and of about 100. Single-threaded; times are the
// CPU time of the process. Run as:
//     build/bin/tovan-bench --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// The last line sums the figures up.

#include "FreshRead.hxx"
#include "Mending.hxx"
#include "Reading.hxx"
#include "ResidentMemory.hxx"
#include "Summary.hxx"
#include "support/Corpus.hxx"

#include <tovan/base/Base_Logger.hxx>

#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

namespace tovan::bench {
namespace {

//! Documents of this size and more have their peak memory measured, bytes.
constexpr std::uintmax_t LargeFile = 1'000'000;

//! The parts of "about 1,000 faces" and of "about 100".
constexpr int LargePartLeast = 700;
constexpr int LargePartMost = 1'500;
constexpr int SmallPartLeast = 70;
constexpr int SmallPartMost = 140;

//! Reads and transfers the document, and with \a withBodies provides the B-rep of its parts too.
Bodies ReadOrSkip(benchmark::State& state, const std::string& path, bool withBodies)
{
    Bodies bodies;
    if (!Read(path, withBodies ? &bodies : nullptr).myIsRead)
        state.SkipWithError("not read");
    return bodies;
}

void ReadAndTransfer(benchmark::State& state, const std::string& path, bool withBodies)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(ReadOrSkip(state, path, withBodies));
}

//! The limit of the B-rep: the shapes as converted, neither checked nor repaired, so not always valid.
void ReadAndTransferUnmended(benchmark::State& state, const std::string& path)
{
    const WithoutMending unmended;
    ReadAndTransfer(state, path, true);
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

//! The first read of the document in a fresh process, and a warm one there. Its time is that of the first read.
void ReadFirst(benchmark::State& state, const std::string& path)
{
    FreshReadTimes times;
    for ([[maybe_unused]] auto _ : state) {
        times = ReadInFreshProcess(path);
        state.SetIterationTime(times.myFirstRead + times.myFirstBRep);
    }
    state.counters[std::string(Counter::Start)] = times.myStart;
    state.counters[std::string(Counter::FirstRead)] = times.myFirstRead;
    state.counters[std::string(Counter::FirstBRep)] = times.myFirstBRep;
    state.counters[std::string(Counter::WarmRead)] = times.myWarmRead;
    state.counters[std::string(Counter::WarmBRep)] = times.myWarmBRep;
}

//! Reads all documents with their B-rep, the shapes mended or not; counts the time of the B-rep apart.
void ReadAll(benchmark::State& state, const std::vector<std::string>& paths, bool mends)
{
    double brep = 0;
    const long calls = MendingCalls();
    std::optional<WithoutMending> unmended;
    if (!mends)
        unmended.emplace();
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string& path : paths) {
            Bodies bodies;
            brep += Read(path, &bodies).myBRep;
        }
    }
    if (MendingCalls() == calls)
        state.SkipWithError("the providers did not call the benchmark's FixShape");
    state.counters[std::string(Counter::Parts)] = static_cast<double>(paths.size());
    state.counters[std::string(Counter::BRepSeconds)] = benchmark::Counter(brep, benchmark::Counter::kAvgIterations);
}

//! The peak resident size while the document is read, over the resident size before.
double PeakMemory(benchmark::State& state, const std::string& path, bool withBodies)
{
    const std::size_t idle = StartPeakResidentSize();
    benchmark::DoNotOptimize(ReadOrSkip(state, path, withBodies));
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
        bodies = ReadOrSkip(state, path, true);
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

//! Registers a benchmark that is timed by the CPU time of the whole process.
template <typename... Arguments>
benchmark::internal::Benchmark* Register(std::string_view family, const std::string& path, Arguments&&... arguments)
{
    return benchmark::RegisterBenchmark(Name(family, path).c_str(), std::forward<Arguments>(arguments)...)
        ->MeasureProcessCPUTime();
}

void RegisterAgainstSTEP()
{
    std::vector<std::string> parts;
    for (const test::CorpusDocument& document : test::CorpusDocuments("CATPart")) {
        const auto step = document.myExpected.get_optional<std::string>("step");
        if (document.myExpected.get("measured_on", "") != "step" || !step)
            continue;
        const std::string stepPath = test::CorpusFolder() + "/documents/" + *step;
        Register(Family::ReadCAT, document.myPath, ReadAndTransfer, document.myPath, false);
        Register(Family::BRepCAT, document.myPath, ReadAndTransfer, document.myPath, true);
        Register(Family::UnmendedCAT, document.myPath, ReadAndTransferUnmended, document.myPath);
        Register(Family::ReadSTEP, document.myPath, ReadAndTransferSTEP, stepPath);
        parts.push_back(document.myPath);
    }
    for (const std::string& part : parts)
        Register(Family::Fresh, part, ReadFirst, part)->Iterations(1)->UseManualTime();
}

void RegisterAllParts()
{
    std::vector<std::string> parts;
    for (const test::CorpusDocument& document : test::CorpusDocuments("CATPart")) {
        if (document.IsReadable())
            parts.push_back(document.myPath);
    }
    if (parts.empty())
        return;
    Register(Family::AllMended, "CATPart", ReadAll, parts, true)->Iterations(1)->Unit(benchmark::kSecond);
    Register(Family::AllUnmended, "CATPart", ReadAll, parts, false)->Iterations(1)->Unit(benchmark::kSecond);
}

void RegisterMemory()
{
    for (const test::CorpusDocument& document : test::CorpusDocuments()) {
        if (document.IsReadable() && std::filesystem::file_size(document.myPath) >= LargeFile)
            Register(Family::Memory, document.myPath,
                     static_cast<void (*)(benchmark::State&, const std::string&)>(PeakMemory), document.myPath)
                ->Iterations(1);
    }
}

void RegisterFaces()
{
    for (const test::CorpusDocument& document : test::CorpusDocuments("CATPart")) {
        const int faces = document.myExpected.get("faces", 0);
        if (!document.IsReadable() || document.myExpected.get("unsolved", false))
            continue;
        if (faces >= LargePartLeast && faces <= LargePartMost)
            Register(Family::LargeParts, document.myPath, TimeForAFace, document.myPath);
        else if (faces >= SmallPartLeast && faces <= SmallPartMost)
            Register(Family::SmallParts, document.myPath, TimeForAFace, document.myPath);
    }
}

} // namespace
} // namespace tovan::bench

int main(int argc, char* argv[])
{
    // What the process took before: loading the libraries and making their static data.
    const double start = tovan::bench::CPUSeconds();
    try {
        tovan::Base_Logger::GlobalInstance().Redirect(nullptr);
        tovan::bench::FindReadersMending();
        if (argc == 3 && argv[1] == tovan::bench::FreshReadOption)
            return tovan::bench::ReadFresh(argv[2], start);
        benchmark::Initialize(&argc, argv);
        tovan::bench::RegisterAgainstSTEP();
        tovan::bench::RegisterAllParts();
        tovan::bench::RegisterMemory();
        tovan::bench::RegisterFaces();
        tovan::bench::Summary summary;
        benchmark::RunSpecifiedBenchmarks(&summary);
        benchmark::Shutdown();
    } catch (const std::exception& error) {
        // The corpus's lists and files are read while the benchmarks are registered.
        std::cerr << "tovan-bench: " << error.what() << '\n';
        return 1;
    }
}

// Damages documents of the corpus at random and runs a program on each. It must end with status 0 or 1, in good time
// and in reasonable memory. The same arguments give the same damage.

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_StorageMap.hxx"
#include "support/Corpus.hxx"
#include "support/TemporaryFolder.hxx"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <random>
#include <syncstream>
#include <thread>

namespace {

using namespace tovan::internal;
using namespace tovan::test;

namespace fs = std::filesystem;

constexpr const char* Usage = R"(Usage: tovan-damage PROGRAM FIRST_SEED TRIES JOBS [STORAGE]
With STORAGE (CGMGeom, say) only that storage of parts is damaged. Documents that bring the program down are kept in
the temporary folder, named after their seeds.)";

//! The reader's own time for a document, its read, transfer and B-rep as the program reports them, and the CPU time
//! of the whole run, which adds the program's measures of what it was given (its analysis, meshing, volume and area
//! take longer than the reading on the largest parts) and stops a run that hangs.
constexpr double ReaderSecondsAllowed = 10;
constexpr rlim_t SecondsAllowed = 30;
constexpr long KilobytesAllowed = 2L << 20;
constexpr std::size_t MostBytesChanged = 16;
constexpr std::size_t TriesPerTruncation = 20;

struct Campaign
{
    std::string myProgram;
    std::string myStorage; //!< Empty for all.
    std::vector<fs::path> myDocuments;
};

class Dice
{
public:
    explicit Dice(std::uint64_t seed) : myEngine(seed) {}

    std::size_t Below(std::size_t limit) { return myEngine() % limit; }

private:
    std::mt19937_64 myEngine;
};

//! The extents of the streams that lie directly in the named storages, which are those that the parsers read.
CATRM_StgExtents StreamExtents(const Bytes& document, const std::string& onlyStorage)
{
    CATRM_StgExtents extents;
    const CATRM_StorageMap storages = CATRM_MapStorages({nullptr, CATRM_MakeView(document, "document")});
    for (const auto& [name, storage] : storages.myIndex) {
        for (const auto& child : storage->myChildren) {
            const auto* stream = dynamic_cast<const CATRM_StgStream*>(child.get());
            if (stream && (onlyStorage.empty() || name == onlyStorage))
                extents.insert(extents.end(), stream->myExtents.begin(), stream->myExtents.end());
        }
    }
    return extents;
}

std::size_t PickByte(const CATRM_StgExtents& extents, Dice& dice)
{
    std::size_t position = dice.Below(CATRM_StreamSize(extents));
    auto extent = extents.begin();
    for (; position >= extent->mySize; ++extent)
        position -= extent->mySize;
    return extent->myOffset + position;
}

Bytes Damage(const fs::path& path, const std::string& storage, Dice& dice)
{
    Bytes bytes = LoadFile(path);
    if (storage.empty() && dice.Below(TriesPerTruncation) == 0) {
        bytes.resize(dice.Below(bytes.size()));
        return bytes;
    }
    const CATRM_StgExtents extents = path.extension() == ".cgr"
                                         ? CATRM_StgExtents{{0, static_cast<std::uint32_t>(bytes.size())}}
                                         : StreamExtents(bytes, storage);
    // Few changes are the likeliest, since they get furthest into the reader.
    for (std::size_t count = 1 + dice.Below(1 + dice.Below(MostBytesChanged)); count > 0; --count) {
        const std::size_t position = PickByte(extents, dice);
        bytes[position] ^= 1 + dice.Below(UINT8_MAX);
    }
    return bytes;
}

[[noreturn]] void ExecuteQuietly(const std::string& program, const std::string& file, const std::string& output)
{
    const rlimit seconds{SecondsAllowed, SecondsAllowed};
    setrlimit(RLIMIT_CPU, &seconds);
    const int report = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(report, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), file.c_str(), nullptr);
    _exit(127);
}

//! The seconds that a report of the program gives for \a key; 0 where it gives none, as for a document that is not
//! read.
double ReportedSeconds(const std::string& report, const std::string& key)
{
    const std::size_t place = report.rfind(' ' + key + '=');
    return place == std::string::npos ? 0 : std::strtod(report.c_str() + place + key.size() + 2, nullptr);
}

//! What went wrong; empty when the program survived.
std::string RunProgram(const std::string& program, const std::string& file)
{
    const std::string output = file + ".report";
    const pid_t child = fork();
    if (child == 0)
        ExecuteQuietly(program, file, output);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0)
        return "not run";
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGKILL ? "out of time or memory" : "signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) > 1)
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (usage.ru_maxrss > KilobytesAllowed)
        return std::to_string(usage.ru_maxrss) + " kB of memory";
    const Bytes bytes = LoadFile(output);
    const std::string report(bytes.begin(), bytes.end());
    const double readerSeconds = ReportedSeconds(report, "read_seconds") + ReportedSeconds(report, "brep_seconds");
    return readerSeconds > ReaderSecondsAllowed ? "the reader took " + std::to_string(readerSeconds) + " s" : "";
}

bool Survives(const Campaign& campaign, std::uint64_t seed)
{
    Dice dice(seed);
    const fs::path& original = campaign.myDocuments[dice.Below(campaign.myDocuments.size())];
    const Bytes damaged = Damage(original, campaign.myStorage, dice);
    const std::string name = "damaged-" + std::to_string(seed) + original.extension().string();

    // A product finds its components beside it.
    const TemporaryFolder folder;
    for (const fs::path& sibling : fs::directory_iterator(original.parent_path()))
        fs::create_symlink(fs::absolute(sibling), folder.Path() / sibling.filename());

    const std::string problem = RunProgram(campaign.myProgram, folder.Save(name, damaged));
    if (!problem.empty()) {
        SaveFile(fs::temp_directory_path() / name, damaged);
        std::osyncstream(std::cout) << name << ": " << problem << ", from " << original << std::endl;
    }
    return problem.empty();
}

std::uint64_t CountSurvivals(const Campaign& campaign, std::uint64_t firstSeed, std::uint64_t tries, std::size_t jobs)
{
    std::atomic<std::uint64_t> started = 0;
    std::atomic<std::uint64_t> survivals = 0;
    std::vector<std::jthread> workers(jobs);
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::uint64_t index = started++; index < tries; index = started++)
                survivals += Survives(campaign, firstSeed + index);
        });
    }
    workers.clear();
    return survivals;
}

//! Whether the document has bytes to damage in the storage; a part need not have every storage.
bool HasStreamBytes(const fs::path& path, const std::string& storage)
{
    return storage.empty() || CATRM_StreamSize(StreamExtents(LoadFile(path), storage)) > 0;
}

Campaign MakeCampaign(const std::string& program, const std::string& storage)
{
    Campaign campaign{program, storage, {}};
    for (const CorpusDocument& document : CorpusDocuments(storage.empty() ? "" : ".CATPart")) {
        if (document.IsReadable() && HasStreamBytes(document.myPath, storage))
            campaign.myDocuments.emplace_back(document.myPath);
    }
    if (campaign.myDocuments.empty())
        throw std::runtime_error("There is no document in " + CorpusFolder() +
                                 (storage.empty() ? "" : " with a storage " + storage));
    return campaign;
}

} // namespace

int main(int argc, char* argv[])
try {
    if (argc != 5 && argc != 6)
        throw std::invalid_argument(Usage);
    const Campaign campaign = MakeCampaign(argv[1], argc == 6 ? argv[5] : "");
    const std::uint64_t tries = std::stoull(argv[3]);
    const std::uint64_t survivals = CountSurvivals(campaign, std::stoull(argv[2]), tries, std::stoul(argv[4]));
    std::cout << "damage: survived " << survivals << " of " << tries << '\n';
    return survivals == tries ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}

// Cuts the documents of the corpus into seeds: one folder for each fuzzer, below the folder given.

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_StorageMap.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "support/Corpus.hxx"
#include "support/TemporaryFolder.hxx"

#include <functional>
#include <iostream>

namespace {

using namespace tovan;
using namespace tovan::internal;
using namespace tovan::test;

namespace Names = CATRM_DocumentNames;

//! Larger seeds slow a fuzzer down more than they teach it.
constexpr std::size_t LargestSeed = 200'000;

using Cut = std::function<Bytes(const CATRM_StorageMap&)>;

// Copies the bytes out, so the seed no longer depends on the map or on the view behind it.
Bytes WholeDocument(const CATRM_StorageMap& storages)
{
    const std::string_view bytes = storages.myDocument.myView.AsString();
    return {bytes.begin(), bytes.end()};
}

Cut ChildStream(std::string_view storage, std::string_view stream)
{
    // The lambda copies the string views and not their characters, so both names must outlive the
    // Cut. The literals and namespace constants passed in CutsByFuzzer do.
    return [=](const CATRM_StorageMap& storages) {
        const CATRM_StreamBytes bytes = CATRM_ReadStreamBytes(storages, storage, stream);
        // The stream may point straight into the document's bytes, hence the copy into a seed of
        // its own.
        return Bytes(bytes.begin(), bytes.end());
    };
}

Cut OwnStream(std::string_view storage)
{
    return [=](const CATRM_StorageMap& storages) {
        const CATRM_StreamBytes bytes = CATRM_ReadNamedStream(storages, storage);
        return Bytes(bytes.begin(), bytes.end());
    };
}

//! In the form that fuzz::NextStream takes apart.
Cut OwnStreams(const std::vector<std::string_view>& names)
{
    // Capturing by value copies the vector, since the parameter is gone once OwnStreams has
    // returned and the Cut runs later.
    return [=](const CATRM_StorageMap& storages) {
        ByteWriter seed;
        for (const std::string_view name : names) {
            const CATRM_StreamBytes stream = CATRM_ReadNamedStream(storages, name);
            // Each stream goes in as a 32-bit length and then its bytes, which keeps the borders
            // between streams: 3 bytes followed by an empty stream make 4 + 3 + 4 + 0 = 11 bytes.
            seed.U32(stream.size()).Raw(stream);
        }
        return seed.Data();
    };
}

// Pairs in a vector and not a map, because a fuzzer may appear in several rows. One document can
// thus give up to three seeds to Features, one for each storage.
std::vector<std::pair<std::string, Cut>> CutsByFuzzer()
{
    return {
        {"Container", WholeDocument},
        {"Properties", ChildStream(Names::PartStorage, "CATStorageProperty")},
        {"Properties", ChildStream(Names::PartStorage, Names::DocumentPropertyStream)},
        {"Properties", ChildStream(Names::ProductStorage, Names::DocumentPropertyStream)},
        {"Features", OwnStream(Names::MainFeatureStorage)},
        {"Features", OwnStream(Names::ProductFeatureStorage)},
        {"Features", OwnStream(Names::PMIStorage)},
        {"TypeDefinitions", OwnStream(Names::TypeDefinitionStorage)},
        {"Solid", OwnStream(Names::SolidModellerStorage)},
        {"Tessellation", OwnStream(Names::TessellationStorage)},
        {"PMI", OwnStreams({Names::PMIStorage, Names::MainFeatureStorage})},
    };
}

//! Empty when the document has nothing of the kind.
Bytes MakeSeed(const Bytes& document, const Cut& cut)
{
    try {
        // The mapping stands inside the try together with the cut, so a document that cannot be
        // opened and a storage that is missing end alike, in an empty seed that main skips. An
        // exception of another type passes on to main and ends the run.
        return cut(CATRM_MapStorages({nullptr, CATRM_MakeView(document, "document")}));
    } catch (const Base_Exception&) {
        return {};
    }
}

} // namespace

int main(int argc, char* argv[])
try {
    if (argc != 2)
        throw std::invalid_argument("Usage: tovan-seeds FOLDER");
    // One counter serves both loops and all folders. It rises only when a seed is saved, so it
    // gives each file a name of its own and is also the total printed at the end; the numbers
    // within one folder may have gaps.
    int count = 0;
    for (const CorpusDocument& document : CorpusDocuments()) {
        const Bytes bytes = LoadFile(document.myPath);
        for (const auto& [fuzzer, cut] : CutsByFuzzer()) {
            const Bytes seed = MakeSeed(bytes, cut);
            if (!seed.empty() && seed.size() <= LargestSeed)
                SaveFile(std::filesystem::path(argv[1]) / fuzzer / std::to_string(++count), seed);
        }
    }
    for (const CorpusDocument& document : CorpusDocuments(Names::CGRExtension)) {
        const Bytes bytes = LoadFile(document.myPath); // The tessellation container is the whole file.
        if (bytes.size() <= LargestSeed)
            SaveFile(std::filesystem::path(argv[1]) / "Tessellation" / std::to_string(++count), bytes);
    }
    std::cout << count << " seeds\n";
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

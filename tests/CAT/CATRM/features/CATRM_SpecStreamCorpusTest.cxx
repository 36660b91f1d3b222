/*
 * Runs the feature-stream reader over the documents of a corpus and checks that each stream reads
 * without an exception and gives at least one object. Two helpers turn a document's storages into
 * a list of streams, each with the selection to read it with. The main test reads them in turn and
 * collects those that logged a line, since a stream read only in part may log instead of throwing.
 * The last test builds the type definitions of parts. Documents that are not readable are passed
 * over.
 */
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/container/CATRM_ObjectSpecsRecords.hxx"
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "CATRM/features/CATRM_StdStream.hxx"
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"
#include "support/Corpus.hxx"
#include "support/LogCapture.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;

//! A feature stream of a document, and how much of it the document's parser reads.
struct FeatureStream
{
    std::string myStorage;
    Base_ByteView::Bytes myBytes;
    CATRM_SpecSelection mySelection;
};

// The bytes read go into the caller's vector, which the test declares before the list of streams,
// so that they are destroyed after it. A storage that the document lacks adds nothing.
std::vector<FeatureStream> PartStreams(const CATRM_StorageMap& storages, std::vector<CATRM_StreamBytes>& bytes)
{
    const auto streams = std::to_array<std::pair<const char*, CATRM_SpecSelection>>({
        {"CATDrwCont", CATRM_SpecSelection::Annotations},
        {"CATPrtCont", CATRM_SpecSelection::Everything},
        {"CATProdCont", CATRM_SpecSelection::Definitions},
    });
    std::vector<FeatureStream> found;
    for (const auto& [storage, selection] : streams) {
        if (storages.myIndex.contains(storage)) {
            // Drawing contents are listed twice with the same bytes, so a document with all three
            // storages gives four entries. The second pass, with Everything, also goes through
            // what Annotations may jump over.
            found.push_back({storage, bytes.emplace_back(CATRM_ReadNamedStream(storages, storage)), selection});
            // Only the contents of the product stream are not read, and they hold entries of unknown kinds.
            if (selection == CATRM_SpecSelection::Annotations)
                found.push_back({storage, found.back().myBytes, CATRM_SpecSelection::Everything});
        }
    }
    return found;
}

std::vector<FeatureStream> ProductStreams(const CATRM_StorageMap& storages, std::vector<CATRM_StreamBytes>& bytes)
{
    std::vector<FeatureStream> found;
    for (const CATDBSchema_RecordGroup& group :
         CATRM_ReadObjectSpecsRecords(bytes.emplace_back(CATRM_ReadStreamBytes(storages, "CATProduct", "Data")))) {
        for (const CATDBSchema_Record& record : group.myRecords) {
            // One Data stream can hold several of these containers, and each becomes a stream of
            // its own; records of other kinds are passed over.
            if (const auto* container = std::get_if<CATDBSchema_ObjectSpecsModellerContainer>(&record))
                found.push_back({"Data", container->myBody, CATRM_SpecSelection::Everything});
        }
    }
    return found;
}

// Of all the entries of all the streams, one content of a product holds a list item that no known rule covers.
TEST(SpecStreamCorpus, ReadsEveryFeatureStreamOfEveryPartAndProduct)
{
    SKIP_WITHOUT_CORPUS();
    constexpr std::size_t KnownUnreadableContents = 1;
    std::size_t streamCount = 0;
    std::vector<std::string> incompleteStreams;
    for (const std::string kind : {"CATPart", "CATProduct"}) {
        for (const CorpusDocument& document : CorpusDocuments(kind)) {
            if (!document.IsReadable())
                continue;
            SCOPED_TRACE(document.myPath);
            const CATRM_MappedDocument file = CATRM_MapFile(document.myPath);
            const CATRM_StorageMap storages = CATRM_MapStorages(file);
            const CATSchema_DocumentProperty documents = CATRM_ReadDocumentProperty(storages, kind);
            std::vector<CATRM_StreamBytes> bytes;
            const auto streams = kind == "CATPart" ? PartStreams(storages, bytes) : ProductStreams(storages, bytes);
            EXPECT_FALSE(streams.empty());
            for (const FeatureStream& stream : streams) {
                SCOPED_TRACE(stream.myStorage);
                // A new capture for each stream keeps its lines apart from those of the next. The
                // first line stands for the stream, however many it logged.
                const LogCapture log;
                EXPECT_NO_THROW(
                    EXPECT_FALSE(CATRM_ReadSpecStream(stream.myBytes, stream.mySelection, documents).empty()));
                if (!log.Lines().empty())
                    incompleteStreams.push_back(document.myPath + ": " + log.Lines().front());
                ++streamCount;
            }
        }
    }
    // Without a readable document the loops would end with nothing checked, so the count has to
    // show that at least one stream was read.
    EXPECT_GT(streamCount, 0U);
    EXPECT_LE(incompleteStreams.size(), KnownUnreadableContents) << testing::PrintToString(incompleteStreams);
}

TEST(SpecStreamCorpus, ReadsEveryTypeDefinitionStream)
{
    SKIP_WITHOUT_CORPUS();
    for (const CorpusDocument& document : CorpusDocuments("CATPart")) {
        if (!document.IsReadable())
            continue;
        SCOPED_TRACE(document.myPath);
        const CATRM_MappedDocument file = CATRM_MapFile(document.myPath);
        const CATRM_StorageMap storages = CATRM_MapStorages(file);
        if (storages.myIndex.contains("CATStdCont")) {
            EXPECT_NO_THROW(CATRM_BuildStdPtree(CATRM_ReadNamedStream(storages, "CATStdCont")));
        }
    }
}

} // namespace
} // namespace tovan::test

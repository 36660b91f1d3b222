/*
 * Opens whole documents, real ones from the corpus and small ones written here, and checks what
 * the storage map makes of them: the release, the index of storages by name, and the streams
 * reached through it. The index goes by the name in a storage's property stream, while the stream
 * read for it is named after the storage's own place in the tree. The last test takes the object
 * records of a product's data stream apart without a container.
 */
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/container/CATRM_ObjectSpecsRecords.hxx"
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"
#include "support/ContainerWriter.hxx"
#include "support/Corpus.hxx"
#include "support/DocumentWriter.hxx"
#include "support/Matchers.hxx"

namespace tovan::test {
namespace {

using namespace internal;
using testing::ElementsAre;

// Adds up the records of this one kind over all groups; a group may hold several kinds.
std::size_t CountContainerRecords(Base_ByteView::Bytes data)
{
    std::size_t count = 0;
    for (const CATDBSchema_RecordGroup& group : CATRM_ReadObjectSpecsRecords(data)) {
        for (const CATDBSchema_Record& record : group.myRecords)
            count += std::holds_alternative<CATDBSchema_ObjectSpecsModellerContainer>(record);
    }
    return count;
}

void ExpectToOpen(const CorpusDocument& document, const std::string& kind)
{
    SCOPED_TRACE(document.myPath);
    const CATRM_MappedDocument file = CATRM_MapFile(document.myPath);
    // A corpus document marked as not readable has to be refused for its release, and nothing more
    // is asked of it.
    if (!document.IsReadable()) {
        EXPECT_THROW(CATRM_MapStorages(file), BaseError_UnsupportedVersion);
        return;
    }
    const CATRM_StorageMap storages = CATRM_MapStorages(file);
    EXPECT_EQ(storages.myRelease, document.myExpected.get<std::uint32_t>("release"));
    EXPECT_FALSE(CATRM_ReadDocumentProperty(storages, kind).myEntries.empty());
    // A product has to show exactly one container record in its data, a part some geometry.
    if (kind == "CATProduct")
        EXPECT_EQ(CountContainerRecords(CATRM_ReadStreamBytes(storages, kind, "Data")), 1U);
    else
        EXPECT_FALSE(CATRM_ReadNamedStream(storages, "CGMGeom").empty());
}

TEST(StorageMap, OpensEveryRealPartAndProduct)
{
    SKIP_WITHOUT_CORPUS();
    for (const std::string kind : {"CATPart", "CATProduct"}) {
        // The kind serves twice, to pick the documents and as the name of the storage to look
        // into.
        for (const CorpusDocument& document : CorpusDocuments(kind))
            ExpectToOpen(document, kind);
    }
}

TEST(StorageMap, TakesReleases16To34Only)
{
    const auto open = [](std::uint32_t release) {
        // The file lives only inside the lambda, so nothing but the release number may be returned
        // from it.
        const Bytes file = PartDocument{.myRelease = release}.Write();
        return CATRM_MapStorages({nullptr, CATRM_MakeView(file, "container")}).myRelease;
    };
    EXPECT_EQ(open(16), 16U);
    EXPECT_EQ(open(34), 34U);
    for (const std::uint32_t release : {15, 35, 273}) {
        // The message has to name the release that was found and, after it, both ends of the
        // supported range.
        EXPECT_THAT([&] { open(release); }, testing::ThrowsMessage<BaseError_UnsupportedVersion>(testing::MatchesRegex(
                                                ".*V5R" + std::to_string(release) + ".*V5R16.*V5R34.*")));
    }
}

// Storages are known by the names that their property streams give them, wherever they lie in the tree.
TEST(StorageMap, IndexesTheFirstStorageOfEachName)
{
    const std::string properties = "LastSaveVersion <Release>21";
    ContainerWriter writer;
    // This stream supplies the release, 21, that is expected below.
    writer.AddStream(writer.AddStorage(ContainerWriter::Root, "CATIA1"), "CATPropertySets",
                     Bytes(properties.begin(), properties.end()));
    // Outer has no property stream and so gets no name in the index, but the storages inside it
    // are still searched.
    const auto unnamed = writer.AddStorage(ContainerWriter::Root, "Outer");
    const auto inner = writer.AddStorage(unnamed, "Inner");
    writer.AddStream(inner, "CATStorageProperty", StoragePropertyStream("CATPrtCont"));
    writer.AddStream(inner, "Cont_Inner", {1, 2});
    // A second stream of the same name: the first one counts, so the bytes read below are 1 and 2
    // and not 3.
    writer.AddStream(inner, "Cont_Inner", {3});
    const auto later = writer.AddStorage(ContainerWriter::Root, "Later");
    writer.AddStream(later, "CATStorageProperty", StoragePropertyStream("CATPrtCont"));
    writer.AddStream(later, "Cont_Later", {4});
    // A storage that bears the name of the stream hides the stream after it.
    const auto other = writer.AddStorage(ContainerWriter::Root, "Other");
    writer.AddStream(other, "CATStorageProperty", StoragePropertyStream("CATStdCont"));
    writer.AddStorage(other, "Cont_Other");
    writer.AddStream(other, "Cont_Other", {5});
    const Bytes file = writer.Finish();

    const CATRM_StorageMap storages = CATRM_MapStorages({nullptr, CATRM_MakeView(file, "container")});
    EXPECT_EQ(storages.myRelease, 21U);
    // Two names remain from five storages at the root and one nested in Outer: those without a
    // property stream are left out, and Later loses to Inner, which comes first under the same
    // name.
    EXPECT_THAT(storages.myIndex, ElementsAre(testing::Key("CATPrtCont"), testing::Key("CATStdCont")));
    EXPECT_EQ(&CATRM_GetStorageByName(storages, "CATPrtCont"), storages.myIndex.at("CATPrtCont"));
    EXPECT_EQ(CATRM_GetStorageByName(storages, "CATPrtCont").myName, "Inner");
    // The stream is sought as Cont_ followed by the storage's name in the tree, here Cont_Inner.
    EXPECT_THAT(CATRM_ReadNamedStream(storages, "CATPrtCont"), ElementsAre(1, 2));
    EXPECT_THAT([&] { CATRM_ReadNamedStream(storages, "CATStdCont"); },
                IsRefused("Missing stream Cont_Other in storage Other"));
    EXPECT_THAT([&] { CATRM_GetStorageByName(storages, "CATPart"); }, IsRefused("no storage CATPart"));
}

TEST(ObjectSpecsRecords, KeepsTheKnownKindsAndRefusesWrongLengths)
{
    // Makes one group of value 7 that announces three records, of the kinds 999, 8321 and 247, and
    // leaves the length of the last one open. The text record fills 8 bytes for its length of 2:
    // ab, a zero, cde and two zeros, as many bytes as the record before it has.
    const auto group = [](std::uint32_t lastLength) {
        ByteWriter data;
        data.U32(7).Zeros(6).U16(3).Zeros(4);
        data.U16(0).U16(999).U32(2).Zeros(8);
        data.U16(0).U16(8321).U32(2).Text("ab").U8(0).Text("cde").Zeros(2);
        return data.U16(0).U16(247).U32(lastLength).U8(42).Zeros(15).Data();
    };
    const auto groups = CATRM_ReadObjectSpecsRecords(group(3));
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0].myValue, 7U);
    // The record of kind 999 is passed over by its length, so the text record comes first in the
    // result.
    ASSERT_EQ(groups[0].myRecords.size(), 2U);
    EXPECT_EQ(std::get<CATDBSchema_EntityType>(groups[0].myRecords[0]).mySecondString, "cde");
    EXPECT_EQ(std::get<CATDBSchema_EntityUUID>(groups[0].myRecords[1]).myUUID[0], 42);

    // The bytes stay the same and only the stated length changes, so it is the length alone that
    // gets the record refused; 3 is accepted above.
    for (const std::uint32_t length : {0, 2, 4})
        EXPECT_THAT([&] { CATRM_ReadObjectSpecsRecords(group(length)); }, IsRefused("data stream of a product"));
}

} // namespace
} // namespace tovan::test

#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/container/CATRM_ObjectSpecsRecords.hxx"
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"
#include "support/Corpus.hxx"
#include "support/DocumentWriter.hxx"
#include "support/Matchers.hxx"

namespace tovan::test {
namespace {

using namespace internal;

std::size_t CountContainerRecords(const Bytes& data)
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
    if (!document.IsReadable()) {
        EXPECT_THROW(CATRM_MapStorages(file.myView), BaseError_UnsupportedVersion);
        return;
    }
    const CATRM_StorageMap storages = CATRM_MapStorages(file.myView);
    EXPECT_EQ(storages.myRelease, document.myExpected.get<std::uint32_t>("release"));
    EXPECT_FALSE(CATRM_ReadDocumentProperty(storages, kind).myEntries.empty());
    if (kind == "CATProduct")
        EXPECT_EQ(CountContainerRecords(CATRM_ReadStreamBytes(storages, kind, "Data")), 1U);
    else
        EXPECT_FALSE(CATRM_ReadNamedStream(storages, "CGMGeom").empty());
}

TEST(StorageMap, OpensEveryRealPartAndProduct)
{
    SKIP_WITHOUT_CORPUS();
    for (const std::string kind : {"CATPart", "CATProduct"}) {
        for (const CorpusDocument& document : CorpusDocuments(kind))
            ExpectToOpen(document, kind);
    }
}

TEST(StorageMap, TakesReleases16To34Only)
{
    const auto open = [](std::uint32_t release) {
        const Bytes file = PartDocument{.myRelease = release}.Write();
        return CATRM_MapStorages(CATRM_MakeView(file, "container")).myRelease;
    };
    EXPECT_EQ(open(16), 16U);
    EXPECT_EQ(open(34), 34U);
    for (const std::uint32_t release : {15, 35, 273}) {
        EXPECT_THAT([&] { open(release); }, testing::ThrowsMessage<BaseError_UnsupportedVersion>(testing::MatchesRegex(
                                                ".*V5R" + std::to_string(release) + ".*V5R16.*V5R34.*")));
    }
}

TEST(ObjectSpecsRecords, KeepsTheKnownKindsAndRefusesWrongLengths)
{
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
    ASSERT_EQ(groups[0].myRecords.size(), 2U);
    EXPECT_EQ(std::get<CATDBSchema_EntityType>(groups[0].myRecords[0]).mySecondString, "cde");
    EXPECT_EQ(std::get<CATDBSchema_EntityUUID>(groups[0].myRecords[1]).myUUID[0], 42);

    for (const std::uint32_t length : {0, 2, 4})
        EXPECT_THAT([&] { CATRM_ReadObjectSpecsRecords(group(length)); }, IsRefused("data stream of a product"));
}

} // namespace
} // namespace tovan::test

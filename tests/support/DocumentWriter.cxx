/*
 * Assembles whole part and product files by filling a container with named storages and
 * serialising it. Both kinds of document start with the same property storage, which carries the
 * release, and then add storages that hold a property stream with their name beside their actual
 * data. Defaults supply streams for an empty document, so that a test replaces just what it is
 * about.
 */
#include "support/DocumentWriter.hxx"

#include "support/CGMStreamWriter.hxx"
#include "support/ContainerWriter.hxx"
#include "support/FeatureStreamWriter.hxx"

namespace tovan::test {
namespace {

ContainerWriter BeginDocument(std::uint32_t release)
{
    const std::string properties = "LastSaveVersion <Version>5/<Version><Release>" + std::to_string(release) + "/";
    ContainerWriter container;
    const auto storage = container.AddStorage(ContainerWriter::Root, "CATIA1");
    container.AddStream(storage, "CATPropertySets", Bytes(properties.begin(), properties.end()));
    return container;
}

//! As in real documents, the storage's name in the container is not the one that the parsers know it by.
ContainerWriter::Id AddNamedStorage(ContainerWriter& container, const std::string& name)
{
    const auto storage = container.AddStorage(ContainerWriter::Root, "Id" + name);
    container.AddStream(storage, "CATStorageProperty", StoragePropertyStream(name));
    return storage;
}

} // namespace

Bytes ProductDataStream(const std::vector<ObjectSpecsRecord>& records)
{
    constexpr std::size_t wordSize = 8;
    ByteWriter stream;
    stream.Zeros(10).U16(records.size()).Zeros(4);
    for (const ObjectSpecsRecord& record : records) {
        Bytes body = record.myBody;
        // Rounds up to whole words: a body of 9 bytes takes 2 words and is padded to 16. The count
        // written below is then 3, because it includes the 8-byte record header.
        const std::size_t words = (body.size() + wordSize - 1) / wordSize;
        body.resize(words * wordSize);
        stream.Zeros(2).U16(record.myKind).U32(1 + words).Raw(body);
    }
    return stream.Data();
}

std::map<std::string, Bytes> EmptyPartStreams()
{
    constexpr std::uint8_t recordIndexVersion = 16;
    constexpr std::size_t bodyListCount = 5;
    return {
        {"CGMGeom", CGMStream().Write()},
        {"CATMFBRP", ByteWriter().U8(recordIndexVersion).U8(0).U8(1).Zeros(4 + 3 * sizeof(std::uint32_t)).Data()},
        {"CATSeeBodyCont", Bytes(bodyListCount * sizeof(std::uint32_t))},
        {"CATPrtCont", FeatureStreamWriter().Data()},
        {"CATProdCont", FeatureStreamWriter().Data()},
    };
}

Bytes PartDocument::Write() const
{
    ContainerWriter container = BeginDocument(myRelease);
    container.AddStream(AddNamedStorage(container, "CATPart"), "CATDocumentProperty",
                        DocumentPropertyStream({mySavedPath}, {}));
    // The streams come from a map, so their storages follow in the order of their names, not in
    // that of insertion.
    for (const auto& [name, data] : myStreams)
        container.AddStream(AddNamedStorage(container, name), "Cont_Id" + name, data);
    return container.Finish();
}

Bytes ProductDocument::Write() const
{
    ContainerWriter container = BeginDocument(myRelease);
    const auto storage = AddNamedStorage(container, "CATProduct");
    container.AddStream(storage, "CATDocumentProperty",
                        DocumentPropertyStream({mySavedPath, "CATProduct"}, myReferences));
    // A given data stream wins outright, and the feature stream is then ignored. Otherwise the
    // feature stream becomes the body of a single record, whose kind stays the default one.
    container.AddStream(storage, "Data", myDataStream.value_or(ProductDataStream({{.myBody = myFeatureStream}})));
    return container.Finish();
}

} // namespace tovan::test

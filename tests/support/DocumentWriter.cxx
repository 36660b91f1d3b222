#include "support/DocumentWriter.hxx"

#include "support/CGMStreamWriter.hxx"
#include "support/ContainerWriter.hxx"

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

//! One group with one container record.
Bytes ProductData(Bytes featureStream)
{
    constexpr std::size_t wordSize = 8;
    constexpr std::uint16_t containerKind = 16380;
    const std::size_t words = (featureStream.size() + wordSize - 1) / wordSize;
    featureStream.resize(words * wordSize);
    return ByteWriter().Zeros(10).U16(1).Zeros(6).U16(containerKind).U32(1 + words).Raw(featureStream).Data();
}

} // namespace

std::map<std::string, Bytes> EmptyPartStreams()
{
    constexpr std::uint8_t recordIndexVersion = 16;
    constexpr std::size_t bodyListCount = 5;
    return {
        {"CGMGeom", CGMStream().Write()},
        {"CATMFBRP", ByteWriter().U8(recordIndexVersion).U8(0).U8(1).Zeros(4 + 3 * sizeof(std::uint32_t)).Data()},
        {"CATSeeBodyCont", Bytes(bodyListCount * sizeof(std::uint32_t))},
    };
}

Bytes PartDocument::Write() const
{
    ContainerWriter container = BeginDocument(myRelease);
    container.AddStream(AddNamedStorage(container, "CATPart"), "CATDocumentProperty",
                        DocumentPropertyStream({R"(C:\designs\Part.CATPart)"}, {}));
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
    container.AddStream(storage, "Data", ProductData(myFeatureStream));
    return container.Finish();
}

} // namespace tovan::test

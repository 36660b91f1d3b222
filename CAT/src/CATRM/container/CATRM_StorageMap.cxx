/*
 * Opens a document's container and finds its storages and streams by name. CATRM_MapStorages reads
 * the tree, checks the release and then sends a visitor through it, which fills the index from the
 * property streams. The other functions look up that index and join the blocks of the stream they
 * are asked for.
 */
#include "CATRM/container/CATRM_StorageMap.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_ContainerNames.hxx"
#include "CATRM/container/CATRM_DocumentRelease.hxx"
#include "CATRM/container/CATRM_StgContainer.hxx"
#include "CATRM/properties/CATRM_StorageProperties.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_ContainerNames;

class StoragesMapper final : public CATRM_StgObjectVisitor
{
public:
    explicit StoragesMapper(CATRM_StorageMap& storages) : myStorages(storages) {}

    bool EnterStorage(const CATRM_StgStorage& storage) override
    {
        // The last open storage is the parent of the stream being visited; LeaveStorage takes it
        // off again.
        myOpenStorages.push_back(&storage);
        return true;
    }

    void LeaveStorage(const CATRM_StgStorage&) override { myOpenStorages.pop_back(); }

    void VisitStream(const CATRM_StgStream& stream) override
    {
        if (stream.myName != Names::StoragePropertyStream)
            return;
        const CATSchema_MarshalledObject object =
            CATRM_ReadStorageProperties(CATRM_JoinStreamBlocks(myStorages.myDocument.myView, stream.myExtents));
        // emplace keeps the entry that is there, so of several storages with one property name the
        // first visited wins.
        if (const auto* property = std::get_if<CATSchema_StorageProperty>(&object))
            myStorages.myIndex.emplace(property->myName, myOpenStorages.back());
    }

private:
    CATRM_StorageMap& myStorages;
    std::vector<const CATRM_StgStorage*> myOpenStorages;
};

} // namespace

CATRM_StorageMap CATRM_MapStorages(CATRM_MappedDocument document)
{
    // Taken before the document is moved into the map on the next line, where the initializers run
    // from left to right.
    const Base_ByteView container = document.myView;
    CATRM_StorageMap storages{std::move(document), CATRM_ReadStgContainer(container)};
    // Checked ahead of the walk, so a release that is refused throws before any property stream is
    // decoded.
    storages.myRelease = CATRM_CheckDocumentRelease(*storages.myRoot, container);
    StoragesMapper mapper(storages);
    storages.myRoot->Accept(mapper);
    // The index points at storages held by unique_ptr, which stay in place when the map is moved.
    return storages;
}

const CATRM_StgStorage& CATRM_GetStorageByName(const CATRM_StorageMap& storages, std::string_view name)
{
    const auto found = storages.myIndex.find(name);
    if (found == storages.myIndex.end())
        CATRM_ThrowInvalidSource("The document has no storage " + std::string(name));
    return *found->second;
}

CATRM_StreamBytes CATRM_ReadStreamBytes(const CATRM_StorageMap& storages, std::string_view storageName,
                                        std::string_view streamName)
{
    const CATRM_StgStorage& storage = CATRM_GetStorageByName(storages, storageName);
    return CATRM_JoinStreamBlocks(storages.myDocument.myView, CATRM_GetChildStream(storage, streamName).myExtents);
}

CATRM_StreamBytes CATRM_ReadNamedStream(const CATRM_StorageMap& storages, std::string_view storageName)
{
    const CATRM_StgStorage& storage = CATRM_GetStorageByName(storages, storageName);
    // The stream's name derives from the storage's name in the container, not from the property
    // name used for the lookup.
    return CATRM_ReadStreamBytes(storages, storageName, std::string(Names::OwnStreamPrefix) + storage.myName);
}

} // namespace tovan::internal

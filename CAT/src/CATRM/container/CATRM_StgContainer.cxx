#include "CATRM/container/CATRM_StgContainer.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_StgDirectory.hxx"

#include <algorithm>

namespace tovan::internal {
namespace {

//! Real containers nest three or four storages deep.
constexpr int DepthLimit = 64;

//! An entry may be listed more than once, but the tree may stand for only so many times the container's bytes.
constexpr std::uint64_t ExpansionLimit = 4;

class TreeBuilder
{
public:
    TreeBuilder(const Base_ByteView& container, std::vector<CATRM_StgEntry>& entries)
        : myContainer(container), myBytesLeft(ExpansionLimit * container.Remaining())
    {
        myPlaces.reserve(entries.size());
        for (CATRM_StgEntry& entry : entries)
            myPlaces.push_back({&entry});
        std::ranges::sort(myPlaces, {}, IdOf);
        const auto twin = std::ranges::adjacent_find(myPlaces, {}, IdOf);
        if (twin != myPlaces.end())
            CATRM_ThrowInvalidSource("The container has two objects with the id " + std::to_string(IdOf(*twin)));
    }

    //! Null for a storage without data.
    std::unique_ptr<CATRM_StgStorage> MakeStorage(const CATRM_StgEntry& entry, int depth)
    {
        if (depth > DepthLimit)
            CATRM_ThrowInvalidSource("The container's storages form a cycle or are nested too deeply");
        const CATRM_StreamBytes data = CATRM_JoinStreamBlocks(myContainer, entry.myExtents);
        if (data.empty())
            return nullptr;

        auto storage = std::make_unique<CATRM_StgStorage>(entry.myName);
        const std::vector<std::uint32_t> ids = CATRM_ReadStgChildList(data);
        storage->myChildren.reserve(ids.size());
        for (const std::uint32_t id : ids) {
            if (auto child = MakeChild(id, depth + 1))
                storage->myChildren.push_back(std::move(child));
        }
        return storage;
    }

private:
    struct Place
    {
        CATRM_StgEntry* myEntry;
        //! The first stream made of the entry, which took its name and extents; later ones copy it.
        const CATRM_StgStream* myStream = nullptr;
    };

    static std::uint32_t IdOf(const Place& place) { return place.myEntry->myId; }

    //! Null for an id that no entry has, and for an entry of an unknown kind.
    std::unique_ptr<CATRM_StgObject> MakeChild(std::uint32_t id, int depth)
    {
        const auto found = std::ranges::lower_bound(myPlaces, id, {}, IdOf);
        if (found == myPlaces.end() || IdOf(*found) != id)
            return nullptr;
        CATRM_StgEntry& entry = *found->myEntry;
        const CATRM_StgStream* made = found->myStream;
        Charge(made ? made->myName : entry.myName, made ? made->myExtents : entry.myExtents);
        switch (entry.myKind) {
        case CATRM_StgObjectKind::Storage:
            return MakeStorage(entry, depth);
        case CATRM_StgObjectKind::Stream: {
            if (made)
                return std::make_unique<CATRM_StgStream>(*made);
            auto stream = std::make_unique<CATRM_StgStream>(std::move(entry.myName), std::move(entry.myExtents));
            found->myStream = stream.get();
            return stream;
        }
        }
        return nullptr;
    }

    void Charge(const std::string& name, const CATRM_StgExtents& extents)
    {
        // One damaged size must cost only its own stream, when that is read.
        const auto dataSize = std::min<std::uint64_t>(CATRM_StreamSize(extents), myContainer.Remaining());
        const std::uint64_t cost = dataSize + name.size() + extents.size() * sizeof(CATRM_StgExtent);
        if (cost > myBytesLeft)
            CATRM_ThrowInvalidSource("The container's storages list the same objects over and over");
        myBytesLeft -= cost;
    }

    const Base_ByteView& myContainer;
    std::vector<Place> myPlaces; //!< In ascending order of their entries' ids.
    std::uint64_t myBytesLeft;
};

} // namespace

std::unique_ptr<CATRM_StgStorage> CATRM_ReadStgContainer(const Base_ByteView& container)
{
    std::vector<CATRM_StgEntry> entries = CATRM_ReadStgDirectory(container);
    if (entries.empty())
        CATRM_ThrowInvalidSource("The container's directory is empty");
    TreeBuilder builder(container, entries);

    const auto rootEntry = std::ranges::find_if(entries, &CATRM_StgEntry::myIsRoot);
    if (rootEntry == entries.end())
        CATRM_ThrowInvalidSource("No root Stg object");
    auto root = rootEntry->myKind == CATRM_StgObjectKind::Storage ? builder.MakeStorage(*rootEntry, 0) : nullptr;
    if (!root)
        CATRM_ThrowInvalidSource("The container's root is no storage");
    return root;
}

} // namespace tovan::internal

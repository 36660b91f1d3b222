/*
 * Walks a container's tree of storages and streams, finds children by name and turns a stream's
 * extents into one run of bytes. Accept drives a visitor depth first. The typed lookups build on
 * CATRM_FindStgChild and throw where it would answer null. CATRM_JoinStreamBlocks copies only when
 * the extents do not follow one another.
 */
#include "CATRM/container/CATRM_StgObject.hxx"

#include "CATBase/CATBase_Exception.hxx"

namespace tovan::internal {
namespace {

template <typename Child>
const Child& GetChild(const CATRM_StgStorage& storage, std::string_view name, const std::string& kind)
{
    // The cast of a null pointer is null, so a child that is missing and one of the other kind end
    // in the same exception.
    const auto* child = dynamic_cast<const Child*>(CATRM_FindStgChild(storage, name));
    if (!child)
        CATRM_ThrowInvalidSource("Missing " + kind + " " + std::string(name) + " in storage " + storage.myName);
    return *child;
}

bool IsContiguous(const CATRM_StgExtents& extents)
{
    // Empty and single lists pass. Extents {100, 20} and {120, 5} are contiguous, since 100 + 20
    // is 120.
    for (std::size_t i = 1; i < extents.size(); ++i) {
        if (std::uint64_t{extents[i - 1].myOffset} + extents[i - 1].mySize != extents[i].myOffset)
            return false;
    }
    return true;
}

Base_ByteView::Bytes Block(const Base_ByteView& container, std::uint64_t offset, std::uint64_t size)
{
    // The copy leaves the caller's cursor at the container's first byte, from which the offsets
    // count.
    Base_ByteView view = container;
    view.Skip(offset);
    return view.GetBytes(size);
}

} // namespace

void CATRM_StgStorage::Accept(CATRM_StgObjectVisitor& visitor) const
{
    if (visitor.EnterStorage(*this)) {
        for (const auto& child : myChildren)
            child->Accept(visitor);
    }
    // Called even when EnterStorage answered false, so a visitor can pair the two calls.
    visitor.LeaveStorage(*this);
}

void CATRM_StgStream::Accept(CATRM_StgObjectVisitor& visitor) const
{
    visitor.VisitStream(*this);
}

const CATRM_StgObject* CATRM_FindStgChild(const CATRM_StgStorage& storage, std::string_view name)
{
    for (const auto& child : storage.myChildren) {
        if (child->myName == name)
            return child.get();
    }
    return nullptr;
}

const CATRM_StgStorage& CATRM_GetChildStorage(const CATRM_StgStorage& storage, std::string_view name)
{
    return GetChild<CATRM_StgStorage>(storage, name, "storage");
}

const CATRM_StgStream& CATRM_GetChildStream(const CATRM_StgStorage& storage, std::string_view name)
{
    return GetChild<CATRM_StgStream>(storage, name, "stream");
}

std::uint64_t CATRM_StreamSize(const CATRM_StgExtents& extents)
{
    std::uint64_t size = 0;
    for (const CATRM_StgExtent& extent : extents)
        size += extent.mySize;
    return size;
}

CATRM_StreamBytes CATRM_JoinStreamBlocks(const Base_ByteView& container, const CATRM_StgExtents& extents)
{
    // Extents may overlap, but not so as to make a stream larger than its container.
    const std::uint64_t size = container.CheckCount(CATRM_StreamSize(extents));
    // An empty list yields an empty view at offset 0, without touching front().
    if (IsContiguous(extents))
        return CATRM_StreamBytes(Block(container, extents.empty() ? 0 : extents.front().myOffset, size));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const CATRM_StgExtent& extent : extents) {
        const Base_ByteView::Bytes block = Block(container, extent.myOffset, extent.mySize);
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    return CATRM_StreamBytes(std::move(bytes));
}

} // namespace tovan::internal

#pragma once

#include <tovan/base/Base_ByteView.hxx>

#include <memory>
#include <vector>

namespace tovan::internal {

class CATRM_StgStorage;
class CATRM_StgStream;

//! A range of bytes, counted from the first byte of the container.
struct CATRM_StgExtent
{
    std::uint32_t myOffset;
    std::uint32_t mySize;
};

using CATRM_StgExtents = std::vector<CATRM_StgExtent>;

//! The bytes of a stream: those of the container itself where its blocks follow one another there, else a buffer of
//! its own that joins them. Either way the container's bytes must outlive it.
class CATRM_StreamBytes
{
public:
    using value_type = std::uint8_t;
    using const_iterator = Base_ByteView::Bytes::iterator;

    CATRM_StreamBytes() = default;
    explicit CATRM_StreamBytes(Base_ByteView::Bytes bytes) : myBytes(bytes) {}
    explicit CATRM_StreamBytes(std::vector<std::uint8_t> joined) : myJoined(std::move(joined)), myBytes(myJoined) {}

    // A moved buffer keeps its bytes where they are, so the view stays true; a copy would not.
    CATRM_StreamBytes(const CATRM_StreamBytes&) = delete;
    CATRM_StreamBytes& operator=(const CATRM_StreamBytes&) = delete;
    CATRM_StreamBytes(CATRM_StreamBytes&&) noexcept = default;
    CATRM_StreamBytes& operator=(CATRM_StreamBytes&&) noexcept = default;
    ~CATRM_StreamBytes() = default;

    const std::uint8_t* data() const { return myBytes.data(); }
    std::size_t size() const { return myBytes.size(); }
    bool empty() const { return myBytes.empty(); }
    const_iterator begin() const { return myBytes.begin(); }
    const_iterator end() const { return myBytes.end(); }

private:
    std::vector<std::uint8_t> myJoined;
    Base_ByteView::Bytes myBytes;
};

class CATRM_StgObjectVisitor
{
public:
    virtual ~CATRM_StgObjectVisitor() = default;

    //! Answers whether to visit the storage's children.
    virtual bool EnterStorage(const CATRM_StgStorage& storage) = 0;
    virtual void LeaveStorage(const CATRM_StgStorage& storage) = 0;
    virtual void VisitStream(const CATRM_StgStream& stream) = 0;
};

//! A node of a container, which holds storages and streams as a disk holds folders and files.
class CATRM_StgObject
{
public:
    explicit CATRM_StgObject(std::string name) : myName(std::move(name)) {}
    virtual ~CATRM_StgObject() = default;

    virtual void Accept(CATRM_StgObjectVisitor& visitor) const = 0;

    std::string myName;
};

class CATRM_StgStorage final : public CATRM_StgObject
{
public:
    using CATRM_StgObject::CATRM_StgObject;

    void Accept(CATRM_StgObjectVisitor& visitor) const override;

    std::vector<std::unique_ptr<CATRM_StgObject>> myChildren;
};

class CATRM_StgStream final : public CATRM_StgObject
{
public:
    CATRM_StgStream(std::string name, CATRM_StgExtents extents)
        : CATRM_StgObject(std::move(name)), myExtents(std::move(extents))
    {}

    void Accept(CATRM_StgObjectVisitor& visitor) const override;

    CATRM_StgExtents myExtents;
};

//! The first child of that name, or null.
const CATRM_StgObject* CATRM_FindStgChild(const CATRM_StgStorage& storage, std::string_view name);

//! \throws CATRM_InvalidSource unless the first child of that name is a storage
const CATRM_StgStorage& CATRM_GetChildStorage(const CATRM_StgStorage& storage, std::string_view name);

//! \throws CATRM_InvalidSource unless the first child of that name is a stream
const CATRM_StgStream& CATRM_GetChildStream(const CATRM_StgStorage& storage, std::string_view name);

//! The sum of the extents' sizes.
std::uint64_t CATRM_StreamSize(const CATRM_StgExtents& extents);

//! The bytes of the extents, in their stored order; a view of \a container's own bytes where each extent starts where
//! the one before it ends.
//! \param container a cursor at the container's first byte
CATRM_StreamBytes CATRM_JoinStreamBlocks(const Base_ByteView& container, const CATRM_StgExtents& extents);

} // namespace tovan::internal

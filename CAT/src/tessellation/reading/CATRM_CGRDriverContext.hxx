#pragma once

#include "tessellation/reading/CATRM_CGRRecordCursor.hxx"

namespace tovan::internal {

//! What the readers of the record bodies of one stream share.
//! It also keeps the tree within bounds: whoever walks it later needs no limits of their own on depth and length.
class CATRM_CGRDriverContext
{
public:
    //! How many records a walk may be inside at once.
    static constexpr std::size_t MaxDepth = 200;

    //! How many records a walk may meet again through shared references.
    static constexpr std::size_t MaxRepeatedRecords = 10'000'000;

    //! While it lives, indices refer to a buffer of so many vertices. What is shared meanwhile is forgotten with it.
    class VertexScope
    {
    public:
        VertexScope(CATRM_CGRDriverContext& context, std::uint32_t vertexCount);
        VertexScope(const VertexScope&) = delete;
        VertexScope& operator=(const VertexScope&) = delete;
        ~VertexScope();

    private:
        CATRM_CGRDriverContext& myContext;
        CATRM_CGRWidth myOuterIndexWidth;
        std::size_t myOuterSharedCount;
    };

    explicit CATRM_CGRDriverContext(std::uint32_t formatLevel) : myFormatLevel(formatLevel) {}

    CATRM_CGRWidth IndexWidth() const { return myIndexWidth; }

    //! The width of the counts that older formats store as narrowly as indices.
    CATRM_CGRWidth VersionedCountWidth() const;

    //! Brackets the read of a record.
    void EnterRecord(const Base_ByteView& cursor);
    void LeaveRecord() { --myDepth; }

    //! Whether a shared index introduces a new entry of the shared list. One beyond that is refused.
    bool IsNewShared(const Base_ByteView& cursor, std::uint32_t index) const;

    //! Gives the next shared index to something that is no record.
    void AddSharedBlock() { myShared.push_back({.myIsComplete = true}); }

    //! Gives the next shared index to the record that \a readRecord answers.
    template <typename Reader>
    CATCGRSchema_Handle<> AddSharedRecord(Reader readRecord)
    {
        const std::size_t index = myShared.size();
        myShared.emplace_back();
        const std::size_t outerDeepest = std::exchange(myDeepest, myDepth);
        const std::size_t outerWalkLength = myWalkLength;
        CATCGRSchema_Handle<> record = readRecord();
        myShared[index] = {record, myDeepest - myDepth, myWalkLength - outerWalkLength, true};
        myDeepest = std::max(myDeepest, outerDeepest);
        return record;
    }

    //! The record of an earlier shared index, which thereby gets one more parent; empty for a shared block.
    CATCGRSchema_Handle<> UseSharedRecord(const Base_ByteView& cursor, std::uint32_t index);

private:
    struct SharedEntry
    {
        CATCGRSchema_Handle<> myRecord = nullptr;
        std::size_t myHeight = 0;
        std::size_t myWalkLength = 0;
        bool myIsComplete = false;
    };

    void Reach(const Base_ByteView& cursor, std::size_t depth);

    std::uint32_t myFormatLevel;
    CATRM_CGRWidth myIndexWidth = CATRM_CGRWidth::None;
    std::vector<SharedEntry> myShared;
    std::size_t myDepth = 0;
    std::size_t myDeepest = 0;    //!< Within the innermost shared record being read.
    std::size_t myWalkLength = 0; //!< How many records a walk over all that was read would meet.
    std::size_t myRepeatedRecords = 0;
};

} // namespace tovan::internal

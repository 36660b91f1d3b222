/*
 * Keeps the state that the record readers of one stream have in common: the index width in force,
 * the entries that a shared index can name, and the totals of depth and repetition. Each record is
 * entered before its body is read, and a repeated one is charged with its whole subtree. A vertex
 * scope swaps the width and puts it back at its end.
 */
#include "tessellation/reading/CATRM_CGRDriverContext.hxx"

namespace tovan::internal {
namespace {

constexpr std::uint32_t FirstLevelWithCompactCounts = 1101910;

} // namespace

CATRM_CGRDriverContext::VertexScope::VertexScope(CATRM_CGRDriverContext& context, std::uint32_t vertexCount)
    : myContext(context), myOuterIndexWidth(std::exchange(context.myIndexWidth, CATRM_CGRIndexWidth(vertexCount))),
      myOuterSharedCount(context.myShared.size())
{}

CATRM_CGRDriverContext::VertexScope::~VertexScope()
{
    myContext.myIndexWidth = myOuterIndexWidth;
    // Only entries added inside the scope go, so the next new index is again the size that the
    // list had outside.
    myContext.myShared.resize(myOuterSharedCount);
}

CATRM_CGRWidth CATRM_CGRDriverContext::VersionedCountWidth() const
{
    return myFormatLevel >= FirstLevelWithCompactCounts ? CATRM_CGRWidth::Compact : myIndexWidth;
}

void CATRM_CGRDriverContext::EnterRecord(const Base_ByteView& cursor)
{
    Reach(cursor, ++myDepth);
    ++myWalkLength;
}

bool CATRM_CGRDriverContext::IsNewShared(const Base_ByteView& cursor, std::uint32_t index) const
{
    if (index > myShared.size())
        cursor.Fail("shared index " + std::to_string(index) + " is beyond the list");
    return index == myShared.size();
}

CATCGRSchema_Handle<> CATRM_CGRDriverContext::UseSharedRecord(const Base_ByteView& cursor, std::uint32_t index)
{
    const SharedEntry& entry = myShared[index];
    if (!entry.myIsComplete)
        cursor.Fail("a record contains itself");
    // The height counts from the entry's parent: one of height 3 met again at depth 198 reaches
    // 201, which is over the limit.
    Reach(cursor, myDepth + entry.myHeight);
    myWalkLength += entry.myWalkLength;
    myRepeatedRecords += entry.myWalkLength;
    if (myRepeatedRecords > MaxRepeatedRecords)
        cursor.Fail("shared records are repeated too often");
    return entry.myRecord;
}

void CATRM_CGRDriverContext::Reach(const Base_ByteView& cursor, std::size_t depth)
{
    if (depth > MaxDepth)
        cursor.Fail("records are nested too deeply");
    myDeepest = std::max(myDeepest, depth);
}

} // namespace tovan::internal

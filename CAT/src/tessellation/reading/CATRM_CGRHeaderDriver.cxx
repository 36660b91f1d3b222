/*
 * Reads the header that the representations have in common, keeping its attributes and identifier
 * and passing over the rest. It may hold a shared block, and that block an inner one. Both draw
 * their indices from the list that shared records use, so they are registered even though their
 * content is dropped.
 */
#include "tessellation/reading/CATRM_CGRDrivers.hxx"

namespace tovan::internal {
namespace {

void SkipInnerSharedData(CATRM_CGRRecordCursor& cursor)
{
    cursor.SkipCompacts(4);
    const std::uint32_t firstSize = cursor.ReadCompact();
    cursor.SkipCompacts(2);
    cursor.Skip(8);
    cursor.Skip(firstSize);
    cursor.Skip(cursor.ReadCompact());
}

void SkipSharedBlock(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    cursor.SkipCompacts(1);
    cursor.Skip(60);
    if (const bool hasInnerData = cursor.ReadFlag(); hasInnerData) {
        cursor.SkipCompacts(1);
        if (context.IsNewShared(cursor, cursor.ReadCompact())) {
            SkipInnerSharedData(cursor);
            context.AddSharedBlock();
        }
    }
    cursor.SkipCompacts(8);
    cursor.Skip(76);
}

void SkipSharedBlockReference(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    if (const bool hasIndex = cursor.ReadFlag(); hasIndex) {
        // An index already in the list stands alone: no block follows it.
        if (!context.IsNewShared(cursor, cursor.ReadCompact()))
            return;
        // The outer block takes its index before its body is skipped, because an inner block in
        // there takes the next one.
        context.AddSharedBlock();
    }
    SkipSharedBlock(cursor, context);
}

} // namespace

CATCGRSchema_BagRepBase CATRM_ReadCGRBagRepBase(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    CATCGRSchema_BagRepBase header;
    cursor.SkipCompacts(1);
    header.myAttributes = cursor.ReadGraphicAttributes();
    cursor.SkipCompacts(2);
    cursor.Skip(20);
    header.myIdentifier = cursor.Read<std::uint32_t>();
    cursor.Skip(3);
    if (const bool hasSharedBlock = cursor.ReadFlag(); hasSharedBlock) {
        SkipSharedBlockReference(cursor, context);
        cursor.SkipCompacts(1);
    }
    return header;
}

} // namespace tovan::internal

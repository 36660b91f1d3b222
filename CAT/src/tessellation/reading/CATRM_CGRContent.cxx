/*
 * Reads the tessellation of a document in stages: the storage container, then the byte order and
 * the format level from its header, then the record stream, from which an entity is created. The
 * byte order must come first, because the level and the records are read by it. An invalid
 * container gives no result, whereas records of too old a level raise an exception.
 */
#include "tessellation/reading/CATRM_CGRContent.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_StgContainer.hxx"
#include "tessellation/reading/CATRM_CGRDrivers.hxx"
#include "tessellation/reading/CATRM_CGRNames.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_CGRNames;

//! Older files have another header, and only dynamic tessellation.
constexpr std::uint32_t FirstReadableLevel = 1101430;

CATRM_StreamBytes ReadStream(const Base_ByteView& document, const CATRM_StgStorage& storage, std::string_view name)
{
    return CATRM_JoinStreamBlocks(document, CATRM_GetChildStream(storage, name).myExtents);
}

CATRM_CGRFormat ReadFormat(const Base_ByteView& document, const CATRM_StgStorage& header)
{
    const CATRM_StreamBytes byteOrder = ReadStream(document, header, Names::ByteOrderStream);
    const bool isSwapped = CATRM_MakeView(byteOrder, "byte order of a tessellation").Peek() == 0;

    const CATRM_StreamBytes level = ReadStream(document, header, Names::MainStream);
    Base_ByteView levelView = CATRM_MakeView(level, "format level of a tessellation");
    // Must precede the read: the wrong way round, level 0x0010CE76 would turn into 0x76CE1000 and
    // still pass the check for the first readable level.
    levelView.SetSwapped(isSwapped);
    return {levelView.Read<std::uint32_t>(), isSwapped};
}

} // namespace

std::optional<CATRM_CGRContainer> CATRM_ReadCGRContainer(const Base_ByteView& document)
{
    try {
        const auto root = CATRM_ReadStgContainer(document);
        CATRM_CGRFormat format = ReadFormat(document, CATRM_GetChildStorage(*root, Names::HeaderStorage));
        return CATRM_CGRContainer{
            format, ReadStream(document, CATRM_GetChildStorage(*root, Names::RecordStorage), Names::MainStream)};
    } catch (const CATRM_InvalidSource&) {
        // Only an invalid source ends here; other exceptions reach the caller.
        return std::nullopt;
    }
}

CATCGRSchema_Handle<> CATRM_ReadCGRContent(const Base_ByteView& document)
{
    if (document.AtEnd())
        return nullptr;
    const std::optional<CATRM_CGRContainer> container = CATRM_ReadCGRContainer(document);
    return container ? CATRM_ReadCGRRecords(container->myRecords, container->myFormat) : nullptr;
}

CATCGRSchema_Handle<> CATRM_ReadCGRRecords(Base_ByteView::Bytes records, const CATRM_CGRFormat& format)
{
    // Level 0 is caught before the comparison below, so it gives null and does not throw.
    if (records.empty() || format.myLevel == 0)
        return nullptr;
    if (format.myLevel < FirstReadableLevel)
        throw CATRM_DynamicTessellationException();

    CATRM_CGRRecordCursor cursor(CATRM_MakeView(records, "tessellation records"));
    // The cursor needs the byte order before the first record is read.
    cursor.SetSwapped(format.myIsSwapped);
    CATRM_CGRDriverContext context(format.myLevel);
    return CATRM_CGRCreateEntity(cursor, context);
}

} // namespace tovan::internal

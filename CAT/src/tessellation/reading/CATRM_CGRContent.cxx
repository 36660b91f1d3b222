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
    levelView.SetSwapped(isSwapped);
    return {levelView.Read<std::uint32_t>(), isSwapped};
}

} // namespace

CATCGRSchema_Handle<> CATRM_ReadCGRContent(const Base_ByteView& document)
{
    if (document.AtEnd())
        return nullptr;

    CATRM_CGRFormat format;
    CATRM_StreamBytes records;
    try {
        const auto root = CATRM_ReadStgContainer(document);
        format = ReadFormat(document, CATRM_GetChildStorage(*root, Names::HeaderStorage));
        records = ReadStream(document, CATRM_GetChildStorage(*root, Names::RecordStorage), Names::MainStream);
    } catch (const CATRM_InvalidSource&) {
        return nullptr;
    }
    return CATRM_ReadCGRRecords(records, format);
}

CATCGRSchema_Handle<> CATRM_ReadCGRRecords(Base_ByteView::Bytes records, const CATRM_CGRFormat& format)
{
    if (records.empty() || format.myLevel == 0)
        return nullptr;
    if (format.myLevel < FirstReadableLevel)
        throw CATRM_DynamicTessellationException();

    CATRM_CGRRecordCursor cursor(CATRM_MakeView(records, "tessellation records"));
    cursor.SetSwapped(format.myIsSwapped);
    CATRM_CGRDriverContext context(format.myLevel);
    return CATRM_CGRCreateEntity(cursor, context);
}

} // namespace tovan::internal

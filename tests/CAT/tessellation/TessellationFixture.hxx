#pragma once

#include "support/Matchers.hxx"
#include "support/TessellationWriter.hxx"
#include "tessellation/reading/CATRM_CGRContent.hxx"
#include "tessellation/reading/CATRM_CGRDrivers.hxx"

#include <typeindex>

namespace tovan::test {

using namespace internal;

//! Reads the top record of a stream, which must end on its last byte.
inline CATCGRSchema_Handle<> ReadRecords(Base_ByteView::Bytes records,
                                         std::uint32_t level = TessellationWriter::CurrentLevel, bool isSwapped = false)
{
    CATRM_CGRRecordCursor cursor(CATRM_MakeView(records, "tessellation records"));
    cursor.SetSwapped(isSwapped);
    CATRM_CGRDriverContext context(level);
    CATCGRSchema_Handle<> record = CATRM_CGRCreateEntity(cursor, context);
    EXPECT_TRUE(cursor.AtEnd()) << cursor.Remaining() << " bytes are left after the top record";
    return record;
}

inline CATCGRSchema_Handle<> ReadRecords(const TessellationWriter& writer,
                                         std::uint32_t level = TessellationWriter::CurrentLevel)
{
    return ReadRecords(writer.Data(), level);
}

//! Matches a handle of a record of exactly the kind \a Record, whose record \a matcher matches.
template <typename Record, typename Matcher = decltype(testing::_)>
auto IsRecord(Matcher matcher = testing::_)
{
    return testing::AllOf(
        testing::ResultOf(
            "kind", [](const auto& record) { return record ? std::type_index(typeid(*record)) : typeid(nullptr); },
            testing::Eq(std::type_index(typeid(Record)))),
        testing::Pointee(testing::WhenDynamicCastTo<const Record&>(matcher)));
}

template <typename Record, typename Stored>
const Record& As(const CATCGRSchema_Handle<Stored>& record)
{
    return dynamic_cast<const Record&>(*record);
}

//! The record would not outlive the statement.
template <typename Record, typename Stored>
const Record& As(CATCGRSchema_Handle<Stored>&& record) = delete;

} // namespace tovan::test

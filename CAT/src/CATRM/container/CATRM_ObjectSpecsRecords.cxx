#include "CATRM/container/CATRM_ObjectSpecsRecords.hxx"

#include "CATBase/CATBase_Exception.hxx"

#include <optional>

namespace tovan::internal {
namespace {

enum class RecordKind : std::uint16_t
{
    EntityUUID = 247,
    EntityType = 8321,
    ObjectSpecsContainer = 16380
};

//! A record's length counts words of this size, of which its header is the first.
constexpr std::uint64_t WordSize = 8;

CATDBSchema_EntityUUID ReadEntityUUID(Base_ByteView& body)
{
    CATDBSchema_EntityUUID record{};
    std::ranges::copy(body.GetBytes(record.myUUID.size()), record.myUUID.begin());
    return record;
}

CATDBSchema_EntityType ReadEntityType(Base_ByteView& body)
{
    return {.myFirstString = std::string(body.GetString()), .mySecondString = std::string(body.GetString())};
}

std::optional<CATDBSchema_Record> ReadRecord(Base_ByteView& stream)
{
    stream.Skip(2);
    const RecordKind kind{stream.Read<std::uint16_t>()};
    const auto length = stream.Read<std::int32_t>();
    if (length < 1)
        stream.Fail("a record is shorter than its header");
    Base_ByteView body = stream.GetView(WordSize * (length - 1));

    switch (kind) {
    case RecordKind::EntityUUID:
        return ReadEntityUUID(body);
    case RecordKind::EntityType:
        return ReadEntityType(body);
    case RecordKind::ObjectSpecsContainer:
        return CATDBSchema_ObjectSpecsModellerContainer{body.GetBytes(body.Remaining())};
    }
    return std::nullopt;
}

CATDBSchema_RecordGroup ReadGroup(Base_ByteView& stream)
{
    CATDBSchema_RecordGroup group;
    group.myValue = stream.Read<std::uint32_t>();
    stream.Skip(6);
    const auto count = stream.Read<std::uint16_t>();
    stream.Skip(4);
    for (unsigned i = 0; i < count; ++i) {
        if (auto record = ReadRecord(stream))
            group.myRecords.push_back(std::move(*record));
    }
    return group;
}

} // namespace

std::vector<CATDBSchema_RecordGroup> CATRM_ReadObjectSpecsRecords(Base_ByteView::Bytes stream)
{
    Base_ByteView view = CATRM_MakeView(stream, "data stream of a product");
    std::vector<CATDBSchema_RecordGroup> groups;
    while (!view.AtEnd())
        groups.push_back(ReadGroup(view));
    return groups;
}

} // namespace tovan::internal

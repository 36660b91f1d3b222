#include "CATRM/solid/CATRM_RecordIndex.hxx"

namespace tovan::internal {
namespace {

// Versions of the stream at which its layout changes.
constexpr std::uint8_t WideLinkCounts = 12; // Feature records also link other feature records.
constexpr std::uint8_t FeatureTail = 13;
constexpr std::uint8_t GeometryFlags = 10;
constexpr std::uint8_t SecondGeometryFlag = 15;
constexpr std::uint8_t FirstFeatureList = 16;

constexpr std::uint8_t BigEndianMark = 0;
constexpr std::uint16_t EntityTag = 4; // Of an item of a tagged list; and of an owner in a feature record.
constexpr std::size_t IdSize = sizeof(std::uint32_t);

std::vector<std::uint32_t> ReadIds(Base_ByteView& view, std::size_t count)
{
    std::vector<std::uint32_t> ids(view.CheckCount(count, IdSize));
    for (std::uint32_t& id : ids)
        id = view.Read<std::uint32_t>();
    return ids;
}

//! The entities of a tagged list; its other items name nothing.
std::vector<std::uint32_t> ReadTaggedList(Base_ByteView& view)
{
    const std::size_t count = view.CheckCount(view.Read<std::uint16_t>(), sizeof(std::uint16_t));
    std::vector<std::uint32_t> ids;
    for (std::size_t i = 0; i < count; ++i) {
        if (view.Read<std::uint16_t>() == EntityTag)
            ids.push_back(view.Read<std::uint32_t>());
    }
    return ids;
}

template <typename Value>
const Value* Find(const std::unordered_map<std::uint32_t, Value>& map, std::uint32_t id)
{
    const auto found = map.find(id);
    return found != map.end() ? &found->second : nullptr;
}

//! The nodes of the records of \a ids that the index has.
template <typename Record>
auto Nodes(const std::unordered_map<std::uint32_t, Record>& records, const std::vector<std::uint32_t>& ids)
{
    std::vector<const std::remove_pointer_t<decltype(Record::myNode)>*> nodes;
    for (const std::uint32_t id : ids) {
        if (const Record* record = Find(records, id))
            nodes.push_back(record->myNode);
    }
    return nodes;
}

} // namespace

CATRM_RecordIndex::CATRM_RecordIndex(Base_ByteView stream, CATBase_PartModel& part) : myPart(part)
{
    myVersion = stream.Read<std::uint8_t>();
    stream.Skip(1);
    stream.SetSwapped(stream.Read<std::uint8_t>() == BigEndianMark);
    stream.Skip(4);
    for (int list = myVersion >= FirstFeatureList ? 0 : 1; list < 2; ++list) {
        const std::size_t count = stream.CheckCount(stream.Read<std::uint32_t>(), 1);
        for (std::size_t i = 0; i < count; ++i)
            ReadEntry(stream);
    }
    const std::size_t count = stream.CheckCount(stream.Read<std::uint32_t>(), 1);
    for (std::size_t i = 0; i < count; ++i)
        ReadObject(stream);
}

std::vector<std::uint64_t> CATRM_RecordIndex::EntityIDs() const
{
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : myEntries)
        ids.insert(ids.end(), entry.myEntities.begin(), entry.myEntities.end());
    for (const auto& [id, object] : myObjects)
        ids.insert(ids.end(), object.myEntities.begin(), object.myEntities.end());
    return ids;
}

void CATRM_RecordIndex::Link() const
{
    std::unordered_map<std::uint32_t, const CATSchema_SpecObject*> features;
    features.reserve(myPart.myObjects.size());
    for (const auto& object : myPart.myObjects)
        features.emplace(object->myHeader.myIdentifier, object.get());
    for (const auto& [id, entry] : myEntries) {
        const auto* const* feature = entry.myHasOwner ? Find(features, entry.myOwner) : nullptr;
        entry.myNode->myOwner = feature ? *feature : nullptr;
        entry.myNode->myObjects = Nodes(myObjects, entry.myObjects);
        entry.myNode->myEntries = Nodes(myEntries, entry.myEntries);
        entry.myNode->myEntities = Entities(entry.myEntities);
    }
    for (const auto& [id, object] : myObjects) {
        const EntryRecord* owner = Find(myEntries, object.myOwner);
        object.myNode->myOwner = owner ? owner->myNode : nullptr;
        object.myNode->myObjects = Nodes(myObjects, object.myObjects);
        object.myNode->myEntities = Entities(object.myEntities);
    }
}

void CATRM_RecordIndex::ReadEntry(Base_ByteView& view)
{
    EntryRecord entry;
    view.Skip(2);
    const auto id = view.Read<std::uint32_t>();
    view.Skip(13);
    entry.myHasOwner = view.Read<std::uint16_t>() == EntityTag;
    if (entry.myHasOwner)
        entry.myOwner = view.Read<std::uint32_t>();
    view.Skip(1);
    const std::size_t objectCount =
        myVersion >= WideLinkCounts ? view.Read<std::uint32_t>() : view.Read<std::uint16_t>();
    entry.myObjects = ReadIds(view, objectCount);
    view.Skip(view.CheckCount(view.Read<std::uint16_t>(), IdSize) * IdSize);
    entry.myEntities = ReadTaggedList(view);
    if (myVersion >= WideLinkCounts)
        entry.myEntries = ReadIds(view, view.Read<std::uint16_t>());
    if (myVersion >= FeatureTail)
        view.Skip(4);
    entry.myNode = &myPart.myBrpEntries.emplace_back();
    myEntries.emplace(id, std::move(entry)); // The first record of an ID is the one that counts.
}

void CATRM_RecordIndex::ReadObject(Base_ByteView& view)
{
    ObjectRecord object;
    view.Skip(2);
    const auto id = view.Read<std::uint32_t>();
    Base_ByteView record = view.GetView(view.Read<std::uint32_t>());
    object.myOwner = record.Read<std::uint32_t>();
    object.myObjects = ReadIds(record, record.Read<std::uint16_t>());
    record.Skip(1);
    record.Skip(record.Read<std::uint16_t>());
    record.Skip(record.Read<std::uint16_t>());
    if (myVersion >= GeometryFlags)
        record.Skip(myVersion >= SecondGeometryFlag ? 2 : 1);
    if (myVersion >= GeometryFlags)
        record.Skip(record.CheckCount(record.Read<std::uint16_t>(), IdSize) * IdSize);
    object.myEntities = ReadTaggedList(record);
    object.myNode = &myPart.myBrpObjects.emplace_back();
    myObjects.emplace(id, std::move(object));
}

std::vector<const CATSchema_Entity*> CATRM_RecordIndex::Entities(const std::vector<std::uint32_t>& ids) const
{
    std::vector<const CATSchema_Entity*> entities;
    for (const std::uint32_t id : ids) {
        if (const CATSchema_Entity* entity = myPart.myEntities.Find(id))
            entities.push_back(entity);
    }
    return entities;
}

} // namespace tovan::internal

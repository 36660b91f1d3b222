/*
 * Reads feature and geometry records, makes a node in the part for each, and later turns the IDs
 * between them into pointers. The work is split in two because the records name entities that are
 * not read yet: the constructor collects IDs, EntityIDs tells which entities are wanted, and Link
 * runs once entities and features are in the part. The IDs of all lists share one vector, and the
 * records are sorted by ID so that Link can find them by binary search.
 */
#include "CATRM/solid/CATRM_RecordIndex.hxx"

#include <algorithm>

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

//! Sorts \a records by their IDs and keeps the first in stored order of each ID.
template <typename Record>
void KeepFirstOfEachID(std::vector<Record>& records)
{
    // The sort must be stable, or the record kept might not be the one stored first. IDs 7, 3, 7
    // become 3 and the earlier 7. Only the record is dropped: its node stays in the part, and Link
    // does not reach it.
    std::ranges::stable_sort(records, {}, &Record::myID);
    const auto sameID = [](const Record& first, const Record& second) { return first.myID == second.myID; };
    records.erase(std::unique(records.begin(), records.end(), sameID), records.end());
}

//! The record of \a id in \a records, which are sorted by their IDs; null when there is none.
template <typename Record, typename Projection>
const Record* Find(const std::vector<Record>& records, std::uint32_t id, Projection projection)
{
    // The records must be sorted by the same projection. Among equal IDs this finds the first,
    // which matters for the features in Link, where duplicates are left in.
    const auto found = std::ranges::lower_bound(records, id, {}, projection);
    return found != records.end() && std::invoke(projection, *found) == id ? &*found : nullptr;
}

//! The nodes of the records of \a ids that the index has.
template <typename Record>
auto Nodes(const std::vector<Record>& records, std::span<const std::uint32_t> ids)
{
    std::vector<const std::remove_pointer_t<decltype(Record::myNode)>*> nodes;
    nodes.reserve(ids.size());
    for (const std::uint32_t id : ids) {
        // An ID without a record is left out, so the result may be shorter than the list: of 5, 9
        // and 12 with no record 9, the nodes of 5 and 12 remain, in that order.
        if (const Record* record = Find(records, id, &Record::myID))
            nodes.push_back(record->myNode);
    }
    return nodes;
}

} // namespace

CATRM_RecordIndex::CATRM_RecordIndex(Base_ByteView stream, CATBase_PartModel& part) : myPart(part)
{
    myVersion = stream.Read<std::uint8_t>();
    stream.Skip(1);
    // The version and this mark are single bytes, so they can be read before the byte order is
    // known. The counts and IDs below cannot.
    stream.SetSwapped(stream.Read<std::uint8_t>() == BigEndianMark);
    stream.Skip(4);
    // From version 16 on there are two lists of feature records, before that one. Both go into
    // myEntries, so for an ID that is in both, the record of the first list is kept.
    for (int list = myVersion >= FirstFeatureList ? 0 : 1; list < 2; ++list) {
        // Records vary in length, so the count is checked with a size of one byte for each before
        // memory is reserved.
        const std::size_t count = stream.CheckCount(stream.Read<std::uint32_t>(), 1);
        myEntries.reserve(myEntries.size() + count);
        for (std::size_t i = 0; i < count; ++i)
            ReadEntry(stream);
    }
    const std::size_t count = stream.CheckCount(stream.Read<std::uint32_t>(), 1);
    myObjects.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        ReadObject(stream);
    // Sorting waits until everything is read. Moving the records does no harm, as they hold node
    // pointers and positions in myIDs, not addresses of each other.
    KeepFirstOfEachID(myEntries);
    KeepFirstOfEachID(myObjects);
}

std::vector<std::uint64_t> CATRM_RecordIndex::EntityIDs() const
{
    // An entity that several records name appears here several times, and the order is that of the
    // records, not of the entity IDs.
    std::vector<std::uint64_t> ids;
    for (const EntryRecord& entry : myEntries)
        std::ranges::copy(IDsOf(entry.myEntities), std::back_inserter(ids));
    for (const ObjectRecord& object : myObjects)
        std::ranges::copy(IDsOf(object.myEntities), std::back_inserter(ids));
    return ids;
}

// Changes the nodes in the part, not the index, which is why it can be const. Each field is
// assigned as a whole, so nothing piles up if it is called again.
void CATRM_RecordIndex::Link() const
{
    using Feature = std::pair<std::uint32_t, const CATSchema_SpecObject*>;
    std::vector<Feature> features;
    features.reserve(myPart.myObjects.size());
    for (const auto& object : myPart.myObjects)
        features.emplace_back(object->myHeader.myIdentifier, object.get());
    std::ranges::stable_sort(features, {}, &Feature::first); // The first feature of a number is the one that counts.

    for (const EntryRecord& entry : myEntries) {
        // The owner of a feature record is a feature of the part, while the owner of a geometry
        // record, further down, is a feature record. A missing owner gives null.
        const Feature* feature = entry.myHasOwner ? Find(features, entry.myOwner, &Feature::first) : nullptr;
        entry.myNode->myOwner = feature ? feature->second : nullptr;
        entry.myNode->myObjects = Nodes(myObjects, IDsOf(entry.myObjects));
        entry.myNode->myEntries = Nodes(myEntries, IDsOf(entry.myEntries));
        entry.myNode->myEntities = Entities(entry.myEntities);
    }
    for (const ObjectRecord& object : myObjects) {
        const EntryRecord* owner = Find(myEntries, object.myOwner, &EntryRecord::myID);
        object.myNode->myOwner = owner ? owner->myNode : nullptr;
        object.myNode->myObjects = Nodes(myObjects, IDsOf(object.myObjects));
        object.myNode->myEntities = Entities(object.myEntities);
    }
}

// The record does not store its length. All fields have to be passed here to the last byte, even
// unused ones, or the next record would be read from the wrong place.
void CATRM_RecordIndex::ReadEntry(Base_ByteView& view)
{
    EntryRecord entry;
    view.Skip(2);
    entry.myID = view.Read<std::uint32_t>();
    view.Skip(13);
    // The ID of the owner is stored only after this tag. With another tag the next field follows
    // at once.
    entry.myHasOwner = view.Read<std::uint16_t>() == EntityTag;
    if (entry.myHasOwner)
        entry.myOwner = view.Read<std::uint32_t>();
    view.Skip(1);
    const std::size_t objectCount =
        myVersion >= WideLinkCounts ? view.Read<std::uint32_t>() : view.Read<std::uint16_t>();
    entry.myObjects = ReadIDs(view, objectCount);
    // A list of IDs that is not kept: a count of 3 skips 12 bytes.
    view.Skip(view.CheckCount(view.Read<std::uint16_t>(), IdSize) * IdSize);
    entry.myEntities = ReadTaggedList(view);
    if (myVersion >= WideLinkCounts)
        entry.myEntries = ReadIDs(view, view.Read<std::uint16_t>());
    if (myVersion >= FeatureTail)
        view.Skip(4);
    // The record keeps the address of the node while more nodes are added, so myBrpEntries must be
    // a container whose elements stay in place when it grows. The same goes for myBrpObjects.
    entry.myNode = &myPart.myBrpEntries.emplace_back();
    myEntries.push_back(entry);
}

void CATRM_RecordIndex::ReadObject(Base_ByteView& view)
{
    ObjectRecord object;
    view.Skip(2);
    object.myID = view.Read<std::uint32_t>();
    // This record does store its length and is read through a view of its own. Bytes left at its
    // end therefore do not disturb the record after it, unlike in ReadEntry.
    Base_ByteView record = view.GetView(view.Read<std::uint32_t>());
    object.myOwner = record.Read<std::uint32_t>();
    object.myObjects = ReadIDs(record, record.Read<std::uint16_t>());
    record.Skip(1);
    // Two blocks of bytes, each led by its own 16-bit length, are passed over.
    record.Skip(record.Read<std::uint16_t>());
    record.Skip(record.Read<std::uint16_t>());
    // From version 10 there is one flag byte and from 15 two. The list of IDs that follows them
    // also exists only from version 10.
    if (myVersion >= GeometryFlags)
        record.Skip(myVersion >= SecondGeometryFlag ? 2 : 1);
    if (myVersion >= GeometryFlags)
        record.Skip(record.CheckCount(record.Read<std::uint16_t>(), IdSize) * IdSize);
    object.myEntities = ReadTaggedList(record);
    object.myNode = &myPart.myBrpObjects.emplace_back();
    myObjects.push_back(object);
}

CATRM_RecordIndex::IDList CATRM_RecordIndex::ReadIDs(Base_ByteView& view, std::size_t count)
{
    // The start is taken before the IDs are added. It is kept as a position because myIDs may move
    // its memory while it grows, which would leave a pointer or span dangling.
    const IDList list{static_cast<std::uint32_t>(myIDs.size()),
                      static_cast<std::uint32_t>(view.CheckCount(count, IdSize))};
    for (std::size_t i = 0; i < list.myCount; ++i)
        myIDs.push_back(view.Read<std::uint32_t>());
    return list;
}

//! The entities of a tagged list; its other items name nothing.
CATRM_RecordIndex::IDList CATRM_RecordIndex::ReadTaggedList(Base_ByteView& view)
{
    // An item takes two bytes, or six when its tag is followed by an ID, so the count is checked
    // against the smaller size. The tags 4, 1, 4 take 14 bytes and give a list of two IDs.
    const std::size_t count = view.CheckCount(view.Read<std::uint16_t>(), sizeof(std::uint16_t));
    IDList list{static_cast<std::uint32_t>(myIDs.size()), 0};
    for (std::size_t i = 0; i < count; ++i) {
        if (view.Read<std::uint16_t>() == EntityTag) {
            myIDs.push_back(view.Read<std::uint32_t>());
            ++list.myCount;
        }
    }
    return list;
}

std::span<const std::uint32_t> CATRM_RecordIndex::IDsOf(IDList list) const
{
    // The span points into myIDs and holds only as long as no more IDs are added, so it is for use
    // after the reading.
    return std::span(myIDs).subspan(list.myFirst, list.myCount);
}

std::vector<const CATSchema_Entity*> CATRM_RecordIndex::Entities(IDList list) const
{
    std::vector<const CATSchema_Entity*> entities;
    entities.reserve(list.myCount);
    for (const std::uint32_t id : IDsOf(list)) {
        // Entities that the part does not have are left out, so no null gets into the list.
        if (const CATSchema_Entity* entity = myPart.myEntities.Find(id))
            entities.push_back(entity);
    }
    return entities;
}

} // namespace tovan::internal

#include "CATRM/solid/CATRM_CGMEntityBuilding.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"
#include "CATRM/solid/CATRM_CGMRecordHeader.hxx"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <span>

namespace tovan::internal {
namespace {

constexpr std::size_t SmallestHeader = 3;
constexpr std::uint64_t LargestID = std::numeric_limits<std::int64_t>::max();
constexpr int ShortEdgeLinkCount = 4;

//! How to make and read the entity of one record type.
struct KindReader
{
    std::uint16_t myType;
    int myLinkCount;
    CATSchema_Entity& (*myMake)(CATSchema_EntityTable&);
    void (*myReadBody)(CATRM_CGMFieldReader&, CATSchema_Entity&);
};

template <typename Kind>
CATSchema_Entity& Make(CATSchema_EntityTable& table)
{
    return table.Make<Kind>();
}

template <typename Kind>
void ReadBodyAs(CATRM_CGMFieldReader& fields, CATSchema_Entity& entity)
{
    CATRM_ReadRecordBody(fields, static_cast<Kind&>(entity));
}

// In ascending order of the types, as the kinds are listed.
constexpr auto KindReaders = CATBase_EntityKinds::MakeTable([]<typename Row>(Row) {
    using Kind = typename Row::Entity;
    return KindReader{Row::RecordType, Row::LinkCount, &Make<Kind>, &ReadBodyAs<Kind>};
});

static_assert(std::ranges::is_sorted(KindReaders, {}, &KindReader::myType));

//! The place in KindReaders of each record type that is read, plus one; 0 for the others.
constexpr auto KindPlaces = [] {
    std::array<std::uint8_t, KindReaders.back().myType + 1> places{};
    static_assert(KindReaders.size() < std::numeric_limits<std::uint8_t>::max());
    for (std::size_t place = 0; place < KindReaders.size(); ++place)
        places[KindReaders[place].myType] = static_cast<std::uint8_t>(place + 1);
    return places;
}();

const KindReader* FindKindReader(std::uint16_t type)
{
    const std::uint8_t place = type < KindPlaces.size() ? KindPlaces[type] : 0;
    return place != 0 ? &KindReaders[place - 1] : nullptr;
}

//! A place that stands for the records of a type that is not read, and one that stands for no record.
constexpr std::uint32_t Skipped = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t Nowhere = Skipped - 1;

//! The places of the records by their ID, in a table of open addressing that is made once for all records: real
//! streams number their records sparsely, up to a hundred times their count, so that a table indexed by the ID would
//! be mostly empty.
class RecordPlaces
{
public:
    explicit RecordPlaces(std::size_t count)
        : mySlots(std::bit_ceil(count + count / 2 + 2), Slot{0, Nowhere}),
          myShift(static_cast<unsigned>(std::countl_zero(mySlots.size()) + 1))
    {}

    //! Gives \a id the \a place, or Skipped, unless it has a place already. Answers false when \a id has a place
    //! that is read: the first record of an ID is the one that counts, and it counts over those that are not read.
    bool Add(std::uint64_t id, std::uint32_t place)
    {
        Slot& slot = mySlots[Probe(id)];
        if (slot.myPlace != Nowhere && (slot.myPlace != Skipped || place == Skipped))
            return slot.myPlace == Skipped;
        slot = {id, place};
        return true;
    }

    //! The place of \a id, Skipped, or Nowhere.
    std::uint32_t Find(std::uint64_t id) const { return mySlots[Probe(id)].myPlace; }

private:
    struct Slot
    {
        std::uint64_t myID;
        std::uint32_t myPlace; //!< Nowhere for a free slot.
    };

    //! The slot of \a id, or the free one where it would go. No more than two thirds of the slots are taken.
    std::size_t Probe(std::uint64_t id) const
    {
        constexpr std::uint64_t golden = 0x9E3779B97F4A7C15;
        const std::size_t mask = mySlots.size() - 1;
        for (std::size_t i = (id * golden) >> myShift;; i = (i + 1) & mask) {
            if (mySlots[i].myPlace == Nowhere || mySlots[i].myID == id)
                return i;
        }
    }

    std::vector<Slot> mySlots;
    unsigned myShift; //!< Keeps the top bits of the hash, as many as index the slots.
};

struct Record
{
    std::uint16_t myType = 0;
    std::uint64_t myID = 0;
    Base_ByteView myBody;
    const KindReader* myKind = nullptr;
    CATSchema_Entity* myEntity = nullptr; //!< Made when the record is first reached.
    std::uint32_t myFirstLink = 0;        //!< Of its links in the builder's list, once they are read.
    std::uint32_t myLinkCount = 0;
};

//! Reads the headers of all records, then walks the links from the selected ones: the references of a record as the
//! walk reaches it, and its body after those of the records that it links. Records that the walk does not reach
//! are not decoded at all.
class EntityBuilder
{
public:
    EntityBuilder(Base_ByteView& records, std::size_t count, const CATRM_CGMContext& context,
                  CATRM_CGMRecordReport& report)
        : myContext(context), myReport(report), myCount(records.CheckCount(count, SmallestHeader)), myPlaces(myCount)
    {
        if (myCount >= Nowhere)
            records.Fail(std::to_string(myCount) + " records");
    }

    void ReadHeaders(Base_ByteView& records)
    {
        myRecords.reserve(myCount);
        CATRM_CGMRecordReader headers(myContext);
        for (std::size_t i = 0; i < myCount; ++i) {
            const CATRM_CGMRecordHeader header = headers.Next(records);
            Base_ByteView body = records.GetView(header.myBodyLength);
            const KindReader* kind = FindKindReader(header.myType);
            if (!kind) {
                myPlaces.Add(header.myID, Skipped);
                ++myReport.mySkippedCount;
                continue;
            }
            const auto place = static_cast<std::uint32_t>(myRecords.size());
            if (header.myID == 0 && !myUnlistedPlace)
                myUnlistedPlace = place;
            if (header.myID != 0 && !myPlaces.Add(header.myID, place))
                continue; // The first record of an ID is the one that counts.
            myRecords.push_back({header.myType, header.myID, body, kind, nullptr});
        }
    }

    //! Reads the records that \a selection names and those that they link, each body after those that it links.
    void ReadSelected(const CATRM_CGMSelection& selection)
    {
        myStates.resize(myRecords.size());
        if (selection.myIsEverything) {
            for (std::uint32_t root = 0; root < myRecords.size(); ++root)
                Descend(root);
            return;
        }
        for (const std::uint64_t id : selection.myRoots) {
            const std::uint32_t place = myPlaces.Find(id);
            if (place != Nowhere && place != Skipped)
                Descend(place);
        }
    }

    CATSchema_EntityTable MakeTable()
    {
        myTable.List();
        return std::move(myTable);
    }

private:
    enum class Step : std::uint8_t
    {
        New,
        Open,
        Done
    };

    struct State
    {
        Step myStep = Step::New;
        std::uint16_t myDepth = 0; //!< Of the longest chain of links from the entity, itself included.
    };

    std::uint32_t ReferenceCount(const Record& record, CATRM_CGMFieldReader& fields) const
    {
        if (record.myKind->myLinkCount == CATBase_AnyCount || !fields.Has(CATRM_CGMLayout::ImpliedReferenceCounts))
            return fields.Compact();
        if (record.myKind == &KindReaders[CATBase_EntityKinds::IndexOf<CATSchema_Edge>()] &&
            fields.Has(CATRM_CGMLayout::FourEdgeLinks))
            return ShortEdgeLinkCount;
        return static_cast<std::uint32_t>(record.myKind->myLinkCount);
    }

    static std::uint64_t ReadReference(const Record& record, CATRM_CGMFieldReader& fields)
    {
        if (!fields.Has(CATRM_CGMLayout::RelativeReferences))
            return fields.Compact();
        const std::uint64_t difference = fields.Scalable64();
        const auto id = static_cast<std::int64_t>(record.myID - difference);
        if (record.myID > LargestID || id < 0)
            CATRM_ThrowInvalidSource("Invalid ID");
        return static_cast<std::uint64_t>(id);
    }

    CATSchema_Entity& EntityOf(Record& record)
    {
        if (!record.myEntity) {
            record.myEntity = &record.myKind->myMake(myTable);
            record.myEntity->myID = record.myID;
        }
        return *record.myEntity;
    }

    void ReadReferences(Record& record)
    {
        CATRM_CGMFieldReader fields(record.myBody, myContext);
        const std::size_t count = fields.Count(ReferenceCount(record, fields), 1);
        record.myFirstLink = static_cast<std::uint32_t>(myLinks.size());
        record.myLinkCount = static_cast<std::uint32_t>(count);
        record.myEntity->myReferences.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            AddLink(record, ReadReference(record, fields), static_cast<std::uint32_t>(i));
    }

    //! Adds the link stored at \a index.
    void AddLink(Record& record, std::uint64_t id, std::uint32_t index)
    {
        const std::uint32_t place = myPlaces.Find(id); // Never a record that is read, for the ID 0.
        if (place != Nowhere && place != Skipped) {
            const CATSchema_Entity* link = &EntityOf(myRecords[place]);
            myLinks.push_back(place);
            record.myEntity->myReferences.push_back(link);
            return;
        }
        if (place == Skipped) {
            myLinks.push_back(Skipped);
        } else if (id == 0 && myUnlistedPlace) {
            // The record of ID 0 is read first, but no entity keeps a link to it, for the table leaves it out.
            myLinks.push_back(*myUnlistedPlace);
        } else {
            record.myBody.Fail("a reference to " + std::to_string(id) + ", which no record has");
        }
        record.myEntity->myUnreadPlaces.push_back(index);
    }

    //! Makes the entity of the record at \a place and reads its references, as the walk enters it.
    void Open(std::uint32_t place)
    {
        myStates[place].myStep = Step::Open;
        Record& record = myRecords[place];
        EntityOf(record);
        ReadReferences(record);
    }

    //! A walk along the links without recursion.
    void Descend(std::uint32_t root)
    {
        if (myStates[root].myStep != Step::New)
            return;
        myPath.emplace_back(root, 0);
        Open(root);
        while (!myPath.empty()) {
            auto& [place, next] = myPath.back();
            const Record& record = myRecords[place];
            if (next < record.myLinkCount) {
                const std::uint32_t link = myLinks[record.myFirstLink + next++];
                if (link == Skipped || myStates[link].myStep == Step::Done)
                    continue;
                if (myStates[link].myStep == Step::Open)
                    CATRM_ThrowInvalidSource("Entities cyclic dependency");
                Open(link);
                myPath.emplace_back(link, 0);
                continue;
            }
            myStates[place] = {Step::Done, Depth(record)};
            ReadBody(myRecords[place]);
            myPath.pop_back();
        }
    }

    std::uint16_t Depth(const Record& record) const
    {
        int depth = 0;
        for (const std::uint32_t link : Links(record)) {
            if (link != Skipped)
                depth = std::max<int>(depth, myStates[link].myDepth);
        }
        if (depth >= CATSchema_Entity::MaxDepth)
            record.myBody.Fail("links deeper than " + std::to_string(CATSchema_Entity::MaxDepth));
        return static_cast<std::uint16_t>(depth + 1);
    }

    void ReadBody(Record& record)
    {
        CATRM_CGMFieldReader fields(record.myBody, myContext);
        record.myKind->myReadBody(fields, *record.myEntity);
        ++myReport.myReadCount;
        if (!record.myBody.AtEnd())
            myReport.myLeftovers.push_back({record.myType, record.myID, record.myBody.Remaining()});
    }

    std::span<const std::uint32_t> Links(const Record& record) const
    {
        return std::span(myLinks).subspan(record.myFirstLink, record.myLinkCount);
    }

    const CATRM_CGMContext& myContext;
    CATRM_CGMRecordReport& myReport;
    std::size_t myCount; //!< Of the records, those of types that are not read included.
    std::vector<Record> myRecords;
    RecordPlaces myPlaces;
    CATSchema_EntityTable myTable;                //!< Of the entities made so far, the record of ID 0 included.
    std::optional<std::uint32_t> myUnlistedPlace; //!< Of the first record of ID 0.
    //! The links of the records that are read, each record's in a row: places in myRecords, or Skipped.
    std::vector<std::uint32_t> myLinks;
    std::vector<State> myStates;                                 //!< Of the records, by their place.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> myPath; //!< Of the walk: a record and the next of its links.
};

} // namespace

CATRM_CGMRecordReport CATRM_CGMBuildEntities(Base_ByteView records, std::size_t count, const CATRM_CGMContext& context,
                                             const CATRM_CGMSelection& selection, CATSchema_EntityTable& table,
                                             const Base_ProgressStatus& progress)
{
    CATRM_CGMRecordReport report;
    EntityBuilder builder(records, count, context, report);
    {
        Base_ProgressScope scope(progress, 20);
        builder.ReadHeaders(records);
    }
    if (progress.WasCanceled())
        return report;
    {
        Base_ProgressScope scope(progress, 80);
        builder.ReadSelected(selection);
    }
    table = builder.MakeTable();
    return report;
}

} // namespace tovan::internal

#include "CATRM/solid/CATRM_CGMEntityBuilding.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/solid/CATRM_CGMRecordBodies.hxx"
#include "CATRM/solid/CATRM_CGMRecordHeader.hxx"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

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
    boost::intrusive_ptr<CATSchema_Entity> (*myMake)();
    void (*myReadBody)(CATRM_CGMFieldReader&, CATSchema_Entity&);
};

template <typename Kind>
boost::intrusive_ptr<CATSchema_Entity> Make()
{
    return Base_MakeHandle<Kind>();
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

const KindReader* FindKindReader(std::uint16_t type)
{
    const auto* found = std::ranges::lower_bound(KindReaders, type, {}, &KindReader::myType);
    return found != KindReaders.end() && found->myType == type ? found : nullptr;
}

constexpr std::size_t Skipped = std::numeric_limits<std::size_t>::max();

struct Record
{
    std::uint16_t myType = 0;
    std::uint64_t myID = 0;
    Base_ByteView myBody;
    const KindReader* myKind = nullptr;
    boost::intrusive_ptr<CATSchema_Entity> myEntity; //!< Made when the record is first reached.
    std::vector<std::size_t> myLinks;                //!< Records by their place; Skipped for those not read.
};

//! Reads the headers of all records, then walks the links from the selected ones: the references of a record as the
//! walk reaches it, and its body after those of the records that it links. Records that the walk does not reach
//! are not decoded at all.
class EntityBuilder
{
public:
    EntityBuilder(const CATRM_CGMContext& context, CATRM_CGMRecordReport& report) : myContext(context), myReport(report)
    {}

    void ReadHeaders(Base_ByteView& records, std::size_t count)
    {
        count = records.CheckCount(count, SmallestHeader);
        myRecords.reserve(count);
        myPlaces.reserve(count);
        CATRM_CGMRecordReader headers(myContext);
        for (std::size_t i = 0; i < count; ++i) {
            const CATRM_CGMRecordHeader header = headers.Next(records);
            Base_ByteView body = records.GetView(header.myBodyLength);
            const KindReader* kind = FindKindReader(header.myType);
            if (!kind) {
                mySkippedIDs.insert(header.myID);
                ++myReport.mySkippedCount;
                continue;
            }
            if (header.myID == 0 && !myUnlistedPlace)
                myUnlistedPlace = myRecords.size();
            if (header.myID != 0 && !myPlaces.emplace(header.myID, myRecords.size()).second)
                continue; // The first record of an ID is the one that counts.
            myRecords.push_back({header.myType, header.myID, body, kind, nullptr, {}});
        }
    }

    //! Reads the records that \a selection names and those that they link, each body after those that it links.
    void ReadSelected(const CATRM_CGMSelection& selection)
    {
        myStates.resize(myRecords.size());
        if (selection.myIsEverything) {
            for (std::size_t root = 0; root < myRecords.size(); ++root)
                Descend(root);
            return;
        }
        for (const std::uint64_t id : selection.myRoots) {
            const auto found = id != 0 ? myPlaces.find(id) : myPlaces.end();
            if (found != myPlaces.end())
                Descend(found->second);
        }
    }

    CATSchema_EntityTable MakeTable()
    {
        CATSchema_EntityTable::Entities entities;
        entities.reserve(myPlaces.size());
        for (Record& record : myRecords) {
            if (record.myID != 0 && record.myEntity)
                entities.push_back(std::move(record.myEntity));
        }
        std::ranges::sort(entities, {}, &CATSchema_Entity::myID);
        return CATSchema_EntityTable(std::move(entities));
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

    static CATSchema_Entity& EntityOf(Record& record)
    {
        if (!record.myEntity) {
            record.myEntity = record.myKind->myMake();
            record.myEntity->myID = record.myID;
        }
        return *record.myEntity;
    }

    void ReadReferences(Record& record)
    {
        CATRM_CGMFieldReader fields(record.myBody, myContext);
        const std::size_t count = fields.Count(ReferenceCount(record, fields), 1);
        record.myLinks.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            AddLink(record, ReadReference(record, fields));
    }

    void AddLink(Record& record, std::uint64_t id)
    {
        const auto found = myPlaces.find(id);
        if (found != myPlaces.end()) {
            const CATSchema_Entity* link = &EntityOf(myRecords[found->second]);
            record.myLinks.push_back(found->second);
            record.myEntity->myReferences.push_back(link);
            return;
        }
        if (mySkippedIDs.contains(id)) {
            record.myLinks.push_back(Skipped);
        } else if (id == 0 && myUnlistedPlace) {
            // The record of ID 0 is read first, but no entity keeps a link to it, for the table leaves it out.
            record.myLinks.push_back(*myUnlistedPlace);
        } else {
            record.myBody.Fail("a reference to " + std::to_string(id) + ", which no record has");
        }
        record.myEntity->myUnreadPlaces.push_back(static_cast<std::uint32_t>(record.myLinks.size() - 1));
    }

    //! Makes the entity of the record at \a place and reads its references, as the walk enters it.
    void Open(std::size_t place)
    {
        myStates[place].myStep = Step::Open;
        Record& record = myRecords[place];
        EntityOf(record);
        ReadReferences(record);
    }

    //! A walk along the links without recursion.
    void Descend(std::size_t root)
    {
        if (myStates[root].myStep != Step::New)
            return;
        myPath.emplace_back(root, 0);
        Open(root);
        while (!myPath.empty()) {
            auto& [place, next] = myPath.back();
            const Record& record = myRecords[place];
            if (next < record.myLinks.size()) {
                const std::size_t link = record.myLinks[next++];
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
        for (const std::size_t link : record.myLinks) {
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

    const CATRM_CGMContext& myContext;
    CATRM_CGMRecordReport& myReport;
    std::vector<Record> myRecords;
    std::unordered_map<std::uint64_t, std::size_t> myPlaces; //!< Of the records that are read, by ID.
    std::unordered_set<std::uint64_t> mySkippedIDs;
    std::optional<std::size_t> myUnlistedPlace;              //!< Of the first record of ID 0.
    std::vector<State> myStates;                             //!< Of the records, by their place.
    std::vector<std::pair<std::size_t, std::size_t>> myPath; //!< Of the walk: a record and the next of its links.
};

} // namespace

CATRM_CGMRecordReport CATRM_CGMBuildEntities(Base_ByteView records, std::size_t count, const CATRM_CGMContext& context,
                                             const CATRM_CGMSelection& selection, CATSchema_EntityTable& table,
                                             const Base_ProgressStatus& progress)
{
    CATRM_CGMRecordReport report;
    EntityBuilder builder(context, report);
    {
        Base_ProgressScope scope(progress, 20);
        builder.ReadHeaders(records, count);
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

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
    boost::intrusive_ptr<CATSchema_Entity> myEntity;
    std::vector<std::size_t> myLinks; //!< Records by their place; Skipped for those not read.
};

//! Reads the records in three passes: their headers, their references, and their bodies in the order of their links.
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
            myRecords.push_back({header.myType, header.myID, body, kind, kind->myMake(), {}});
        }
    }

    void ReadReferences()
    {
        for (Record& record : myRecords) {
            record.myEntity->myID = record.myID;
            CATRM_CGMFieldReader fields(record.myBody, myContext);
            const std::size_t count = fields.Count(ReferenceCount(record, fields), 1);
            record.myLinks.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                AddLink(record, ReadReference(record, fields));
        }
    }

    //! Reads each body after those of the entities that it links.
    void ReadBodies()
    {
        std::vector<State> states(myRecords.size());
        for (std::size_t root = 0; root < myRecords.size(); ++root) {
            if (states[root].myStep == Step::New)
                Descend(root, states);
        }
    }

    CATSchema_EntityTable MakeTable()
    {
        CATSchema_EntityTable::Entities entities;
        entities.reserve(myPlaces.size());
        for (Record& record : myRecords) {
            if (record.myID != 0)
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

    void AddLink(Record& record, std::uint64_t id)
    {
        const auto found = myPlaces.find(id);
        if (found != myPlaces.end()) {
            const CATSchema_Entity* link = myRecords[found->second].myEntity.get();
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

    //! A walk along the links without recursion.
    void Descend(std::size_t root, std::vector<State>& states)
    {
        std::vector<std::pair<std::size_t, std::size_t>> path{{root, 0}}; // A record and the next of its links.
        states[root].myStep = Step::Open;
        while (!path.empty()) {
            auto& [place, next] = path.back();
            const Record& record = myRecords[place];
            if (next < record.myLinks.size()) {
                const std::size_t link = record.myLinks[next++];
                if (link == Skipped || states[link].myStep == Step::Done)
                    continue;
                if (states[link].myStep == Step::Open)
                    CATRM_ThrowInvalidSource("Entities cyclic dependency");
                states[link].myStep = Step::Open;
                path.emplace_back(link, 0);
                continue;
            }
            states[place] = {Step::Done, Depth(record, states)};
            ReadBody(myRecords[place]);
            path.pop_back();
        }
    }

    static std::uint16_t Depth(const Record& record, const std::vector<State>& states)
    {
        int depth = 0;
        for (const std::size_t link : record.myLinks) {
            if (link != Skipped)
                depth = std::max<int>(depth, states[link].myDepth);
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
    std::optional<std::size_t> myUnlistedPlace; //!< Of the first record of ID 0.
};

} // namespace

CATRM_CGMRecordReport CATRM_CGMBuildEntities(Base_ByteView records, std::size_t count, const CATRM_CGMContext& context,
                                             CATSchema_EntityTable& table, const Base_ProgressStatus& progress)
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
        Base_ProgressScope scope(progress, 60);
        builder.ReadReferences();
    }
    if (progress.WasCanceled())
        return report;
    {
        Base_ProgressScope scope(progress, 20);
        builder.ReadBodies();
    }
    table = builder.MakeTable();
    return report;
}

} // namespace tovan::internal

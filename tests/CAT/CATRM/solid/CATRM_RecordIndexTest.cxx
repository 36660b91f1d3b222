/*
 * Checks the two readers that tie a part's features and bodies to its entities. CATRM_RecordIndex
 * parses its bytes on construction and offers the entity IDs they name; Link() then turns IDs into
 * pointers within the part. CATRM_ReadBodyList yields raw IDs, from which CATRM_CollectBodies
 * picks the bodies. In both, an ID that names nothing in the part is dropped or becomes null and
 * is no error.
 */
#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/solid/CATRM_BodyList.hxx"
#include "CATRM/solid/CATRM_RecordIndex.hxx"
#include "schema/CATSchema_Entities.hxx"
#include "support/RecordIndexWriter.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

//! A part whose entities are a body of ID 1, a lump of ID 2 and a body of ID 3, and whose feature 7 is its only one.
class PartWithEntities : public testing::Test
{
protected:
    PartWithEntities()
    {
        myPart.myEntities.Make<CATSchema_Body>().myID = 1;
        myPart.myEntities.Make<CATSchema_Lump>().myID = 2;
        myPart.myEntities.Make<CATSchema_Body>().myID = 3;
        myPart.myEntities.List();
        CATSchema_SpecHeader header;
        header.myIdentifier = 7;
        myPart.myObjects.push_back(std::make_unique<CATSchema_SpecObject>(header));
    }

    CATBase_PartModel myPart;
};

TEST_F(PartWithEntities, TheRecordIndexTiesFeaturesToEntitiesInEachVersionAndOrder)
{
    // The versions stand on different sides of two limits: 16 has a separate list of first
    // entries, and 11 lies below 12, from which entries link to other entries.
    for (const auto& [version, order] : {std::pair{std::uint8_t{16}, std::endian::little},
                                         {std::uint8_t{15}, std::endian::big},
                                         {std::uint8_t{11}, std::endian::little}}) {
        SCOPED_TRACE(int{version});
        RecordIndexStream stream{.myVersion = version, .myOrder = order};
        // Mixes IDs that exist with ones that do not: object 99 and entity 42 must vanish from the
        // links, while 30, 1 and 21 resolve.
        const RecordIndexEntry owned{
            .myID = 20, .myOwner = 7, .myObjects = {30, 99}, .myEntities = {1, 42}, .myEntries = {21}};
        const RecordIndexEntry other{.myID = 21, .myOwner = 8, .myEntities = {3}};
        // In either place the owned entry comes out first, so the checks below can use index 0 for
        // every version.
        if (version >= 16)
            stream.myFirstEntries = {owned};
        else
            stream.myEntries = {owned};
        stream.myEntries.push_back(other);
        // Object 30 lists itself, which must give a pointer to itself. Object 31 names entry 25,
        // which does not exist, and so ends without an owner.
        stream.myObjects = {{.myID = 30, .myOwner = 20, .myObjects = {30}, .myEntities = {2}},
                            {.myID = 31, .myOwner = 25}};
        const Bytes data = stream.Write();

        CATBase_PartModel& part = myPart;
        // The rounds share myPart, so the last round's results are removed to keep the counts of
        // two below meaningful.
        part.myBrpEntries.clear();
        part.myBrpObjects.clear();
        const CATRM_RecordIndex index(CATRM_MakeView(data, "record index"), part);
        // The IDs are there before Link() is called, and 42 is among them although the part has no
        // such entity: the list tells what the index names, not what was found.
        EXPECT_THAT(index.EntityIDs(), UnorderedElementsAre(1, 42, 3, 2));
        index.Link();
        ASSERT_EQ(part.myBrpEntries.size(), 2U);
        ASSERT_EQ(part.myBrpObjects.size(), 2U);
        const CATBase_BrpEntry& entry = part.myBrpEntries[0];
        EXPECT_EQ(entry.myOwner, part.myObjects[0].get());
        EXPECT_THAT(entry.myObjects, ElementsAre(&part.myBrpObjects[0]));
        EXPECT_THAT(entry.myEntities, ElementsAre(part.myEntities.Find(1)));
        const std::vector<const CATBase_BrpEntry*> entries{&part.myBrpEntries[1]};
        // Entry 20 names entry 21 in every round, but the link is expected only from version 12
        // on.
        EXPECT_EQ(entry.myEntries, version >= 12 ? entries : std::vector<const CATBase_BrpEntry*>{});
        // Its owner is 8, and the part's only feature is 7.
        EXPECT_EQ(part.myBrpEntries[1].myOwner, nullptr);
        EXPECT_THAT(part.myBrpEntries[1].myEntities, ElementsAre(part.myEntities.Find(3)));

        const CATBase_BrpObject& object = part.myBrpObjects[0];
        EXPECT_EQ(object.myOwner, &entry);
        EXPECT_THAT(object.myObjects, ElementsAre(&object));
        EXPECT_THAT(object.myEntities, ElementsAre(part.myEntities.Find(2)));
        EXPECT_EQ(part.myBrpObjects[1].myOwner, nullptr);
    }
}

TEST_F(PartWithEntities, TheFirstRecordOfAnIDIsTheOneThatCounts)
{
    // Both lists hold a repeated ID. Entity 3 is named only by the repeats, so it must not appear
    // among the entity IDs.
    const Bytes data = RecordIndexStream{.myEntries = {{.myID = 20, .myOwner = 7, .myEntities = {1}},
                                                       {.myID = 20, .myOwner = 8, .myEntities = {3}}},
                                         .myObjects = {{.myID = 30, .myOwner = 20, .myEntities = {2}},
                                                       {.myID = 30, .myOwner = 20, .myEntities = {3}}}}
                           .Write();
    const CATRM_RecordIndex index(CATRM_MakeView(data, "record index"), myPart);
    EXPECT_THAT(index.EntityIDs(), UnorderedElementsAre(1, 2));
    index.Link();
    // The repeats keep their places in the lists, so the counts stay at two, but they get neither
    // owner nor entities.
    ASSERT_EQ(myPart.myBrpEntries.size(), 2U);
    ASSERT_EQ(myPart.myBrpObjects.size(), 2U);
    EXPECT_EQ(myPart.myBrpEntries[0].myOwner, myPart.myObjects[0].get());
    EXPECT_THAT(myPart.myBrpEntries[0].myEntities, ElementsAre(myPart.myEntities.Find(1)));
    EXPECT_THAT(myPart.myBrpEntries[1].myEntities, ElementsAre());
    EXPECT_EQ(myPart.myBrpObjects[0].myOwner, &myPart.myBrpEntries[0]);
    EXPECT_THAT(myPart.myBrpObjects[0].myEntities, ElementsAre(myPart.myEntities.Find(2)));
    EXPECT_EQ(myPart.myBrpObjects[1].myOwner, nullptr);
}

TEST_F(PartWithEntities, ARecordIndexThatIsCutShortIsRefused)
{
    Bytes data = RecordIndexStream{.myEntries = {{.myID = 20, .myEntities = {1}}}}.Write();
    // The constructor itself must throw; Link() is never reached.
    data.resize(data.size() - 20);
    EXPECT_THROW(CATRM_RecordIndex(CATRM_MakeView(data, "record index"), myPart), CATRM_InvalidSource);
}

TEST_F(PartWithEntities, TheBodiesAreThoseOfTheFirstThreeListsEachOnce)
{
    // Lists of a lump, a body twice, an ID that names nothing, and a body in the fourth list, which names no bodies.
    const Bytes list =
        ByteWriter().U32(2).U32(2).U32(1).U32(2).U32(3).U32(1).U32(1).U32(99).U32(1).U32(3).U32(0).Data();
    // Each list is a count followed by that many IDs: 2 (2, 1), 2 (3, 1), 1 (99), 1 (3), 0.
    // Reading joins the first three and keeps repeats and unknown IDs; sorting them out is left to
    // CATRM_CollectBodies.
    const std::vector<std::uint64_t> ids = CATRM_ReadBodyList(CATRM_MakeView(list, "body list"));
    EXPECT_THAT(ids, ElementsAre(2, 1, 3, 1, 99));
    // Lump 2, the second 1 and the unknown 99 fall out, and the bodies stay in the order of their
    // first mention: 1, then 3.
    CATRM_CollectBodies(ids, myPart);
    EXPECT_THAT(myPart.myBodies, ElementsAre(myPart.myEntities.Find(1), myPart.myEntities.Find(3)));

    myPart.myBodies.clear();
    // The count promises three IDs, but only one and two stray bytes follow. A body list that ends
    // early gives the IDs it has, whereas a record index cut short is refused.
    CATRM_CollectBodies(CATRM_ReadBodyList(CATRM_MakeView(ByteWriter().U32(3).U32(1).Zeros(2).Data(), "body list")),
                        myPart);
    EXPECT_THAT(myPart.myBodies, ElementsAre(myPart.myEntities.Find(1)));
}

} // namespace
} // namespace tovan::test

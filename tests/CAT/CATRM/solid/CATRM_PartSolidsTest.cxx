/*
 * Builds a small part document in memory, saves it to a temporary folder and reads it back through
 * CATRM_ParsePartFile, to check how geometry, body list and record index arrive in the part model.
 * The SolidPart constructor fills the streams with a valid part; a test then alters mySolid or
 * myDocument and calls Parse(), so changes must come before that call. Results are checked both on
 * the returned model and on the lines that myLog captured. Damage either costs part of the model,
 * with a log line, or makes the whole read fail, and the tests keep these outcomes apart.
 */
#include "CATRM/parsers/CATRM_PartParser.hxx"
#include "schema/CATSchema_Entities.hxx"
#include "support/CGMStreamWriter.hxx"
#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/LogCapture.hxx"
#include "support/Matchers.hxx"
#include "support/RecordIndexWriter.hxx"
#include "support/TemporaryFolder.hxx"

#include <functional>

namespace tovan::test {
namespace {

using namespace internal;
using namespace CGMType;
using testing::ElementsAre;

//! A part of one body with one lump, which feature 1 made.
struct SolidPart
{
    // The IDs have to agree across the streams: body 1 refers to lump 2, record index entry 10
    // ties feature 1 to entity 2, and the body list holds one list with the single ID 1, followed
    // by zero counts.
    SolidPart()
    {
        FeatureStreamWriter features;
        features.AddFeature("Pad", "Solid");
        mySolid.myRecords = {
            {Body, 1, {2}, mySolid.Fields().Coded32(0).Byte(0).Coded16(0).Data()},
            {Lump, 2, {}, mySolid.Fields().Coded32(0).Coded16(0).Data()},
        };
        myDocument.myStreams["CATPrtCont"] = features.Data();
        myDocument.myStreams["CATProdCont"] = FeatureStreamWriter().Data();
        myDocument.myStreams["CATMFBRP"] =
            RecordIndexStream{.myEntries = {{.myID = 10, .myOwner = 1, .myEntities = {2}}}}.Write();
        myDocument.myStreams["CATSeeBodyCont"] = ByteWriter().U32(1).U32(1).Zeros(16).Data();
    }

    // The geometry stream is written here and not in the constructor, so that changes to mySolid
    // count. It replaces whatever a test put under "CGMGeom" itself.
    std::unique_ptr<CATBase_PartModel> Parse(const Base_ProgressStatus& progress = {})
    {
        myDocument.myStreams["CGMGeom"] = mySolid.Write();
        return CATRM_ParsePartFile(myFolder.Save("Part.CATPart", myDocument.Write()), progress);
    }

    CGMStream mySolid;
    PartDocument myDocument;
    TemporaryFolder myFolder;
    LogCapture myLog;
};

class PartWithSolid : public testing::Test, protected SolidPart
{};

TEST_F(PartWithSolid, APartHasItsEntitiesBodiesAndRecordIndex)
{
    // A lump that only the record index names, and a broken one that nothing names, which is not decoded.
    mySolid.myRecords.push_back({Lump, 3, {}, mySolid.Fields().Coded32(0).Coded16(0).Data()});
    mySolid.myRecords.push_back({Lump, 4, {}, {}});
    myDocument.myStreams["CATMFBRP"] =
        RecordIndexStream{.myEntries = {{.myID = 10, .myOwner = 1, .myEntities = {2, 3}}}}.Write();
    const auto part = Parse();
    ASSERT_TRUE(part);
    const CATSchema_Entity* body = part->myEntities.Find(1);
    EXPECT_THAT(part->myBodies, ElementsAre(body));
    EXPECT_EQ(part->myTrailerValues, mySolid.myTrailerValues);
    ASSERT_EQ(part->myBrpEntries.size(), 1U);
    EXPECT_EQ(part->myBrpEntries[0].myOwner, part->myObjects[0].get());
    EXPECT_THAT(part->myBrpEntries[0].myEntities, ElementsAre(part->myEntities.Find(2), part->myEntities.Find(3)));
    // Without this check the comparison above would also hold for a null pointer on both sides.
    ASSERT_NE(part->myEntities.Find(3), nullptr);
    EXPECT_EQ(part->myEntities.Find(4), nullptr);
}

TEST_F(PartWithSolid, ARecordLongerThanItsLayoutIsReadAndReported)
{
    // One byte too many at the end of the lump, the second record; 525 in the message is the type
    // of that record.
    mySolid.myRecords[1].myBody.push_back(0);
    ASSERT_TRUE(Parse());
    EXPECT_THAT(myLog.Lines(), testing::Contains(testing::HasSubstr(
                                   "1 solid-modeller records are longer than their layouts, the first of type 525")));
}

TEST_F(PartWithSolid, ABrokenSolidModellerStreamFailsTheRead)
{
    // Only records 1 and 2 exist, so the body's reference leads nowhere. Unlike the damage in the
    // table below, this ends the read with an exception.
    mySolid.myRecords[0].myReferences = {3};
    EXPECT_THAT([&] { Parse(); }, IsRefused("a reference to 3, which no record has"));
}

// Each of these costs the part what it names, with a log line; its features, and with them its properties and
// annotations, stay.
TEST(PartSolids, ADamagedPartOfTheGeometryCostsOnlyWhatItHolds)
{
    // myLine is only a part of the expected log line, since some messages go on with text that the
    // test does not fix.
    struct Case
    {
        const char* myName;
        std::function<void(SolidPart&)> myDamage;
        const char* myLine;
        bool myHasBodies;
        bool myHasRecordIndex;
    };
    // Bodies need both the geometry and the body list, so losing either leaves myBodies empty. The
    // record index entries survive both losses.
    const Case cases[] = {
        {"tolerance", [](SolidPart& test) { test.mySolid.myTrailerValues[2] = 5.0; },
         "the solid-modeller tolerance of 5.000000 mm is no tolerance that a part has", false, true},
        {"record index", [](SolidPart& test) { test.myDocument.myStreams["CATMFBRP"].resize(9); },
         "Failed to read the record index of", true, false},
        {"no record index", [](SolidPart& test) { test.myDocument.myStreams.erase("CATMFBRP"); },
         "Failed to read the record index of", true, false},
        {"body list", [](SolidPart& test) { test.myDocument.myStreams.erase("CATSeeBodyCont"); },
         "Failed to read the body list of", false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.myName);
        // Each case gets a fresh part, so neither the damage nor the log lines of one case reach
        // the next.
        SolidPart damaged;
        test.myDamage(damaged);
        const auto part = damaged.Parse();
        ASSERT_TRUE(part);
        EXPECT_THAT(damaged.myLog.Lines(), testing::Contains(testing::HasSubstr(test.myLine)));
        EXPECT_EQ(part->myObjects.size(), 1U);
        EXPECT_EQ(part->myBodies.empty(), !test.myHasBodies);
        EXPECT_EQ(part->myBrpEntries.empty(), !test.myHasRecordIndex);
    }
}

TEST_F(PartWithSolid, ACancelledReadGivesNoPart)
{
    // Cancelled before the read starts. The result is a null pointer, not an exception.
    Base_ProgressStatus progress;
    progress.Cancel();
    EXPECT_EQ(Parse(progress), nullptr);
}

} // namespace
} // namespace tovan::test

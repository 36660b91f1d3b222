/*
 * Converts the small corpus parts that have a recorded volume, then checks that their bodies are
 * valid, that the volumes of their solids add up to the recorded one and that nothing was logged.
 * TransferPart turns a path into a part, and the test walks the bodies of that part's BRep
 * representation.
 */
#include "support/Corpus.hxx"
#include "support/LogCapture.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/model/ModelData_Model.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <gtest/gtest.h>

namespace tovan::test {
namespace {

//! The relative precision of the volumes.
constexpr double Precision = 1e-5;

//! Parts of up to this many faces are converted here; the corpus check covers the others.
constexpr int LargestFaceCount = 40;

//! Transfers a part, and lets the reader go before the bodies are asked for.
boost::intrusive_ptr<ModelData_Part> TransferPart(const std::string& path)
{
    ModelData_Model model;
    {
        CAT_Reader reader;
        EXPECT_TRUE(reader.ReadFile(path));
        EXPECT_TRUE(reader.Transfer(model));
    }
    EXPECT_EQ(model.Roots().size(), 1U);
    // The returned pointer holds its own reference, so the part outlives the local model; a root
    // of another kind comes back as null.
    return model.Roots().empty() ? nullptr : dynamic_cast<ModelData_Part*>(model.Roots().front().get());
}

TEST(CATModelG_BRepCorpusTest, SmallRealPartsBecomeValidSolidsOfTheirVolume)
{
    SKIP_WITHOUT_CORPUS();
    int parts = 0;
    for (const CorpusDocument& document : CorpusDocuments(".CATPart")) {
        const auto& expected = document.myExpected;
        // A part without a recorded volume is skipped, whereas a missing face count reads as 0 and
        // lets the part through.
        const auto volume = expected.get_optional<double>("volume");
        if (!document.IsReadable() || !volume || expected.get("unsolved", false) ||
            expected.get("faces", 0) > LargestFaceCount)
            continue;
        SCOPED_TRACE(document.myPath);
        const LogCapture log;
        const auto part = TransferPart(document.myPath);
        // A failure here ends the whole test, not just this part, because the loop below
        // dereferences both pointers.
        ASSERT_TRUE(part && part->BRepRepresentation());
        double found = 0;
        for (const TopoDS_Shape& body : part->BRepRepresentation()->Bodies()) {
            EXPECT_TRUE(BRepCheck_Analyzer(body).IsValid());
            for (TopExp_Explorer solids(body, TopAbs_SOLID); solids.More(); solids.Next()) {
                GProp_GProps properties;
                BRepGProp::VolumeProperties(solids.Current(), properties, Precision);
                found += properties.Mass();
            }
        }
        // The margin is a thousandth of the expected volume: 2000 may be off by 2.
        EXPECT_NEAR(found, *volume, 1e-3 * std::abs(*volume));
        EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
        ++parts;
    }
    // Without this, a run in which the filters let no part through would pass.
    EXPECT_GT(parts, 0);
}

} // namespace
} // namespace tovan::test

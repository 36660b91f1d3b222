#include "CATRM/parsers/CATRM_PartParser.hxx"
#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/LogCapture.hxx"
#include "support/TemporaryFolder.hxx"
#include "support/TypeDefinitionWriter.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;

//! A drawing stream of one view and as many texts as asked for.
Bytes DrawingStream(int textCount)
{
    FeatureStreamWriter stream;
    stream.AddFeature("View");
    for (int i = 0; i < textCount; ++i)
        stream.AddFeature("DrwText");
    return stream.Data();
}

// Annotations are read only from a drawing stream of more than three objects and with type definitions beside it;
// whatever keeps them from being read costs the part nothing else, and only a damaged stream is logged.
TEST(PartParser, ReadsAnnotationsOnlyWhenTheDrawingStreamsAllowIt)
{
    const Bytes standards = TypeDefinitionWriter().Text("drafting:ISO.Name", "ISO").Data();
    struct Case
    {
        const char* myName;
        std::optional<Bytes> myDrawing;
        std::optional<Bytes> myStandards;
        std::size_t myViews;
        std::size_t myStandardCount;
        std::size_t myLogLines = 0;
    };
    const Case cases[] = {
        {"readable", DrawingStream(3), standards, 1, 1},
        {"three objects", DrawingStream(2), standards, 0, 0},
        {"no type definitions", DrawingStream(3), std::nullopt, 0, 0},
        {"no drawing stream", std::nullopt, standards, 0, 0},
        {"damaged drawing stream", Bytes(40, 0xEE), standards, 0, 0, 1},
    };
    const TemporaryFolder folder;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.myName);
        PartDocument document;
        document.myStreams["CATCGRCont"] = {};
        if (test.myDrawing)
            document.myStreams["CATDrwCont"] = *test.myDrawing;
        if (test.myStandards)
            document.myStreams["CATStdCont"] = *test.myStandards;
        const std::string path = folder.Save(std::string(test.myName) + ".CATPart", document.Write());

        const LogCapture log;
        const auto part = CATRM_ParsePartFile(path, Base_ProgressStatus());
        ASSERT_TRUE(part);
        EXPECT_EQ(part->myPMIData.myViews.size(), test.myViews);
        EXPECT_EQ(part->myPMIData.myTypeDefinitions.size(), test.myStandardCount);
        EXPECT_EQ(log.Lines().size(), test.myLogLines);
    }
}

} // namespace
} // namespace tovan::test

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/features/CATRM_StdStream.hxx"
#include "support/TypeDefinitionWriter.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;

TEST(StdStream, KeepsTheSettingsOfEachDraftingStandard)
{
    const Bytes stream = TypeDefinitionWriter()
                             .DefineEnumeration("Arrow", {"Open", "Filled"})
                             .Reals("drafting:ISO.Text.Char Height", {3.5})
                             .Integers("drafting:ISO.Text.Colours", {1, 2})
                             .Enumerated("drafting:ISO.Symbols", "Arrow", 2)
                             .Text("drafting:ANSI.Name", "ANSI")
                             .Text("layout:ISO.Name", "not a standard")
                             .Data();
    const auto standards = CATRM_BuildStdPtree(stream);

    ASSERT_EQ(standards.size(), 2U);
    const auto& iso = standards.at("ISO");
    EXPECT_EQ(iso.get<std::string>("Text.Char_Height"), "3.500000");
    EXPECT_EQ(iso.get<std::string>("Text.Colours"), "1 2");
    EXPECT_EQ(iso.get<std::string>("Symbols.Arrow"), "Filled");
    EXPECT_EQ(standards.at("ANSI").get<std::string>("Name"), "ANSI");
}

// A dot at either end of a name, or two in a row, once brought the tree's own path parser down.
TEST(StdStream, AnEmptyLevelOfANameLeadsNowhere)
{
    const Bytes stream = TypeDefinitionWriter()
                             .Reals("drafting:ISO.Text..Height.", {2.0})
                             .Reals(".drafting:ISO.Text.Width", {1.0})
                             .Data();
    const auto standards = CATRM_BuildStdPtree(stream);

    ASSERT_EQ(standards.size(), 1U);
    EXPECT_EQ(standards.at("ISO").get<std::string>("Text.Height"), "2.000000");
}

TEST(StdStream, RefusesAStreamCutShort)
{
    const Bytes stream = TypeDefinitionWriter().Reals("drafting:ISO.Text.Height", {2.0}).Data();
    for (const std::size_t size : {std::size_t{0}, stream.size() / 2, stream.size() - 1})
        EXPECT_THROW(CATRM_BuildStdPtree({stream.data(), size}), CATRM_InvalidSource) << size;
}

} // namespace
} // namespace tovan::test

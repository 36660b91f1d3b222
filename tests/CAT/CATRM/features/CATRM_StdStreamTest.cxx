/*
 * Builds small type-definition streams in memory, hands each one to CATRM_BuildStdPtree and checks
 * the map of property trees that comes back. The map is keyed by the part of a setting's name
 * between "drafting:" and the next dot, such as ISO. The rest of the name becomes the path inside
 * that tree, with blanks turned into underscores. Every value is compared as text, whatever its
 * kind in the stream, and the tests share no state.
 */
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
    // Reals come out with six decimals, and several values of one setting are joined by a blank,
    // so {1, 2} reads "1 2".
    EXPECT_EQ(iso.get<std::string>("Text.Char_Height"), "3.500000");
    EXPECT_EQ(iso.get<std::string>("Text.Colours"), "1 2");
    // The stored number of an enumerated value counts from one: 2 picks "Filled" out of {"Open",
    // "Filled"}. The enumeration's own name adds a level below the setting's.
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

    // The second name begins with a dot, and the count shows that it adds no standard of its own.
    ASSERT_EQ(standards.size(), 1U);
    EXPECT_EQ(standards.at("ISO").get<std::string>("Text.Height"), "2.000000");
}

// A composite's elements lie under a level named after its items, when they have a name.
TEST(StdStream, PutsTheElementsOfNamedCompositesOneLevelDown)
{
    using Writer = TypeDefinitionWriter;
    // Two elements follow each other, Frame holding 7 and Line holding 8, each value being a
    // complete integer node. Only the item name differs between the two settings below.
    const auto composite = [](std::string_view itemName) {
        return Writer::Node(14, 2, itemName)
            .Raw(Writer::String("Frame"))
            .U32(1)
            .Raw(Writer::Node(3, 1).U32(7).Data())
            .Raw(Writer::String("Line"))
            .U32(1)
            .Raw(Writer::Node(3, 1).U32(8).Data())
            .Data();
    };
    const Bytes stream = Writer()
                             .Setting("drafting:ISO.Frames", composite("FrameDef"))
                             .Setting("drafting:ISO.Plain", composite({}))
                             .Data();
    const auto standards = CATRM_BuildStdPtree(stream);

    ASSERT_EQ(standards.size(), 1U);
    const auto& iso = standards.at("ISO");
    EXPECT_EQ(iso.get_child("Frames").size(), 1U);
    EXPECT_EQ(iso.get<std::string>("Frames.FrameDef.Frame"), "7");
    EXPECT_EQ(iso.get<std::string>("Frames.FrameDef.Line"), "8");
    // Without an item name the two elements are direct children of the setting, while Frames has
    // FrameDef as its single child.
    EXPECT_EQ(iso.get_child("Plain").size(), 2U);
    EXPECT_EQ(iso.get<std::string>("Plain.Frame"), "7");
}

TEST(StdStream, RefusesAStreamCutShort)
{
    const Bytes stream = TypeDefinitionWriter().Reals("drafting:ISO.Text.Height", {2.0}).Data();
    // Only the length passed on is reduced, down to a single missing byte, so the reader has to
    // check that length before it takes anything.
    for (const std::size_t size : {std::size_t{0}, stream.size() / 2, stream.size() - 1})
        EXPECT_THROW(CATRM_BuildStdPtree({stream.data(), size}), CATRM_InvalidSource) << size;
}

// Bounds follow an integer whose kind has its top bit set, and a member of a type whose next byte is 3.
TEST(StdStream, MovesPastBoundsAndValuesOfUnknownKinds)
{
    using Writer = TypeDefinitionWriter;
    // Nine bytes follow the value 5: the byte 3 and eight of bounds. Unless all nine are skipped,
    // the next setting is read from the wrong place.
    const Bytes bounded = Writer::Node(3 | 0x80, 1).U32(5).U8(3).Zeros(8).Data();
    const Bytes member = Writer::Node(3, 1).U32(1).Data();
    // Three values are announced but no value bytes are added. The result is three empty texts,
    // joined by the two blanks expected below.
    ByteWriter unknown = Writer::Node(5, 3);
    const Bytes stream = Writer()
                             .DefineEnumeration("Arrow", {"Open"})
                             .DefineType("Frame", {ByteWriter().Raw(member).U8(3).Zeros(8).Data(), member})
                             .Setting("drafting:ISO.Text.Size", bounded)
                             .Setting("drafting:ISO.Unknown", unknown.Data())
                             .Reals("drafting:ISO.Text.Height", {1.5})
                             .Reals("drafting:ISO.Text.Height", {})
                             .Enumerated("drafting:ISO.Outside", "Arrow", 2)
                             .Enumerated("drafting:ISO.None", "Missing", 1)
                             .Integers("drafting:ISO.Table 1.Rows", {3, 4})
                             .Data();
    const auto standards = CATRM_BuildStdPtree(stream);
    ASSERT_EQ(standards.size(), 1U);
    const auto& iso = standards.at("ISO");
    EXPECT_EQ(iso.get<std::string>("Text.Size"), "5");
    EXPECT_EQ(iso.get<std::string>("Unknown"), "  ") << "each empty value has its blank";
    EXPECT_EQ(iso.get<std::string>("Text.Height"), "") << "a later setting of the same name replaces the data";
    // Size and Height: the second Height took the place of the first instead of adding a child of
    // the same name.
    EXPECT_EQ(iso.get_child("Text").size(), 2U);
    // Arrow has one member, so 2 lies outside it. The level named after the enumeration is still
    // made, with empty text, and the same goes for an enumeration that was never defined.
    EXPECT_EQ(iso.get<std::string>("Outside.Arrow"), "");
    EXPECT_EQ(iso.get<std::string>("None.Missing"), "");
    EXPECT_EQ(iso.get<std::string>("Table_1.Rows"), "3 4");
}

} // namespace
} // namespace tovan::test

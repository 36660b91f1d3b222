/*
 * Checks how the flags and colour of a graphic attribute set become an appearance. The flags pack
 * a colour index, a line width code and a line pattern code; the second argument of
 * CATModelG_GraphicAppearance tells an edge, which gets line properties, from a face, which
 * doesn't.
 */
#include "modelgen/CATModelG_SubshapeAttributes.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;
using Set = CATCGRSchema_GraphicAttributeSet;

constexpr std::uint32_t TrueColor = Set::TrueColorIndex << Set::ColorIndexShift;

Set LineSet(std::uint32_t width, std::uint32_t pattern)
{
    return {TrueColor | width << Set::LineWidthShift | pattern << Set::LinePatternShift, {0.5f, 0.25f, 1.0f, 1.0f}};
}

TEST(SubshapeAttributes, AnEdgeTakesItsLineStyleFromTheCodesOfItsSet)
{
    using Pattern = ModelData_LinePattern;
    // Each row tests a width code and a pattern code together. The last one, 9 and 63, gives the
    // same width 1.0 and solid line as the codes 0.
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, float, Pattern>> cases = {
        {0, 0, 1.0f, Pattern::Solid},  {1, 1, 0.13f, Pattern::Solid},     {2, 2, 0.35f, Pattern::Dashed},
        {3, 3, 0.7f, Pattern::Dashed}, {4, 4, 1.0f, Pattern::DashDotted}, {5, 5, 1.4f, Pattern::DashDotDotted},
        {6, 6, 2.0f, Pattern::Dotted}, {7, 7, 2.3f, Pattern::Dashed},     {8, 8, 2.6f, Pattern::Solid},
        {9, 63, 1.0f, Pattern::Solid},
    };
    for (const auto& [width, pattern, expectedWidth, expectedPattern] : cases) {
        SCOPED_TRACE(testing::Message() << "width " << width << ", pattern " << pattern);
        const auto appearance = CATModelG_GraphicAppearance(LineSet(width, pattern), true);
        ASSERT_TRUE(appearance);
        EXPECT_EQ(appearance->myColor, (ModelData_Color{0.5f, 0.25f, 1.0f, 1.0f}));
        EXPECT_EQ(appearance->myLineProperties, (ModelData_LineProperties{expectedWidth, expectedPattern}));
    }
}

TEST(SubshapeAttributes, OnlyAValidColourOfAFaceIsApplied)
{
    const auto face = CATModelG_GraphicAppearance(LineSet(3, 2), false);
    ASSERT_TRUE(face);
    EXPECT_FALSE(face->myLineProperties);

    Set filler = LineSet(3, 2);
    // The colour values stay in the set, but without these index bits they don't count, and no
    // appearance is made.
    filler.myFlags &= ~TrueColor;
    EXPECT_FALSE(CATModelG_GraphicAppearance(filler, false));
    EXPECT_FALSE(CATModelG_GraphicAppearance(Set(), true)) << "The default flags hold no colour of their own";
}

} // namespace
} // namespace tovan::test

/*
 * Checks conversion between UTF-8 and UTF-16 and the splitting of paths.
 */
#include <tovan/base/Base_Helper.hxx>

#include <gtest/gtest.h>

namespace tovan::test {
namespace {

TEST(UTF16String, KeepsUnicodeAndReplacesWhatIsNone)
{
    EXPECT_EQ(Base_UTF16String("é⌀𝄞").Units(), u"é⌀𝄞");
    EXPECT_EQ(Base_UTF16String(u"é⌀𝄞").ToUTF8(), "é⌀𝄞");
    // The sequence begun by 0xE9 is broken off by z, and that of 0xF0 by the end; each becomes one
    // U+FFFD.
    EXPECT_EQ(Base_UTF16String("a\xE9z\xF0").Units(), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(Base_UTF16String(std::u16string{0xD800, u'z'}).ToUTF8(), "\uFFFDz");
}

TEST(Helper, SplitsFileNamesOfEitherPlatform)
{
    // Dots in folder names do not count, and only the last dot starts the extension.
    const std::array<const char*, 3> cases[] = {
        {R"(C:\a.b\c.d.CATPart)", "c.d", "CATPart"}, {"/a.b/c", "c", ""}, {".cgr", "", "cgr"}, {"", "", ""}};
    for (const auto& [path, baseName, extension] : cases) {
        EXPECT_EQ(Base_Helper::BaseName(path).ToUTF8(), baseName);
        EXPECT_EQ(Base_Helper::Extension(path).ToUTF8(), extension);
    }
}

} // namespace
} // namespace tovan::test

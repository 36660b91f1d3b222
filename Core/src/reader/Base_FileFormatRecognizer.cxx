/*
 * Decides whether a format can read or write a file by comparing the path's extension with those
 * that ReadExtensions and WriteExtensions list.
 */
#include <tovan/base/Base_Helper.hxx>
#include <tovan/reader/Base_FileFormatRecognizer.hxx>

#include <algorithm>

namespace tovan {
namespace {

bool HasAnyExtension(const Base_UTF16String& path, const std::vector<std::string>& extensions)
{
    // Drops the first character, so ".stp" is compared as "stp"; an empty entry makes substr
    // throw.
    return std::ranges::any_of(
        extensions, [&](std::string_view extension) { return Base_Helper::HasExtension(path, extension.substr(1)); });
}

} // namespace

Base_FileFormatRecognizer::~Base_FileFormatRecognizer() = default;

bool Base_FileFormatRecognizer::RecognizeFileToRead(const Base_UTF16String& path) const
{
    return HasAnyExtension(path, ReadExtensions());
}

bool Base_FileFormatRecognizer::RecognizeFileToWrite(const Base_UTF16String& path) const
{
    return HasAnyExtension(path, WriteExtensions());
}

} // namespace tovan

/*
 * Converts between UTF-16 strings and Boost paths, whose native units are wide characters on
 * Windows and bytes, taken as UTF-8, elsewhere.
 */
#include <tovan/base/Base_FileSystemHelper.hxx>

#include <algorithm>

namespace tovan::Base_FileSystemHelper {

boost::filesystem::path ToBoostPath(const Base_UTF16String& path)
{
#ifdef _WIN32
    return std::wstring(path.Units().begin(), path.Units().end());
#else
    return path.ToUTF8();
#endif
}

Base_UTF16String FromBoostPath(const boost::filesystem::path& path)
{
#ifdef _WIN32
    return Base_UTF16String(std::u16string(path.native().begin(), path.native().end()));
#else
    return path.native();
#endif
}

boost::filesystem::path ToNativePath(const Base_UTF16String& path)
{
    std::u16string units = path.Units();
    // Only Windows reads a backslash as a separator, so all become slashes before make_preferred
    // picks the platform's own.
    std::replace(units.begin(), units.end(), u'\\', u'/');
    return ToBoostPath(Base_UTF16String(std::move(units))).make_preferred();
}

} // namespace tovan::Base_FileSystemHelper

/*
 * Takes file names apart and gives the factors that turn angles into radians and lengths into
 * millimetres. Extension and base name both look only at what follows the last separator, so a dot
 * in a folder name does not count.
 */
#include <tovan/base/Base_Helper.hxx>

#include <boost/algorithm/string/predicate.hpp>

#include <numbers>

namespace tovan::Base_Helper {
namespace {

std::u16string FileName(const Base_UTF16String& path)
{
    const std::size_t separator = path.Units().find_last_of(u"/\\");
    return separator == std::u16string::npos ? path.Units() : path.Units().substr(separator + 1);
}

} // namespace

Base_UTF16String Extension(const Base_UTF16String& path)
{
    const std::u16string name = FileName(path);
    const std::size_t dot = name.rfind(u'.');
    // The dot is left out: "a.tar.gz" gives "gz". A name without a dot gives an empty string.
    return dot == std::u16string::npos ? Base_UTF16String() : Base_UTF16String(name.substr(dot + 1));
}

bool HasExtension(const Base_UTF16String& path, std::string_view extension)
{
    return boost::iequals(Extension(path).ToUTF8(), extension, std::locale::classic());
}

Base_UTF16String BaseName(const Base_UTF16String& path)
{
    const std::u16string name = FileName(path);
    // Without a dot, rfind returns npos and the whole name is kept; "a.tar.gz" gives "a.tar".
    return Base_UTF16String(name.substr(0, name.rfind(u'.')));
}

double UnitCoef(Base_AngleUnit unit)
{
    return unit == Base_AngleUnit::Degree ? std::numbers::pi / 180.0 : 1.0;
}

double UnitCoef(Base_LengthUnit unit)
{
    switch (unit) {
    case Base_LengthUnit::Micrometre:
        return 1e-3;
    case Base_LengthUnit::Centimetre:
        return 10.0;
    case Base_LengthUnit::Metre:
        return 1e3;
    case Base_LengthUnit::Kilometre:
        return 1e6;
    case Base_LengthUnit::Inch:
        return 25.4;
    case Base_LengthUnit::Millimetre:
        break;
    }
    return 1.0;
}

} // namespace tovan::Base_Helper

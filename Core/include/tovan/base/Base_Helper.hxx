#pragma once

#include <tovan/base/Base_UTF16String.hxx>

namespace tovan {

enum class Base_AngleUnit
{
    Radian = 0,
    Degree = 1
};

//! The units that lengths are shown in; the values are those that documents map their own units to.
enum class Base_LengthUnit
{
    Millimetre = 0,
    Centimetre = 1,
    Metre = 2,
    Inch = 3,
    Micrometre = 6,
    Kilometre = 8
};

//! The paths that these functions take may have slashes or backslashes, on every platform.
namespace Base_Helper {

//! What follows the last dot of the file's name; empty when it has no dot.
TOVAN_CORE_API Base_UTF16String Extension(const Base_UTF16String& path);

//! Whether the file's extension is \a extension, which has no dot, in any letter case.
TOVAN_CORE_API bool HasExtension(const Base_UTF16String& path, std::string_view extension);

//! The file's name without its folders and its extension.
TOVAN_CORE_API Base_UTF16String BaseName(const Base_UTF16String& path);

//! The size of the unit in radians.
TOVAN_CORE_API double UnitCoef(Base_AngleUnit unit);

//! The size of the unit in millimetres.
TOVAN_CORE_API double UnitCoef(Base_LengthUnit unit);

} // namespace Base_Helper
} // namespace tovan

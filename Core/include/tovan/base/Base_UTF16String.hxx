#pragma once

#include <tovan/base/Base_Export.hxx>

#include <string>
#include <string_view>

namespace tovan {

//! The SDK's text type. Narrow texts are UTF-8; a conversion turns what is not valid Unicode into U+FFFD.
class TOVAN_CORE_API Base_UTF16String
{
public:
    Base_UTF16String() = default;
    Base_UTF16String(std::string_view utf8);
    Base_UTF16String(const std::string& utf8) : Base_UTF16String(std::string_view(utf8)) {}
    Base_UTF16String(const char* utf8) : Base_UTF16String(std::string_view(utf8)) {}
    explicit Base_UTF16String(std::u16string units) : myUnits(std::move(units)) {}

    bool IsEmpty() const { return myUnits.empty(); }
    const std::u16string& Units() const { return myUnits; }
    std::string ToUTF8() const;

    friend bool operator==(const Base_UTF16String&, const Base_UTF16String&) = default;

    friend Base_UTF16String operator+(const Base_UTF16String& left, const Base_UTF16String& right)
    {
        return Base_UTF16String(left.myUnits + right.myUnits);
    }

private:
    std::u16string myUnits;
};

struct Base_UTF16StringHash
{
    std::size_t operator()(const Base_UTF16String& text) const { return std::hash<std::u16string>()(text.Units()); }
};

} // namespace tovan

/*
 * Converts between UTF-8 and UTF-16 by decoding one code point at a time and encoding it again.
 * Malformed input does not fail but leaves replacement characters in the result.
 */
#include <tovan/base/Base_UTF16String.hxx>

#include <boost/locale/utf.hpp>

#include <iterator>

namespace tovan {
namespace {

constexpr boost::locale::utf::code_point ReplacementCharacter = 0xFFFD;

template <typename To, typename From>
std::basic_string<To> Transcode(std::basic_string_view<From> text)
{
    namespace utf = boost::locale::utf;

    std::basic_string<To> result;
    result.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto first = next;
        utf::code_point character = utf::utf_traits<From>::decode(next, text.end());
        if (character == utf::illegal || character == utf::incomplete) {
            character = ReplacementCharacter;
            // Goes on one unit after the start of the bad sequence, however far the decoder got,
            // so that valid text behind it survives: the bytes E2 41 give a replacement character
            // and "A".
            next = std::next(first);
        }
        utf::utf_traits<To>::encode(character, std::back_inserter(result));
    }
    return result;
}

} // namespace

Base_UTF16String::Base_UTF16String(std::string_view utf8) : myUnits(Transcode<char16_t>(utf8)) {}

std::string Base_UTF16String::ToUTF8() const
{
    return Transcode<char, char16_t>(myUnits);
}

} // namespace tovan

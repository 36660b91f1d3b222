#pragma once

#include <type_traits>

namespace tovan {

//! A word of bits whose names are the enumerators of \a Bit.
template <typename Bit>
class Base_Flags
{
public:
    using Word = std::underlying_type_t<Bit>;

    constexpr Base_Flags() = default;
    constexpr explicit Base_Flags(Word word) : myWord(word) {}

    constexpr bool Has(Bit bit) const { return (myWord & static_cast<Word>(bit)) != 0; }

private:
    Word myWord = 0;
};

} // namespace tovan

#pragma once

#include <tovan/base/Base_Export.hxx>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tovan {

//! A cursor over bytes that it does not own and whose end it cannot pass.
//! Numbers are little-endian, or big-endian while the swap flag is set.
class TOVAN_CORE_API Base_ByteView
{
public:
    using Bytes = std::span<const std::uint8_t>;

    //! Throws the exception by which the reader of a format refuses malformed data.
    using FailureHandler = void (*)(const std::string& message);

    //! \param subject what the bytes are, for messages; a literal such as "directory"
    Base_ByteView(Bytes bytes, const char* subject, FailureHandler onFailure)
        : myBytes(bytes), mySubject(subject), myOnFailure(onFailure)
    {}

    bool IsSwapped() const { return myIsSwapped; }
    void SetSwapped(bool isSwapped) { myIsSwapped = isSwapped; }

    //! The distance from the first byte of the view.
    std::size_t Position() const { return myPosition; }
    std::size_t Remaining() const { return myBytes.size() - myPosition; }
    bool AtEnd() const { return myPosition == myBytes.size(); }

    void Seek(std::uint64_t position);
    void Skip(std::uint64_t size) { GetBytes(size); }

    template <typename Number>
    Number Read()
    {
        static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>);
        std::array<std::uint8_t, sizeof(Number)> bytes;
        std::memcpy(bytes.data(), GetBytes(bytes.size()).data(), bytes.size());
        if (myIsSwapped != (std::endian::native == std::endian::big))
            std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<Number>(bytes);
    }

    //! The next byte, without moving.
    std::uint8_t Peek() const
    {
        Require(1);
        return myBytes[myPosition];
    }

    Bytes GetBytes(std::uint64_t size)
    {
        Require(size);
        const Bytes bytes = myBytes.subspan(myPosition, size);
        myPosition += size;
        return bytes;
    }

    std::string_view GetString(std::uint64_t size) { return ToString(GetBytes(size)); }

    //! The text up to the next zero byte; moves past that byte.
    std::string_view GetString();

    //! All that remains, without moving.
    std::string_view AsString() const { return ToString(myBytes.subspan(myPosition)); }

    //! A view of its own over the next \a size bytes; moves past them.
    Base_ByteView GetView(std::uint64_t size)
    {
        Base_ByteView view(GetBytes(size), mySubject, myOnFailure);
        view.myIsSwapped = myIsSwapped;
        view.myOrigin = myOrigin + myPosition - size;
        return view;
    }

    //! Answers a stored \a count if what remains can hold that many items of at least \a itemSize bytes each, and
    //! fails otherwise. A negative count fails too. Call it before allocating anything for the items.
    template <typename Integer>
    std::size_t CheckCount(Integer count, std::size_t itemSize = 1) const
    {
        static_assert(std::is_integral_v<Integer>);
        if (static_cast<std::uint64_t>(count) > Remaining() / itemSize)
            FailCount(std::to_string(count));
        return static_cast<std::size_t>(count);
    }

    //! Refuses the data, saying what was being read and where.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    static std::string_view ToString(Bytes bytes)
    {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    void Require(std::uint64_t size) const
    {
        if (size > Remaining()) [[unlikely]]
            FailSize(size);
    }

    [[noreturn]] void FailSize(std::uint64_t size) const;
    [[noreturn]] void FailCount(const std::string& count) const;

    Bytes myBytes;
    std::size_t myPosition = 0;
    std::size_t myOrigin = 0; //!< Where the first byte lies in the outermost view.
    const char* mySubject;
    FailureHandler myOnFailure;
    bool myIsSwapped = false;
};

} // namespace tovan

/*
 * Moves through a bounded run of bytes and reports malformed input. The checks here end in Fail,
 * which names the subject, the offset counted from the origin and the problem, tells the handler
 * and then throws.
 */
#include <tovan/base/Base_ByteView.hxx>
#include <tovan/base/Base_Exception.hxx>

namespace tovan {

void Base_ByteView::Seek(std::uint64_t position)
{
    // A position equal to the size is allowed: it is the end, with nothing left to read.
    if (position > myBytes.size())
        Fail("offset " + std::to_string(position) + " lies beyond the " + std::to_string(myBytes.size()) + " bytes");
    myPosition = position;
}

std::string_view Base_ByteView::GetString()
{
    const std::size_t size = AsString().find('\0');
    if (size == std::string_view::npos)
        Fail("a text has no terminator");
    // The terminator is taken with the text but cut from the result: for "ab" and its zero, three
    // characters are read and two returned.
    return GetString(size + 1).substr(0, size);
}

void Base_ByteView::Fail(std::string_view problem) const
{
    const std::string message = std::string("Malformed ") + mySubject + " at byte " +
                                std::to_string(myOrigin + myPosition) + ": " + std::string(problem);
    myOnFailure(message);
    throw Base_Exception(message); // A handler that returns must not let the read go on.
}

void Base_ByteView::FailSize(std::uint64_t size) const
{
    Fail("expected " + std::to_string(size) + " more bytes, found " + std::to_string(Remaining()));
}

void Base_ByteView::FailCount(const std::string& count) const
{
    Fail(count + " items cannot lie in the remaining " + std::to_string(Remaining()) + " bytes");
}

} // namespace tovan

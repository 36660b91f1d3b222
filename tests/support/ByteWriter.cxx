/*
 * Appends runs of bytes to the end of the vector and answers the writer, so that calls can be
 * chained.
 */
#include "support/ByteWriter.hxx"

namespace tovan::test {

ByteWriter& ByteWriter::Raw(std::span<const std::uint8_t> bytes)
{
    myBytes.insert(myBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text)
{
    myBytes.insert(myBytes.end(), text.begin(), text.end());
    return *this;
}

ByteWriter& ByteWriter::Zeros(std::size_t count)
{
    // resize sets the added bytes to zero.
    myBytes.resize(myBytes.size() + count);
    return *this;
}

} // namespace tovan::test

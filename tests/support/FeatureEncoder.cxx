/*
 * Appends coded values to one growing buffer, starting with the header that the constructor writes
 * and ending with the call that hands the buffer over. A framed layout needs sizes and offsets
 * that are known only later, so it writes zero placeholders and patches them. It also collects its
 * strings in a table at the end, while an unframed layout writes a string in place at its first
 * use.
 */
#include "support/FeatureEncoder.hxx"

namespace tovan::test {

FeatureEncoder::FeatureEncoder(FeatureLayout layout) : myLayout(std::move(layout))
{
    Raw(ByteWriter().Text(myLayout.myIsFramed ? "OSMX" : "OSMB").Data());
    Unsigned(Version()).Unsigned(myLayout.myOrder == std::endian::little ? 1 : 0);
    if (!myLayout.myIsFramed) {
        String(myLayout.myOptions).String("Test build");
        return;
    }
    NewString(myLayout.myOptions).NewString("Test build");
    if (Version() >= 30)
        ByteString({1, 2, 3});
    if (Version() >= 37)
        U32(0);
    // Remembers where the offset of the string table belongs; it stays zero until the stream is
    // finished.
    myTableOffsetPosition = myBytes.size();
    U32(0);
}

FeatureEncoder& FeatureEncoder::Raw(const Bytes& bytes)
{
    myBytes.insert(myBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

// For unsigned numbers the short leads start at 0x81, so 5 is the single byte 0x86. 300 becomes
// 0xD2 0x2C, and from 3328 on the lead would reach 0xDE, so the long lead and four bytes follow.
// For strings and byte strings the two-byte lead is already too high, which leaves them the short
// and long forms.
FeatureEncoder& FeatureEncoder::Compact(std::size_t value, std::uint8_t longLead, std::size_t shortCount)
{
    const std::size_t firstShort = longLead + 1U;
    if (value < shortCount)
        return Raw(ByteWriter().U8(firstShort + value).Data());
    // Two bytes could hold more, but their lead would then mean something else in most places.
    const std::size_t lead = firstShort + shortCount + value / 256;
    if (lead < 0xDE)
        return Raw(ByteWriter().U8(lead).U8(value).Data());
    return Raw({longLead}).U32(value);
}

FeatureEncoder& FeatureEncoder::Real(double value)
{
    // 1, 0 and -1 become the single bytes 0xE7, 0xE8 and 0xE9. Negative zero compares equal to
    // zero and loses its sign here.
    if (value == 0.0 || value == 1.0 || value == -1.0)
        return Raw({static_cast<std::uint8_t>(0xE8 - static_cast<int>(value))});
    return Raw(ByteWriter(myLayout.myOrder).U8(0xE6).F64(value).Data());
}

FeatureEncoder& FeatureEncoder::NewString(const std::string& text)
{
    // Lengths up to 48 give leads 1 to 49, and longer texts lead with 0. String numbers lead with
    // 0x32 or more, so the two can't be confused.
    if (text.size() <= 48)
        Raw({static_cast<std::uint8_t>(text.size() + 1)});
    else
        Raw({0}).U32(text.size());
    return Raw(Bytes(text.begin(), text.end()));
}

FeatureEncoder& FeatureEncoder::String(const std::string& text)
{
    if (text.empty())
        return NewString(text);
    // Numbers start at 1 in order of first use. Without frames the two header strings take part in
    // this numbering.
    const auto [entry, isNew] = myStringNumbers.try_emplace(text, myStrings.size() + 1);
    if (isNew)
        myStrings.push_back(text);
    return isNew && !myLayout.myIsFramed ? NewString(text) : Compact(entry->second, 0x32, 203);
}

FeatureEncoder& FeatureEncoder::Link(const FeatureLink& link)
{
    if (!link.myDocument)
        return link.myObject ? Unsigned(*link.myObject) : Absent();
    ByteWriter label;
    label.U8(17).Zeros(17).U8(link.myObject ? 1 : 0).Zeros(6).U32(link.myObject.value_or(0));
    // Where a link of either kind may stand, only the long form of the label tells an external link.
    return Raw({0xE5}).U32(label.Size()).Raw(label.Data()).Unsigned(*link.myDocument);
}

FeatureEncoder& FeatureEncoder::Framed(const Write& write)
{
    const std::size_t start = myBytes.size();
    if (myLayout.myIsFramed)
        Raw({0x7C, 0x05}).U32(0);
    write(*this);
    // The size includes the six bytes of the marker and of the size itself, so 10 bytes of content
    // give 16.
    if (myLayout.myIsFramed)
        Patch(start + 2, myBytes.size() - start);
    return *this;
}

void FeatureEncoder::Patch(std::size_t position, std::size_t value)
{
    std::ranges::copy(ByteWriter(myLayout.myOrder).U32(value).Data(), &myBytes[position]);
}

Bytes FeatureEncoder::Finish()
{
    if (myLayout.myIsFramed) {
        // The offset must be patched before the frame is opened, so that it points at the marker
        // of the table's frame.
        Patch(myTableOffsetPosition, myBytes.size());
        Framed([this](FeatureEncoder&) {
            Unsigned(myStrings.size());
            for (const std::string& text : myStrings)
                NewString(text);
        });
    }
    // The buffer is moved out, so the encoder can't go on writing this stream afterwards.
    return std::move(myBytes);
}

} // namespace tovan::test

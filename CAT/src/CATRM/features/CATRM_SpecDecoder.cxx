/*
 * Decodes the elementary codings of a feature stream: integers, reals, byte strings, texts and
 * framed entries. The constructor reads the header first, since it settles the layout, version and
 * byte order on which the rest depends, and then loads the string table if the layout is framed.
 * Strings outside that table go through NextString, which resolves a number or takes a text
 * spelled out in place. In the plain layout such a text joins the table, so a string that is not
 * wanted must still be decoded.
 */
#include "CATRM/features/CATRM_SpecDecoder.hxx"

#include "CATRM/features/CATRM_FeatureNames.hxx"

namespace tovan::internal {
namespace {

constexpr std::size_t TagSize = 3;
constexpr char FramedFormat = 'X';

enum class RealMarker : std::uint8_t
{
    Stored = 0xE6,
    One = 0xE7,
    MinusOne = 0xE9
};

// A one-byte reference can stand for a text of any length, which its users then compare and copy. The references of
// real streams add up to a few times the stream's size.
constexpr std::size_t BaseTextBudget = std::size_t{32} << 20;
constexpr std::size_t TextBudgetPerByte = 16;

} // namespace

CATRM_SpecDecoder::CATRM_SpecDecoder(Base_ByteView view)
    : myView(view), myTextBudget(BaseTextBudget + TextBudgetPerByte * view.Remaining())
{
    ReadHeader();
    if (myIsFramed)
        ReadStringTable();
}

void CATRM_SpecDecoder::ReadHeader()
{
    SkipBytes(TagSize);
    myIsFramed = ReadByte() == FramedFormat;
    myVersion = ReadUnsigned();
    myView.SetSwapped(ReadUnsigned() == 0);
    myHasUpdateVersions =
        NextString(true).View().find(CATRM_FeatureNames::UpdateVersionOption) != std::string_view::npos;
    SkipString(); // The build that wrote the stream.
}

void CATRM_SpecDecoder::ReadStringTable()
{
    if (myVersion >= 30)
        ReadBytes();
    if (myVersion >= 37)
        SkipBytes(sizeof(std::uint32_t));
    const auto offset = myView.Read<std::uint32_t>();
    const std::size_t resumption = myView.Position();

    myView.Seek(offset);
    SkipFrame();
    const std::size_t count = ReadCount();
    myStrings.reserve(count);
    // Each entry takes a slot, even an empty or absent one, because references count slots. An
    // entry may also refer to one before it.
    for (std::size_t i = 0; i < count; ++i)
        myStrings.push_back(Peek() < LongIndex ? myTexts.Keep(ReadText()) : ReadString());
    myView.Seek(resumption);
}

std::uint8_t CATRM_SpecDecoder::PeekSecond() const
{
    Base_ByteView ahead = myView;
    ahead.Skip(1);
    return ahead.Peek();
}

Base_ByteView CATRM_SpecDecoder::ReadBytes()
{
    Base_ByteView bytes = myView.GetView(ReadCompact<LongBytes, 23>());
    // The content of a byte string is read unswapped, whatever the stream's byte order.
    bytes.SetSwapped(false);
    return bytes;
}

double CATRM_SpecDecoder::ReadReal()
{
    switch (static_cast<RealMarker>(ReadByte())) {
    case RealMarker::Stored:
        return myView.Read<double>();
    case RealMarker::One:
        return 1.0;
    case RealMarker::MinusOne:
        return -1.0;
    }
    return 0.0;
}

std::size_t CATRM_SpecDecoder::ReadListSize()
{
    const std::size_t size = ReadSize();
    if (size > 0)
        SkipUnsigned();
    return size;
}

Base_ByteView CATRM_SpecDecoder::NextEntry()
{
    SkipBytes(sizeof(std::uint16_t));
    const auto size = myView.Read<std::uint32_t>();
    // The size includes the frame of 2 + 4 bytes: 10 leaves 4 bytes of content, and a size under 6
    // would wrap around in the subtraction.
    if (size < FrameSize)
        Fail("an entry is shorter than its frame");
    return myView.GetView(size - FrameSize);
}

const CATSchema_SharedString& CATRM_SpecDecoder::NextString(bool wanted)
{
    if (Accept(Absent))
        return myAbsentString;
    if (Peek() < LongIndex)
        return ReadNewString(wanted);

    // Numbers start at 1: lead 0x34 is string 1, and 0xFF followed by 0x00 is string 256.
    const std::uint32_t number = ReadIndex();
    if (number == 0 || number > myStrings.size())
        FailMissingString(number);
    const CATSchema_SharedString& text = myStrings[number - 1];
    if (text.View().size() > myTextBudget)
        Fail("the stream repeats too much text");
    myTextBudget -= text.View().size();
    return text;
}

std::string_view CATRM_SpecDecoder::ReadText()
{
    const std::uint8_t lead = ReadByte();
    // Lead 1 is an empty text and 0x31 one of 48 bytes; 0 announces a four-byte length.
    return myView.GetString(lead == 0 ? myView.Read<std::uint32_t>() : lead - 1U);
}

void CATRM_SpecDecoder::FailMissingString(std::uint32_t number) const
{
    Fail("there is no string " + std::to_string(number));
}

const CATSchema_SharedString& CATRM_SpecDecoder::ReadNewString(bool wanted)
{
    const std::string_view text = ReadText();
    // An empty text gets no number in the plain layout. Any other is added even if unwanted, as
    // later references count it.
    if (!myIsFramed && !text.empty())
        return myStrings.emplace_back(myTexts.Keep(text));
    if (!wanted)
        return myAbsentString;
    return myUnlistedString = myTexts.Keep(text);
}

} // namespace tovan::internal

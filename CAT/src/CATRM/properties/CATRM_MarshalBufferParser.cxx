/*
 * Walks a marshalled stream with a single view whose position moves on with each read, so callers
 * must ask for values in the order in which they are stored. Construction consumes the header and
 * the top class name. From then on the list of classes met decides whether an object's header
 * still carries a name.
 */
#include "CATRM/properties/CATRM_MarshalBufferParser.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/properties/CATRM_MarshalNames.hxx"

namespace tovan::internal {
namespace {

// A mark up to 0x4F means little-endian and one from 0x54 big-endian; 0x50 to 0x53 fail.
constexpr std::uint8_t LastLittleEndianMark = 0x4F;
constexpr std::uint8_t FirstBigEndianMark = 0x54;
constexpr int HeaderFieldCount = 4;
constexpr std::size_t ObjectHeaderSize = 6;

//! A text of eight bytes is tagged as a value of that size and has no length.
constexpr std::uint8_t EightBytesTag = 0x20;

} // namespace

CATRM_MarshalBufferParser::CATRM_MarshalBufferParser(Base_ByteView::Bytes stream)
    : myView(CATRM_MakeView(stream, "property stream"))
{
    ReadHeader();
    // Stored first, where TopClass() looks for it, and counted as met.
    myClassesMet.push_back(ReadString());
}

void CATRM_MarshalBufferParser::ReadHeader()
{
    const auto mark = myView.Read<std::uint8_t>();
    if (mark > LastLittleEndianMark && mark < FirstBigEndianMark)
        myView.Fail("unknown byte order " + std::to_string(mark));
    // Has to be set before the four-byte lengths below are read; the mark itself is one byte and
    // needs no order.
    myView.SetSwapped(mark >= FirstBigEndianMark);
    // Each header field is a length followed by that many bytes, which are passed over.
    for (int i = 0; i < HeaderFieldCount; ++i)
        myView.Skip(myView.Read<std::uint32_t>());
}

Base_ByteView CATRM_MarshalBufferParser::ReadByteArray()
{
    return myView.GetView(ReadInteger<std::uint8_t>());
}

std::string_view CATRM_MarshalBufferParser::ReadString()
{
    SkipTag();
    return ReadByteArray().AsString();
}

void CATRM_MarshalBufferParser::BeginObject(std::string_view className)
{
    // The name in the stream is read only to get past it, not compared with className. The list
    // keeps a view, so the text behind className must outlive the parser.
    if (std::ranges::find(myClassesMet, className) == myClassesMet.end()) {
        myClassesMet.push_back(className);
        ReadString();
    }
    myView.Skip(ObjectHeaderSize);
}

std::string CATRM_MarshalBufferParser::ReadStringObject()
{
    BeginObject(CATRM_MarshalNames::StringClass);
    // This tag is read and not skipped because it decides the length: 0x20 means eight characters
    // follow at once, any other value that a length byte comes first.
    const bool hasEightBytes = myView.Read<std::uint8_t>() == EightBytesTag;
    std::string text(myView.GetString(hasEightBytes ? 8 : myView.Read<std::uint8_t>()));
    EndObject();
    return text;
}

std::vector<std::uint8_t> CATRM_MarshalBufferParser::ReadByteVector()
{
    BeginObject(CATRM_MarshalNames::ByteVectorClass);
    std::vector<std::uint8_t> bytes(myView.CheckCount(ReadInteger<std::int32_t>()));
    // Every element is a byte array of its own, with tag and length, so the bytes cannot be copied
    // as one block.
    for (std::uint8_t& byte : bytes)
        byte = ReadByte();
    EndObject();
    return bytes;
}

} // namespace tovan::internal

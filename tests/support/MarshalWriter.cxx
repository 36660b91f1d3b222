/*
 * Writes property streams value by value into one byte buffer, in the order of the calls. The
 * constructor writes the stream header and opens the top object, which Finish closes, so each
 * other BeginObject needs its own EndObject. The free functions put whole streams together from
 * these calls.
 */
#include "support/MarshalWriter.hxx"

namespace tovan::test {
namespace {

constexpr std::uint8_t Tag = 0x01;
constexpr std::uint8_t EightBytesTag = 0x20;

} // namespace

MarshalWriter::MarshalWriter(const std::string& topClass, std::endian order) : myWriter(order)
{
    myWriter.U8(order == std::endian::big ? 0x54 : 0x4F);
    // Each field is a 32-bit length and its text, so the empty last one is a length of 0 alone.
    for (const std::string_view field : {"one", "two", "three", ""})
        myWriter.U32(field.size()).Text(field);
    BeginObject(topClass);
}

MarshalWriter& MarshalWriter::Integer(std::int32_t value)
{
    myWriter.U8(Tag).Number(value);
    return *this;
}

MarshalWriter& MarshalWriter::ByteArray(const Bytes& bytes)
{
    // The length takes one byte, so up to 255 bytes fit.
    myWriter.U8(Tag).U8(bytes.size()).Raw(bytes);
    return *this;
}

MarshalWriter& MarshalWriter::BeginObject(const std::string& className)
{
    // The class name goes out with the first object of that class in this stream; later ones start
    // right at the six zeros.
    if (myClassesMet.insert(className).second)
        myWriter.U8(Tag).U8(Tag).U8(className.size()).Text(className);
    myWriter.Zeros(6);
    return *this;
}

MarshalWriter& MarshalWriter::EndObject()
{
    myWriter.U8(Tag);
    return *this;
}

MarshalWriter& MarshalWriter::StringObject(std::string_view text)
{
    BeginObject("CATUnicodeString");
    // A text of exactly eight bytes has a tag of its own and no length byte.
    if (text.size() == 8)
        myWriter.U8(EightBytesTag).Text(text);
    else
        myWriter.U8(Tag).U8(text.size()).Text(text);
    return EndObject();
}

MarshalWriter& MarshalWriter::ByteVector(const Bytes& bytes)
{
    BeginObject("CATOctetArray").Integer(static_cast<std::int32_t>(bytes.size()));
    // Each byte becomes an array of length 1: {7, 9} is written as the integer 2, then the arrays
    // {7} and {9}.
    for (const std::uint8_t byte : bytes)
        ByteArray({byte});
    return EndObject();
}

MarshalWriter& MarshalWriter::Symbol(const Bytes& record)
{
    return BeginObject("CATSymbolProperty").Integer(0).ByteVector(record).Integer(0).EndObject();
}

Bytes SymbolRecord(const DocumentReference& document)
{
    ByteWriter record;
    record.Zeros(14);
    record.U8(document.myLinkKind.size()).Text(document.myLinkKind);
    record.U8(document.myKind.size()).Text(document.myKind);
    // The path has a 16-bit length, unlike the two kinds before it.
    return record.U16(document.myPath.size()).Text(document.myPath).Data();
}

Bytes StoragePropertyStream(std::string_view storageName)
{
    MarshalWriter writer("CATStorageProperty");
    return writer.Integer(12).ByteArray({1}).StringObject(storageName).StringObject("").ByteArray({}).Finish();
}

Bytes DocumentPropertyStream(const DocumentReference& self, const std::vector<DocumentReference>& references)
{
    const auto count = static_cast<std::int32_t>(references.size());
    MarshalWriter writer("CATDocumentProperty");
    writer.Integer(0).Integer(count).Symbol(SymbolRecord(self));
    for (const DocumentReference& reference : references)
        writer.Symbol(SymbolRecord(reference));
    // With two references the stream holds 0, 2, three symbols (the document's own first), then 1
    // and 2.
    for (std::int32_t number = 1; number <= count; ++number)
        writer.Integer(number);
    return writer.Finish();
}

} // namespace tovan::test

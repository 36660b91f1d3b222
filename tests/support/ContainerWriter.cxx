/*
 * Builds a container image from a flat list of objects in which an object's id is its index.
 * Adding an object appends it and lists it under its parent; finishing then walks the list in id
 * order, writing an entry to the directory and the object's bytes to a separate body. Entries hold
 * absolute file offsets, so the space before the body must be fixed before the first entry is
 * written. The directory goes last, except that the third kind keeps its beginning in front of the
 * body.
 */
#include "support/ContainerWriter.hxx"

#include <tovan/base/Base_UTF16String.hxx>

namespace tovan::test {
namespace {

constexpr std::size_t Kind2HeaderSize = 16;
constexpr std::size_t Kind3HeaderSize = 64;
constexpr std::size_t Kind3InlineDirectorySize = 448;
constexpr std::size_t DirectoryHeaderSize = 25;

void WriteName(ByteWriter& writer, const std::string& name)
{
    const std::u16string units = Base_UTF16String(name).Units();
    // The length is in bytes and counts the terminating zero unit, so a two-letter name gives 6
    // and an empty one 2.
    writer.U32(2 * (units.size() + 1));
    for (const char16_t unit : units)
        writer.U16(unit);
    writer.U16(0);
}

Bytes ChildList(const std::vector<ContainerWriter::Id>& children)
{
    ByteWriter list(std::endian::big);
    list.Zeros(8).U32(children.size());
    for (const ContainerWriter::Id child : children)
        WriteName(list.Zeros(4).U32(child).U16(0), "");
    return list.Data();
}

} // namespace

ContainerWriter::Id ContainerWriter::AddStorage(Id parent, std::string name)
{
    return Add(parent, {std::move(name)});
}

ContainerWriter::Id ContainerWriter::AddStream(Id parent, std::string name, Bytes data)
{
    return Add(parent, {.myName = std::move(name), .myIsStorage = false, .myData = std::move(data)});
}

ContainerWriter::Id ContainerWriter::Add(Id parent, Object object)
{
    // The id must be taken before the push; as the root already fills index 0, the first added
    // object gets 1.
    const auto id = static_cast<Id>(myObjects.size());
    myObjects.push_back(std::move(object));
    List(parent, id);
    return id;
}

Bytes ContainerWriter::Finish() const
{
    ByteWriter body;
    ByteWriter directory(std::endian::big);
    directory.Text("CATIA_V5 CB0001").Zeros(4).U16(DirectoryHeaderSize).Zeros(2).U16(myObjects.size()).Zeros(8);
    for (Id id = 0; id < myObjects.size(); ++id)
        WriteEntry(id, directory, body);
    return Assemble(body.Data(), directory.Data());
}

void ContainerWriter::WriteEntry(Id id, ByteWriter& directory, ByteWriter& body) const
{
    const Object& object = myObjects[id];
    const std::size_t reserved = myKind == Kind::Kind3 ? 20 : 72;
    WriteName(directory.U32(id != Root).Zeros(reserved), object.myName);
    directory.Zeros(4).U32(id).U16(object.myIsStorage ? 1 : 2).Zeros(reserved);

    // A storage has its child list as data, cut into two extents like that of a stream.
    const Bytes data = object.myIsStorage ? ChildList(object.myChildren) : object.myData;
    // With 5 bytes the head has 2 and the tail 3. The tail lands at the offset and the head 3
    // bytes after it, yet the directory names the head first, which restores the logical order.
    const auto head = std::span(data).first(data.size() / 2);
    const auto tail = std::span(data).subspan(head.size());
    const std::size_t offset = BodyOffset() + body.Size();
    body.Raw(tail).Raw(head);
    directory.U32(2);
    directory.U32(offset + tail.size()).U32(head.size()).Zeros(12);
    directory.U32(offset).U32(tail.size()).Zeros(12);
}

std::size_t ContainerWriter::BodyOffset() const
{
    return myKind == Kind::Kind3 ? Kind3HeaderSize + Kind3InlineDirectorySize : Kind2HeaderSize;
}

Bytes ContainerWriter::Assemble(const Bytes& body, Bytes directory) const
{
    const std::size_t directoryOffset = BodyOffset() + body.size();
    ByteWriter file(std::endian::big);
    if (myKind == Kind::Kind2)
        return file.Text("V5_CFV2").U8(0).U32(directoryOffset).U32(directory.size()).Raw(body).Raw(directory).Data();

    // Padding makes the inline part full even for a short directory, so taking its first 448 bytes
    // is valid. A directory of 500 bytes leaves 52 to follow the body; one of 448 or fewer leaves
    // none.
    directory.resize(std::max(directory.size(), Kind3InlineDirectorySize));
    const auto continuation = std::span(directory).subspan(Kind3InlineDirectorySize);
    file.Text("V5_CFV3").U8(0).U32(directoryOffset).U32(continuation.size()).Zeros(40).U32(2).Zeros(4);
    return file.Raw(std::span(directory).first(Kind3InlineDirectorySize)).Raw(body).Raw(continuation).Data();
}

} // namespace tovan::test

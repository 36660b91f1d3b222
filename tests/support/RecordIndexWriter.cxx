/*
 * Writes a record index whose layout depends on the version and byte order set in
 * RecordIndexStream. Write puts down the header, the lists of entries and then the objects, each
 * list after its 32-bit count. The version is handed down to each record, since fields widen or
 * appear at versions 10, 12, 13, 15 and 16.
 */
#include "support/RecordIndexWriter.hxx"

namespace tovan::test {
namespace {

constexpr std::uint16_t EntityTag = 4;
constexpr std::uint16_t OtherTag = 2;

void WriteIds(ByteWriter& bytes, const std::vector<std::uint32_t>& ids)
{
    for (const std::uint32_t id : ids)
        bytes.U32(id);
}

//! The entities, among an item that names none.
void WriteTaggedList(ByteWriter& bytes, const std::vector<std::uint32_t>& entities)
{
    // The count includes the extra item, which is a tag without an identifier: the entity 7 alone
    // gives 2, OtherTag, EntityTag, 7.
    bytes.U16(entities.size() + 1).U16(OtherTag);
    for (const std::uint32_t entity : entities)
        bytes.U16(EntityTag).U32(entity);
}

void WriteEntry(ByteWriter& bytes, const RecordIndexEntry& entry, std::uint8_t version)
{
    // Without an owner the tag is 0 and no identifier follows.
    bytes.Zeros(2).U32(entry.myID).Zeros(13).U16(entry.myOwner ? EntityTag : 0);
    if (entry.myOwner)
        bytes.U32(*entry.myOwner);
    bytes.Zeros(1);
    // The count of objects grows from 16 to 32 bits at version 12, while that of the entries below
    // stays at 16.
    if (version >= 12)
        bytes.U32(entry.myObjects.size());
    else
        bytes.U16(entry.myObjects.size());
    WriteIds(bytes, entry.myObjects);
    bytes.U16(1).Zeros(4);
    WriteTaggedList(bytes, entry.myEntities);
    if (version >= 12) {
        bytes.U16(entry.myEntries.size());
        WriteIds(bytes, entry.myEntries);
    }
    if (version >= 13)
        bytes.Zeros(4);
}

void WriteObject(ByteWriter& bytes, const RecordIndexObject& object, std::uint8_t version, std::endian order)
{
    // The record is built apart because its size goes before it. It needs the byte order of the
    // outer stream, as its bytes are copied unchanged.
    ByteWriter record(order);
    record.U32(object.myOwner).U16(object.myObjects.size());
    WriteIds(record, object.myObjects);
    record.Zeros(1).U16(1).Zeros(1).U16(0);
    if (version >= 10)
        record.Zeros(version >= 15 ? 2 : 1).U16(1).Zeros(4);
    WriteTaggedList(record, object.myEntities);
    record.Zeros(1);
    bytes.Zeros(2).U32(object.myID).U32(record.Size()).Raw(record.Data());
}

} // namespace

Bytes RecordIndexStream::Write() const
{
    ByteWriter bytes(myOrder);
    bytes.U8(myVersion).U8(0).U8(myOrder == std::endian::big ? 0 : 1).Zeros(4);
    if (myVersion >= 16) {
        bytes.U32(myFirstEntries.size());
        for (const RecordIndexEntry& entry : myFirstEntries)
            WriteEntry(bytes, entry, myVersion);
    }
    bytes.U32(myEntries.size());
    for (const RecordIndexEntry& entry : myEntries)
        WriteEntry(bytes, entry, myVersion);
    bytes.U32(myObjects.size());
    for (const RecordIndexObject& object : myObjects)
        WriteObject(bytes, object, myVersion, myOrder);
    return bytes.Zeros(8).Data();
}

} // namespace tovan::test

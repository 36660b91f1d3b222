/*
 * Turns a property stream into a storage property, a reference to a document, or a document with
 * its list of references. The entry function chooses by the class at the top of the stream, and
 * the chosen function reads its fields in stored order through the parser it is handed. The
 * position of that parser is shared by all of them, so a value must be read even when nothing uses
 * it. The content of a reference is a byte record inside its object and is decoded through a view
 * of its own.
 */
#include "CATRM/properties/CATRM_StorageProperties.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/properties/CATRM_MarshalBufferParser.hxx"
#include "CATRM/properties/CATRM_MarshalNames.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_MarshalNames;

//! Version 1 stores the items of a storage property as objects, version 12 as byte arrays.
enum class StorageVersion : std::int32_t
{
    Objects = 1,
    ByteArrays = 12
};

// Which items follow the two texts. The values must stay contiguous, because the reader checks
// them as a range.
enum class StorageItems : std::int32_t
{
    EmptyItem = 1,
    EmptyItemAndUUID = 2,
    UUID = 3
};

void SkipItem(CATRM_MarshalBufferParser& parser, StorageVersion version)
{
    if (version == StorageVersion::Objects)
        parser.BeginObject(Names::EmptyItemClass);
    else
        parser.ReadByteArray();
}

CATSchema_StorageProperty::UUID ToUUID(const CATRM_MarshalBufferParser& parser, Base_ByteView::Bytes bytes)
{
    // Starts as all zeros, so a UUID stored with fewer bytes fills the front and leaves zeros
    // behind it. The size check has to come before the copy, which has no bound of its own.
    CATSchema_StorageProperty::UUID uuid{};
    if (bytes.size() > uuid.size())
        parser.View().Fail("a UUID has " + std::to_string(bytes.size()) + " bytes");
    std::ranges::copy(bytes, uuid.begin());
    return uuid;
}

CATSchema_StorageProperty::UUID ReadUUID(CATRM_MarshalBufferParser& parser, StorageVersion version)
{
    // The vector is a temporary that lives until the end of this statement, long enough for ToUUID
    // to copy its bytes.
    if (version == StorageVersion::Objects)
        return ToUUID(parser, parser.ReadByteVector());
    Base_ByteView array = parser.ReadByteArray();
    return ToUUID(parser, array.GetBytes(array.Remaining()));
}

CATSchema_StorageProperty UnmarshalStorageProperty(CATRM_MarshalBufferParser& parser)
{
    parser.BeginObject(Names::StorageClass);
    const StorageVersion version{parser.ReadInteger<std::int32_t>()};
    if (version != StorageVersion::Objects && version != StorageVersion::ByteArrays)
        parser.View().Fail("unknown version of a storage property");
    // The kind is a 32-bit integer in version 1 and a single byte in version 12, so the version
    // must be known before this read.
    const StorageItems items{version == StorageVersion::Objects ? parser.ReadInteger<std::int32_t>()
                                                                : parser.ReadByte()};
    if (items < StorageItems::EmptyItem || items > StorageItems::UUID)
        parser.View().Fail("unknown kind of storage property");

    CATSchema_StorageProperty property;
    property.myName = parser.ReadStringObject();
    property.mySecondText = parser.ReadStringObject();
    // Kind 1 passes over the empty item and ends, kind 2 passes over it and then reads the UUID,
    // and kind 3 goes straight to the UUID.
    if (items != StorageItems::UUID)
        SkipItem(parser, version);
    if (items != StorageItems::EmptyItem)
        property.myUUID = ReadUUID(parser, version);
    parser.EndObject();
    return property;
}

// A name outside the four gives Unknown instead of failing, so the rest of the reference is still
// read.
CATSchema_DocumentKind ToDocumentKind(std::string_view name)
{
    if (name == Names::PartKind)
        return CATSchema_DocumentKind::Part;
    if (name == Names::ProductKind)
        return CATSchema_DocumentKind::Product;
    if (name == Names::MaterialKind)
        return CATSchema_DocumentKind::Material;
    return name == Names::CGRKind ? CATSchema_DocumentKind::CGR : CATSchema_DocumentKind::Unknown;
}

CATSchema_LinkKind ToLinkKind(std::string_view name)
{
    if (name == Names::FileLink)
        return CATSchema_LinkKind::File;
    return name == Names::TeamPDMLink ? CATSchema_LinkKind::TeamPDM : CATSchema_LinkKind::Unknown;
}

std::string_view ReadShortText(Base_ByteView& record)
{
    // One byte gives the length, so a text has at most 255 characters. The result is a view that
    // does not own them.
    return record.GetString(record.Read<std::uint8_t>());
}

//! A record may end after its second text, or before the path.
CATSchema_SymbolProperty ReadSymbolRecord(Base_ByteView record)
{
    CATSchema_SymbolProperty symbol;
    // The three leading texts are not kept, but their lengths decide where the link kind starts.
    ReadShortText(record);
    record.Skip(4);
    ReadShortText(record);
    record.Skip(4);
    ReadShortText(record);
    if (record.AtEnd())
        return symbol;
    record.Skip(3);
    symbol.myLinkKind = ToLinkKind(ReadShortText(record));
    symbol.myDocumentKind = ToDocumentKind(ReadShortText(record));
    // The path has a 16-bit length, unlike the texts before it, so ReadShortText cannot read it.
    if (!record.AtEnd())
        symbol.myStoredPath = record.GetString(record.Read<std::uint16_t>());
    return symbol;
}

CATSchema_SymbolProperty UnmarshalSymbolProperty(CATRM_MarshalBufferParser& parser)
{
    parser.BeginObject(Names::SymbolClass);
    const bool hasTail = parser.ReadInteger<std::int32_t>() != 0;
    const std::vector<std::uint8_t> record = parser.ReadByteVector();
    parser.ReadInteger<std::int32_t>();
    // Four more values, 4 + 4 + 2 + 2 bytes, stand here when the first integer is not zero. A
    // document reads its entries one after another from the same parser, so they have to be
    // consumed.
    if (hasTail) {
        parser.ReadInteger<std::int32_t>();
        parser.ReadInteger<std::int32_t>();
        parser.ReadInteger<std::int16_t>();
        parser.ReadInteger<std::int16_t>();
    }
    parser.EndObject();
    return ReadSymbolRecord(CATRM_MakeView(record, "reference to a document"));
}

CATSchema_DocumentProperty UnmarshalDocumentProperty(CATRM_MarshalBufferParser& parser)
{
    parser.BeginObject(Names::DocumentClass);
    parser.ReadInteger<std::int32_t>();
    // Widened to 64 bits so that adding 1 to the largest 32-bit count cannot overflow.
    const std::int64_t referenceCount = parser.ReadInteger<std::int32_t>();
    const std::size_t entryCount = parser.View().CheckCount(referenceCount + 1);

    CATSchema_DocumentProperty document;
    for (std::size_t i = 0; i < entryCount; ++i)
        document.myEntries.push_back(UnmarshalSymbolProperty(parser));
    // The numbers come after all the entries, hence a second loop. Entry 0 has none: a reference
    // count of 2 gives three entries, then two numbers, for entries 1 and 2.
    for (std::size_t i = 1; i < entryCount; ++i)
        document.myEntries[i].myDocumentNumber = parser.ReadInteger<std::uint32_t>();
    parser.EndObject();
    return document;
}

} // namespace

CATSchema_MarshalledObject CATRM_ReadStorageProperties(Base_ByteView::Bytes stream)
{
    CATRM_MarshalBufferParser parser(stream);
    if (parser.TopClass() == Names::StorageClass)
        return UnmarshalStorageProperty(parser);
    if (parser.TopClass() == Names::SymbolClass)
        return UnmarshalSymbolProperty(parser);
    if (parser.TopClass() == Names::DocumentClass)
        return UnmarshalDocumentProperty(parser);
    // Another top class is no error and gives a default result, while an unknown version or kind
    // inside a storage property fails.
    return {};
}

} // namespace tovan::internal

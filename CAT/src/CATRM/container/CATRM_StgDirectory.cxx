#include "CATRM/container/CATRM_StgDirectory.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_ContainerNames.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_ContainerNames;

enum class ContainerKind
{
    Kind2,
    Kind3
};

constexpr std::uint32_t Kind3Layout = 2;
constexpr std::size_t Kind3InlineDirectorySize = 448;
constexpr std::size_t ExtentSize = 20;
constexpr std::size_t SmallestEntrySize = 64;
constexpr std::size_t SmallestChildSize = 14;

//! Every number of a container is big-endian.
Base_ByteView BigEndian(Base_ByteView view)
{
    view.SetSwapped(true);
    return view;
}

bool SkipSignature(Base_ByteView& header, std::string_view signature)
{
    if (!header.AsString().starts_with(std::string(signature) + '\0'))
        return false;
    header.Skip(signature.size() + 1);
    return true;
}

ContainerKind CheckSignature(Base_ByteView& header)
{
    if (SkipSignature(header, Names::Kind2Signature))
        return ContainerKind::Kind2;
    if (SkipSignature(header, Names::Kind3Signature))
        return ContainerKind::Kind3;
    CATRM_ThrowInvalidSource("Invalid file signature");
}

CATRM_StgExtent ReadRange(Base_ByteView& view)
{
    return {.myOffset = view.Read<std::uint32_t>(), .mySize = view.Read<std::uint32_t>()};
}

//! A directory of kind 3 begins right after the header and goes on elsewhere.
CATRM_StgExtents ReadKind3Header(Base_ByteView& header)
{
    const CATRM_StgExtent continuation = ReadRange(header);
    header.Skip(40);
    if (const auto layout = header.Read<std::uint32_t>(); layout != Kind3Layout)
        header.Fail("unknown layout " + std::to_string(layout));
    header.Skip(4);
    return {{static_cast<std::uint32_t>(header.Position()), Kind3InlineDirectorySize}, continuation};
}

//! The number of bytes of a name. Its length counts them, except that an odd last one is not stored.
std::size_t ReadNameSize(Base_ByteView& view)
{
    const auto length = view.Read<std::uint32_t>();
    return length - length % sizeof(char16_t);
}

std::string DecodeWideName(Base_ByteView units)
{
    std::u16string text(units.Remaining() / sizeof(char16_t), u'\0');
    for (char16_t& unit : text)
        unit = units.Read<char16_t>();
    return Base_UTF16String(std::move(text)).ToUTF8();
}

//! Nearly every name is ASCII, of which each unit is a character and has a high byte of 0. The units are
//! big-endian, as is every number of a container.
std::string DecodeName(Base_ByteView units)
{
    constexpr std::uint8_t lastASCII = 0x7F;

    const Base_ByteView start = units;
    const Base_ByteView::Bytes bytes = units.GetBytes(units.Remaining());
    std::string name(bytes.size() / sizeof(char16_t), '\0');
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint8_t high = bytes[2 * i];
        const std::uint8_t low = bytes[2 * i + 1];
        if (high != 0 || low > lastASCII)
            return DecodeWideName(start);
        name[i] = static_cast<char>(low);
    }
    return name;
}

//! A name ends with a terminator, and may begin with a control character that is no part of it.
std::string ReadName(Base_ByteView& directory)
{
    constexpr unsigned lastControlCharacter = 0x1F;

    Base_ByteView stored = directory.GetView(ReadNameSize(directory));
    if (stored.AtEnd())
        directory.Fail("a name has no terminator");
    Base_ByteView units = stored.GetView(stored.Remaining() - sizeof(char16_t));
    if (!units.AtEnd() && static_cast<std::uint8_t>(Base_ByteView(units).Read<char16_t>()) <= lastControlCharacter)
        units.Skip(sizeof(char16_t));
    return DecodeName(units);
}

CATRM_StgExtents ReadExtents(Base_ByteView& directory)
{
    CATRM_StgExtents extents(directory.CheckCount(directory.Read<std::uint32_t>(), ExtentSize));
    for (CATRM_StgExtent& extent : extents) {
        Base_ByteView record = directory.GetView(ExtentSize);
        extent = ReadRange(record);
    }
    return extents;
}

CATRM_StgEntry ReadEntry(Base_ByteView& directory, ContainerKind containerKind)
{
    const std::size_t reserved = containerKind == ContainerKind::Kind3 ? 20 : 72;

    CATRM_StgEntry entry;
    entry.myIsRoot = directory.Read<std::uint32_t>() == 0;
    directory.Skip(reserved);
    entry.myName = ReadName(directory);
    directory.Skip(4);
    entry.myId = directory.Read<std::uint32_t>();
    entry.myKind = CATRM_StgObjectKind{directory.Read<std::uint16_t>()};
    directory.Skip(reserved);
    entry.myExtents = ReadExtents(directory);
    return entry;
}

std::vector<CATRM_StgEntry> ReadEntries(Base_ByteView directory, ContainerKind containerKind)
{
    if (directory.GetString(Names::SectionTag.size()) != Names::SectionTag)
        directory.Fail("the section tag is wrong");
    directory.Skip(4);
    const auto headerSize = directory.Read<std::uint16_t>();
    directory.Skip(2);
    const auto entryCount = directory.Read<std::uint16_t>();
    directory.Seek(headerSize);
    directory.Skip(directory.Read<std::uint32_t>());
    directory.Skip(4);

    std::vector<CATRM_StgEntry> entries(directory.CheckCount(entryCount, SmallestEntrySize));
    for (CATRM_StgEntry& entry : entries)
        entry = ReadEntry(directory, containerKind);
    return entries;
}

} // namespace

std::vector<CATRM_StgEntry> CATRM_ReadStgDirectory(const Base_ByteView& container)
{
    Base_ByteView header = BigEndian(Base_ByteView(container).GetView(container.Remaining()));
    const ContainerKind kind = CheckSignature(header);
    const CATRM_StgExtents extents =
        kind == ContainerKind::Kind3 ? ReadKind3Header(header) : CATRM_StgExtents{ReadRange(header)};
    const CATRM_StreamBytes directory = CATRM_JoinStreamBlocks(container, extents);
    return ReadEntries(BigEndian(CATRM_MakeView(directory, "container directory")), kind);
}

std::vector<std::uint32_t> CATRM_ReadStgChildList(Base_ByteView::Bytes data)
{
    Base_ByteView list = BigEndian(CATRM_MakeView(data, "child list of a storage"));
    list.Skip(8);
    std::vector<std::uint32_t> ids(list.CheckCount(list.Read<std::uint32_t>(), SmallestChildSize));
    for (std::uint32_t& id : ids) {
        list.Skip(4);
        id = list.Read<std::uint32_t>();
        // The kind and the name that follow only repeat the child's directory entry.
        list.Skip(2);
        list.Skip(ReadNameSize(list));
    }
    return ids;
}

} // namespace tovan::internal

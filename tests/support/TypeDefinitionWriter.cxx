/*
 * Collects enumerations, types and settings in three separate buffers and joins them into one
 * stream on request. Each section counts its entries as they are added, because the count has to
 * precede them in the output. The value methods build a node, append its items and pass it to
 * Setting(), so calls for different sections may be mixed freely.
 */
#include "support/TypeDefinitionWriter.hxx"

namespace tovan::test {
namespace {

constexpr std::uint8_t UnsignedKind = 3;
constexpr std::uint8_t RealKind = 7;
constexpr std::uint8_t EnumerationKind = 17;
constexpr std::uint8_t StringKind = 18;

} // namespace

ByteWriter& TypeDefinitionWriter::Section::Add(std::string_view name)
{
    // Repeated names are counted and written again, not merged. The caller must append the entry's
    // body to the returned buffer before the next Add() on this section.
    ++myCount;
    return myEntries.Raw(String(name));
}

ByteWriter TypeDefinitionWriter::Node(std::uint8_t kind, std::size_t itemCount, std::string_view itemName)
{
    ByteWriter node;
    if (itemName.empty())
        node.U8(0);
    else
        node.U8(1).Raw(String(itemName));
    // Without an item name this head takes 11 bytes, so Reals() with two values makes a node of 11
    // + 2 * 8 = 27 bytes.
    return node.U32(2).U8(0).U8(kind).U32(itemCount);
}

TypeDefinitionWriter& TypeDefinitionWriter::Setting(std::string_view name, const Bytes& node)
{
    mySettings.Add(name).Raw(node);
    return *this;
}

TypeDefinitionWriter& TypeDefinitionWriter::Reals(std::string_view name, const std::vector<double>& values)
{
    ByteWriter node = Node(RealKind, values.size());
    for (const double value : values)
        node.F64(value);
    return Setting(name, node.Data());
}

TypeDefinitionWriter& TypeDefinitionWriter::Integers(std::string_view name, const std::vector<std::uint32_t>& values)
{
    ByteWriter node = Node(UnsignedKind, values.size());
    for (const std::uint32_t value : values)
        node.U32(value);
    return Setting(name, node.Data());
}

TypeDefinitionWriter& TypeDefinitionWriter::Text(std::string_view name, std::string_view value)
{
    return Setting(name, Node(StringKind, 1).Raw(String(value)).Data());
}

TypeDefinitionWriter& TypeDefinitionWriter::Enumerated(std::string_view name, std::string_view enumeration,
                                                       std::uint32_t number)
{
    // The enumeration's name goes in twice, as the item's name and as part of its value. Neither
    // it nor the number is looked up, so DefineEnumeration() may come later.
    return Setting(name, Node(EnumerationKind, 1, enumeration).Raw(String(enumeration)).U32(number).Data());
}

TypeDefinitionWriter& TypeDefinitionWriter::DefineEnumeration(std::string_view name,
                                                              const std::vector<std::string>& values)
{
    ByteWriter& entry = myEnumerations.Add(name).U32(2).U32(values.size());
    for (const std::string& value : values)
        entry.Raw(String(value));
    return *this;
}

TypeDefinitionWriter& TypeDefinitionWriter::DefineType(std::string_view name, const std::vector<Bytes>& members)
{
    ByteWriter& entry = myTypes.Add(name).U32(2).U32(members.size());
    for (const Bytes& member : members)
        entry.Raw(member);
    return *this;
}

Bytes TypeDefinitionWriter::Data() const
{
    // A fresh stream each time, so more entries can be added after a call. A section without
    // entries still writes its tag and a zero count.
    ByteWriter stream;
    stream.Text("_STD").U32(1).U32(1).Raw(String("CATLayersAndFilters")).Raw(String("drafting"));
    stream.Text("_ENM").U32(myEnumerations.myCount).Raw(myEnumerations.myEntries.Data());
    stream.Text("_TYP").U32(myTypes.myCount).Raw(myTypes.myEntries.Data());
    stream.Text("_VAL").U32(mySettings.myCount).Raw(mySettings.myEntries.Data());
    return stream.Text("_END").Data();
}

} // namespace tovan::test

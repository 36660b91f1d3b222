#pragma once

#include "support/ByteWriter.hxx"

#include <string>

namespace tovan::test {

//! Writes a type-definition stream. A setting's name is its whole path: "drafting:ISO.Symbols.Arrow.Length".
class TypeDefinitionWriter
{
public:
    TypeDefinitionWriter& Reals(std::string_view name, const std::vector<double>& values);
    TypeDefinitionWriter& Integers(std::string_view name, const std::vector<std::uint32_t>& values);
    TypeDefinitionWriter& Text(std::string_view name, std::string_view value);

    TypeDefinitionWriter& DefineEnumeration(std::string_view name, const std::vector<std::string>& values);

    //! A setting with a child, named as the enumeration, that holds its value \a number, counted from 1.
    TypeDefinitionWriter& Enumerated(std::string_view name, std::string_view enumeration, std::uint32_t number);

    //! For other layouts: a type or a setting made of the given nodes.
    TypeDefinitionWriter& DefineType(std::string_view name, const std::vector<Bytes>& members);
    TypeDefinitionWriter& Setting(std::string_view name, const Bytes& node);

    //! A node up to its items, which the caller appends.
    static ByteWriter Node(std::uint8_t kind, std::size_t itemCount, std::string_view itemName = {});
    static Bytes String(std::string_view text) { return ByteWriter().U32(text.size()).Text(text).Data(); }

    Bytes Data() const;

private:
    struct Section
    {
        ByteWriter& Add(std::string_view name);

        std::size_t myCount = 0;
        ByteWriter myEntries = ByteWriter();
    };

    Section myEnumerations;
    Section myTypes;
    Section mySettings;
};

} // namespace tovan::test

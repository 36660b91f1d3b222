#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tovan::internal {

//! What a storage says about itself.
struct CATSchema_StorageProperty
{
    using UUID = std::array<std::uint8_t, 16>;

    std::string myName; //!< The name by which the parsers ask for the storage.
    std::string mySecondText;
    std::optional<UUID> myUUID;
};

enum class CATSchema_DocumentKind
{
    Unknown = 0,
    Part = 1,
    Product = 2,
    Material = 3,
    CGR = 4
};

//! Where a referenced document is kept.
enum class CATSchema_LinkKind
{
    Unknown = 0,
    File = 1,
    TeamPDM = 2
};

//! A reference to a document.
struct CATSchema_SymbolProperty
{
    std::uint32_t myDocumentNumber = 0; //!< What external links call the document; 0 is the document itself.
    CATSchema_DocumentKind myDocumentKind = CATSchema_DocumentKind::Unknown;
    std::string myStoredPath; //!< UTF-8, in Windows form.
    CATSchema_LinkKind myLinkKind = CATSchema_LinkKind::Unknown;
};

struct CATSchema_DocumentProperty
{
    //! The document itself, as it was saved, and then the documents that it refers to.
    std::vector<CATSchema_SymbolProperty> myEntries;
};

//! The content of a property stream; nothing for a class that is not read.
using CATSchema_MarshalledObject =
    std::variant<std::monostate, CATSchema_StorageProperty, CATSchema_SymbolProperty, CATSchema_DocumentProperty>;

//! The graphic properties that an instance sets for all that lies below it.
struct CATSchema_VisualProperty
{
    std::optional<std::array<std::uint8_t, 3>> myColor; //!< Red, green, blue.
    std::optional<std::uint8_t> myFirstOption;
    std::optional<std::uint8_t> mySecondOption; //!< 0 suppresses the colour.
};

} // namespace tovan::internal

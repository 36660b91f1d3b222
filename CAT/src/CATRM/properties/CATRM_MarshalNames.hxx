/*
 * Holds the words that the property readers pass to the marshalled-stream parser or compare with
 * the names of stored values.
 */
#pragma once

#include <string_view>

namespace tovan::internal::CATRM_MarshalNames {

constexpr std::string_view StorageClass = "CATStorageProperty";
constexpr std::string_view SymbolClass = "CATSymbolProperty";
constexpr std::string_view DocumentClass = "CATDocumentProperty";
// BeginObject uses this and the next name as keys for classes already met, and keeps views of
// them, which literals outlive.
constexpr std::string_view StringClass = "CATUnicodeString";
constexpr std::string_view ByteVectorClass = "CATOctetArray";
constexpr std::string_view EmptyItemClass = "EmptyItem"; // Never seen and never compared: any name serves.

constexpr std::string_view PartKind = "CATPart";
constexpr std::string_view ProductKind = "CATProduct";
constexpr std::string_view MaterialKind = "CATMaterial";
constexpr std::string_view CGRKind = "cgr";

constexpr std::string_view FileLink = "File";
constexpr std::string_view TeamPDMLink = "TeamPDM";

constexpr std::string_view MeshAppearanceValue = "VPMesh"; // Not confirmed by any document.
// Decoded with the same layout as the mesh appearance.
constexpr std::string_view InstanceAppearanceValue = "VPAsm";
constexpr std::string_view VisibilityValue = "VPGlobal";

} // namespace tovan::internal::CATRM_MarshalNames

/*
 * Gives the parsers one place for the file extensions that choose a reader and for the storage and
 * stream names looked up in an opened document.
 */
#pragma once

#include <string_view>

namespace tovan::internal::CATRM_DocumentNames {

// Written without the leading dot, as Base_Helper::HasExtension receives them.
constexpr std::string_view PartExtension = "CATPart";
constexpr std::string_view ProductExtension = "CATProduct";
constexpr std::string_view CGRExtension = "cgr";

// The same words as the extensions, but these are looked up inside the document, so either set can
// change without the other.
constexpr std::string_view PartStorage = "CATPart";
constexpr std::string_view ProductStorage = "CATProduct";
constexpr std::string_view DocumentPropertyStream = "CATDocumentProperty";
constexpr std::string_view ProductDataStream = "Data";

// The storages of a part.
constexpr std::string_view PMIStorage = "CATDrwCont";
constexpr std::string_view TypeDefinitionStorage = "CATStdCont";
constexpr std::string_view MainFeatureStorage = "CATPrtCont";
constexpr std::string_view ProductFeatureStorage = "CATProdCont";
constexpr std::string_view SolidModellerStorage = "CGMGeom";
constexpr std::string_view RecordIndexStorage = "CATMFBRP";
constexpr std::string_view BodyListStorage = "CATSeeBodyCont";
constexpr std::string_view TessellationStorage = "CATCGRCont";

} // namespace tovan::internal::CATRM_DocumentNames

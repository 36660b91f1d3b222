/*
 * Turns a mapped document into its storage map, then reads the document property out of that map,
 * for the part and product parsers alike.
 */
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"

#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "CATRM/properties/CATRM_StorageProperties.hxx"

#include <tovan/base/Base_Exception.hxx>
#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {

CATRM_StorageMap CATRM_OpenDocument(CATRM_MappedDocument document, const Base_UTF16String& path)
{
    try {
        return CATRM_MapStorages(std::move(document));
    } catch (const BaseError_UnsupportedVersion&) {
        Base_LogError(path + " has unsupported version");
        // The same exception goes on to the caller; failures of other types pass through without a
        // log line here.
        throw;
    }
}

CATSchema_DocumentProperty CATRM_ReadDocumentProperty(const CATRM_StorageMap& storages, std::string_view mainStorage)
{
    CATSchema_MarshalledObject object = CATRM_ReadStorageProperties(
        CATRM_ReadStreamBytes(storages, mainStorage, CATRM_DocumentNames::DocumentPropertyStream));
    // Null when the variant holds another alternative, which leads to a default property and not
    // to an exception.
    auto* property = std::get_if<CATSchema_DocumentProperty>(&object);
    return property ? std::move(*property) : CATSchema_DocumentProperty();
}

} // namespace tovan::internal

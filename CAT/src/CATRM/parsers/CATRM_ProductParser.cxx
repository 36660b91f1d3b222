/*
 * Reads a product in one pass: storages, document property, feature objects, then the property
 * entities derived from those objects. The feature stream is not a stream of its own but the body
 * of a container record inside the data stream, so the records are searched first. A failure in
 * any step leaves as an exception, and no partial model is returned.
 */
#include "CATRM/parsers/CATRM_ProductParser.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/container/CATRM_ObjectSpecsRecords.hxx"
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"
#include "CATRM/properties/CATRM_PropertyEntities.hxx"

namespace tovan::internal::CATRM_ProductParser {
namespace {

namespace Names = CATRM_DocumentNames;

//! The body of the first container record of the product's data stream.
Base_ByteView::Bytes FindFeatureStream(Base_ByteView::Bytes data)
{
    for (const CATDBSchema_RecordGroup& group : CATRM_ReadObjectSpecsRecords(data)) {
        for (const CATDBSchema_Record& record : group.myRecords) {
            // Records of other types are passed over, and the search ends at the first match even
            // if later groups hold more containers.
            if (const auto* container = std::get_if<CATDBSchema_ObjectSpecsModellerContainer>(&record))
                return container->myBody;
        }
    }
    CATRM_ThrowInvalidSource("The product's data stream has no feature container");
}

} // namespace

std::unique_ptr<CATBase_ProductModel> Parse(const Base_UTF16String& path)
{
    const CATRM_StorageMap storages = CATRM_OpenDocument(CATRM_MapFile(path), path);

    auto product = std::make_unique<CATBase_ProductModel>();
    product->myFileName = path;
    // Must come before the feature stream is read, since that call takes these properties.
    product->myStorageProperties = CATRM_ReadDocumentProperty(storages, Names::ProductStorage);

    const CATRM_StreamBytes data = CATRM_ReadStreamBytes(storages, Names::ProductStorage, Names::ProductDataStream);
    product->myObjects =
        CATRM_ReadSpecStream(FindFeatureStream(data), CATRM_SpecSelection::Everything, product->myStorageProperties);
    product->myPropertyEntities = CATRM_ReadPropertyEntities(product->myObjects);
    return product;
}

} // namespace tovan::internal::CATRM_ProductParser

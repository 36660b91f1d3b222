/*
 * Picks a reader by the path's extension alone and returns its model through the common base
 * pointer. Parts and products go to their own parsers, while the model of a .cgr file is put
 * together here. An extension outside these three ends in an exception, so null is left to mean a
 * cancelled read.
 */
#include "CATRM/parsers/CATRM_ParseFile.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATBase/models/CATBase_CGRModel.hxx"
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "CATRM/parsers/CATRM_PartParser.hxx"
#include "CATRM/parsers/CATRM_ProductParser.hxx"
#include "tessellation/reading/CATRM_CGRContent.hxx"

#include <tovan/base/Base_Helper.hxx>

namespace tovan::internal {
namespace {

std::unique_ptr<CATBase_CGRModel> CATRM_MakeCGRModel(const Base_UTF16String& path, const Base_ProgressStatus& progress)
{
    // Asked once, before the file is mapped; a later cancellation does not stop this function.
    if (progress.WasCanceled())
        return nullptr;
    auto model = std::make_unique<CATBase_CGRModel>();
    model->myFileName = path;
    // The mapped document is a temporary that lasts until this statement ends.
    model->myContent = CATRM_ReadCGRContent(CATRM_MapFile(path).myView);
    if (!model->myContent)
        CATRM_ThrowInvalidSource("Invalid source");
    return model;
}

} // namespace

std::unique_ptr<CATBase_BaseModel> CATRM_ParseFile(const Base_UTF16String& path, const Base_ProgressStatus& progress)
{
    if (Base_Helper::HasExtension(path, CATRM_DocumentNames::PartExtension))
        return CATRM_ParsePartFile(path, progress);
    if (Base_Helper::HasExtension(path, CATRM_DocumentNames::ProductExtension))
        return CATRM_ProductParser::Parse(path);
    if (Base_Helper::HasExtension(path, CATRM_DocumentNames::CGRExtension))
        return CATRM_MakeCGRModel(path, progress);
    CATRM_ThrowInvalidSource("Unrecognized file type");
}

} // namespace tovan::internal

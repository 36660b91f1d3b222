#include "CATRM/parsers/CATRM_PartParser.hxx"

#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_DocumentNames;

//! Runs one step for each storage of a part.
class CATRM_PartParser
{
public:
    explicit CATRM_PartParser(const Base_UTF16String& path)
        : myFile(CATRM_MapFile(path)), myStorages(CATRM_OpenDocument(myFile.myView, path))
    {
        myPartModel->myFileName = path;
    }

    std::unique_ptr<CATBase_PartModel> Parse(const Base_ProgressStatus& progress)
    {
        myPartModel->myStorageProperties = CATRM_ReadDocumentProperty(myStorages, Names::PartStorage);

        if (progress.WasCanceled())
            return nullptr;

        return std::move(myPartModel);
    }

private:
    CATRM_StreamBytes Stream(std::string_view storage) const { return CATRM_ReadNamedStream(myStorages, storage); }

    CATRM_MappedDocument myFile;
    CATRM_StorageMap myStorages;
    std::unique_ptr<CATBase_PartModel> myPartModel = std::make_unique<CATBase_PartModel>();
};

} // namespace

std::unique_ptr<CATBase_PartModel> CATRM_ParsePartFile(const Base_UTF16String& path,
                                                       const Base_ProgressStatus& progress)
{
    return CATRM_PartParser(path).Parse(progress);
}

} // namespace tovan::internal

#include "CATRM/parsers/CATRM_PartParser.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "CATRM/features/CATRM_StdStream.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"
#include "CATRM/properties/CATRM_PropertyEntities.hxx"
#include "CATRM/solid/CATRM_BodyList.hxx"
#include "CATRM/solid/CATRM_CGMStream.hxx"
#include "CATRM/solid/CATRM_RecordIndex.hxx"
#include "pmi/entities/CATPMISchema_Entities.hxx"
#include "pmi/reading/CATRM_ReadPMI.hxx"
#include "tessellation/reading/CATRM_CGRContent.hxx"

#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {
namespace {

namespace Names = CATRM_DocumentNames;

//! A drawing stream with no more objects than this holds no annotation.
constexpr std::size_t EmptyDrawingObjectCount = 3;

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
        myReadPMI = ReadPMIStreams();
        ReadFeatureStreams();
        ReadSolids(progress);

        if (progress.WasCanceled())
            return nullptr;

        CATRM_ReadRecordIndex(CATRM_MakeView(Stream(Names::RecordIndexStorage), "record index"), *myPartModel);
        CATRM_CollectBodies(CATRM_MakeView(Stream(Names::BodyListStorage), "body list"), *myPartModel);
        ReadTessellation();
        if (myReadPMI)
            ReadAnnotations();
        return std::move(myPartModel);
    }

private:
    CATRM_StreamBytes Stream(std::string_view storage) const { return CATRM_ReadNamedStream(myStorages, storage); }

    CATSchema_SpecObjects ReadSpecStream(std::string_view storage, CATRM_SpecSelection selection) const
    {
        return CATRM_ReadSpecStream(Stream(storage), selection, myPartModel->myStorageProperties);
    }

    //! Answers whether the part has annotations. One whose drawing streams cannot be read counts as having none.
    bool ReadPMIStreams()
    {
        if (!myStorages.myIndex.contains(Names::PMIStorage))
            return false;
        try {
            myPartModel->myPMIObjects = ReadSpecStream(Names::PMIStorage, CATRM_SpecSelection::Annotations);
            if (myPartModel->myPMIObjects.size() <= EmptyDrawingObjectCount)
                return false;
            myPartModel->myPMIData.myTypeDefinitions = CATRM_BuildStdPtree(Stream(Names::TypeDefinitionStorage));
            return true;
        } catch (const CATRM_InvalidSource&) {
            return false;
        }
    }

    void ReadFeatureStreams()
    {
        CATBase_PartModel& part = *myPartModel;
        part.myObjects = ReadSpecStream(Names::MainFeatureStorage, CATRM_SpecSelection::Everything);
        part.myFeatureObjects = ReadSpecStream(Names::ProductFeatureStorage, CATRM_SpecSelection::Definitions);
        part.myPropertyEntities = CATRM_ReadPropertyEntities(part.myFeatureObjects, part.myObjects);
    }

    void ReadSolids(const Base_ProgressStatus& progress)
    {
        const CATRM_StreamBytes stream = Stream(Names::SolidModellerStorage);
        const CATRM_CGMRecordReport report =
            CATRM_CGMParseStream(CATRM_MakeView(stream, "solid-modeller stream"), *myPartModel, progress);
        if (!report.myLeftovers.empty()) {
            const CATRM_CGMLeftover& first = report.myLeftovers.front();
            Base_LogError(myPartModel->myFileName + ": " + std::to_string(report.myLeftovers.size()) +
                          " solid-modeller records are longer than their layouts, the first of type " +
                          std::to_string(first.myType) + " and ID " + std::to_string(first.myID));
        }
    }

    //! The part keeps its solids, whatever is wrong with its meshes.
    void ReadTessellation()
    {
        if (!myStorages.myIndex.contains(Names::TessellationStorage))
            return;
        try {
            const CATRM_StreamBytes container = Stream(Names::TessellationStorage);
            myPartModel->myTessellation = CATRM_ReadCGRContent(CATRM_MakeView(container, "tessellation"));
        } catch (const CATBase_Exception& error) {
            Base_LogError("Failed to read the tessellation of " + myPartModel->myFileName + " due to: " + error.What());
        }
    }

    //! The part keeps its geometry, whatever is wrong with its annotations.
    void ReadAnnotations()
    {
        CATBase_PartModel& part = *myPartModel;
        try {
            CATRM_ReadPMIViewsAndCaptures(part.myObjects, part.myPMIObjects, part.myPMIData);
        } catch (const std::exception& error) {
            Base_LogError("Failed to read the annotations of " + part.myFileName + " due to: " + error.what());
            part.myPMIData.myViews.clear();
            part.myPMIData.myCaptures.clear();
        }
    }

    CATRM_MappedDocument myFile;
    CATRM_StorageMap myStorages;
    std::unique_ptr<CATBase_PartModel> myPartModel = std::make_unique<CATBase_PartModel>();
    bool myReadPMI = false;
};

} // namespace

std::unique_ptr<CATBase_PartModel> CATRM_ParsePartFile(const Base_UTF16String& path,
                                                       const Base_ProgressStatus& progress)
{
    return CATRM_PartParser(path).Parse(progress);
}

} // namespace tovan::internal

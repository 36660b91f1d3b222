#include "CATRM/parsers/CATRM_PartParser.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATBase/CATBase_FailureOf.hxx"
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

#include <optional>

namespace tovan::internal {
namespace {

namespace Names = CATRM_DocumentNames;

//! A drawing stream with no more objects than this holds no annotation.
constexpr std::size_t EmptyDrawingObjectCount = 3;

//! Runs one step for each storage of a part.
class CATRM_PartParser
{
public:
    explicit CATRM_PartParser(const Base_UTF16String& path) : myStorages(CATRM_OpenDocument(CATRM_MapFile(path), path))
    {
        myPartModel->myFileName = path;
    }

    std::unique_ptr<CATBase_PartModel> Parse(const Base_ProgressStatus& progress)
    {
        myPartModel->myStorageProperties = CATRM_ReadDocumentProperty(myStorages, Names::PartStorage);
        myReadPMI = ReadPMIStreams();
        ReadFeatureStreams();
        ReadRecordIndex();
        ReadBodyList();
        ReadSolids(progress);

        if (progress.WasCanceled())
            return nullptr;

        if (myRecordIndex)
            myRecordIndex->Link();
        CATRM_CollectBodies(myBodyIDs, *myPartModel);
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

    //! Runs \a step, which reads what \a subject names and costs the part nothing else when it fails: the failure is
    //! logged, \a drop takes away what the step left half done, and the answer is false.
    template <typename Step, typename Drop>
    bool Absorb(std::string_view subject, Step step, Drop drop) const
    {
        const std::optional<std::string> problem = CATBase_FailureOf(step);
        if (!problem)
            return true;
        drop();
        Base_LogError("Failed to read the " + std::string(subject) + " of " + myPartModel->myFileName +
                      " due to: " + *problem);
        return false;
    }

    //! Answers whether the part has annotations. One whose drawing streams are too short to hold any, or lack the
    //! type definitions, has none; one whose drawing streams cannot be read has none either, and is reported.
    bool ReadPMIStreams()
    {
        CATBase_PartModel& part = *myPartModel;
        if (!myStorages.myIndex.contains(Names::PMIStorage))
            return false;
        bool hasAnnotations = false;
        Absorb(
            "drawing streams",
            [&] {
                part.myPMIObjects = ReadSpecStream(Names::PMIStorage, CATRM_SpecSelection::Annotations);
                if (part.myPMIObjects.size() <= EmptyDrawingObjectCount ||
                    !myStorages.myIndex.contains(Names::TypeDefinitionStorage))
                    return;
                part.myPMIData.myTypeDefinitions = CATRM_BuildStdPtree(Stream(Names::TypeDefinitionStorage));
                hasAnnotations = true;
            },
            [&] {
                part.myPMIObjects.clear();
                part.myPMIData.myTypeDefinitions.clear();
            });
        return hasAnnotations;
    }

    void ReadFeatureStreams()
    {
        CATBase_PartModel& part = *myPartModel;
        part.myObjects = ReadSpecStream(Names::MainFeatureStorage, CATRM_SpecSelection::Everything);
        part.myFeatureObjects = ReadSpecStream(Names::ProductFeatureStorage, CATRM_SpecSelection::Definitions);
        part.myPropertyEntities = CATRM_ReadPropertyEntities(part.myFeatureObjects, part.myObjects);
    }

    //! Reads the entities that the body list and the record index name, and those that they link.
    void ReadSolids(const Base_ProgressStatus& progress)
    {
        CATRM_CGMSelection selection{myBodyIDs};
        if (myRecordIndex) {
            const std::vector<std::uint64_t> indexed = myRecordIndex->EntityIDs();
            selection.myRoots.insert(selection.myRoots.end(), indexed.begin(), indexed.end());
        }
        const CATRM_StreamBytes stream = Stream(Names::SolidModellerStorage);
        const CATRM_CGMRecordReport report =
            CATRM_CGMParseStream(CATRM_MakeView(stream, "solid-modeller stream"), selection, *myPartModel, progress);
        if (report.myRefusedTolerance)
            Base_LogError(myPartModel->myFileName + ": the solid-modeller tolerance of " +
                          std::to_string(*report.myRefusedTolerance) +
                          " mm is no tolerance that a part has, so its B-rep is left out");
        if (!report.myLeftovers.empty()) {
            const CATRM_CGMLeftover& first = report.myLeftovers.front();
            Base_LogError(myPartModel->myFileName + ": " + std::to_string(report.myLeftovers.size()) +
                          " solid-modeller records are longer than their layouts, the first of type " +
                          std::to_string(first.myType) + " and ID " + std::to_string(first.myID));
        }
    }

    //! A damaged record index costs the part the names and colours of its bodies and faces.
    void ReadRecordIndex()
    {
        CATBase_PartModel& part = *myPartModel;
        Absorb(
            "record index",
            [&] {
                const CATRM_StreamBytes stream = Stream(Names::RecordIndexStorage);
                myRecordIndex.emplace(CATRM_MakeView(stream, "record index"), part);
            },
            [&] {
                myRecordIndex.reset();
                part.myBrpEntries.clear();
                part.myBrpObjects.clear();
            });
    }

    //! A damaged body list costs the part its B-rep.
    void ReadBodyList()
    {
        Absorb(
            "body list",
            [&] { myBodyIDs = CATRM_ReadBodyList(CATRM_MakeView(Stream(Names::BodyListStorage), "body list")); },
            [&] { myBodyIDs.clear(); });
    }

    //! The part keeps its solids, whatever is wrong with its meshes.
    void ReadTessellation()
    {
        if (!myStorages.myIndex.contains(Names::TessellationStorage))
            return;
        Absorb(
            "tessellation",
            [&] {
                const CATRM_StreamBytes container = Stream(Names::TessellationStorage);
                myPartModel->myTessellation = CATRM_ReadCGRContent(CATRM_MakeView(container, "tessellation"));
            },
            [&] { myPartModel->myTessellation = {}; });
    }

    //! The part keeps its geometry, whatever is wrong with its annotations.
    void ReadAnnotations()
    {
        CATBase_PartModel& part = *myPartModel;
        Absorb(
            "annotations", [&] { CATRM_ReadPMIViewsAndCaptures(part.myObjects, part.myPMIObjects, part.myPMIData); },
            [&] {
                part.myPMIData.myViews.clear();
                part.myPMIData.myCaptures.clear();
            });
    }

    CATRM_StorageMap myStorages;
    std::unique_ptr<CATBase_PartModel> myPartModel = std::make_unique<CATBase_PartModel>();
    bool myReadPMI = false;
    std::optional<CATRM_RecordIndex> myRecordIndex; //!< Read ahead of the entities, and tied to them after.
    std::vector<std::uint64_t> myBodyIDs;
};

} // namespace

std::unique_ptr<CATBase_PartModel> CATRM_ParsePartFile(const Base_UTF16String& path,
                                                       const Base_ProgressStatus& progress)
{
    return CATRM_PartParser(path).Parse(progress);
}

} // namespace tovan::internal

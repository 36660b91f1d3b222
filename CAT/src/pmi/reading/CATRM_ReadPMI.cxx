/*
 * Makes an entity for each object that a driver is found for, then lets that driver fill it, then
 * resolves the links between entities. The stages share one context: it holds the pairs between
 * the two streams, which the readers look up, and the resolvers that the readers queue. Links wait
 * for the last stage because a failed read takes its entity out of the content, and a link
 * resolved earlier could still point to it.
 */
#include "pmi/reading/CATRM_ReadPMI.hxx"

#include "CATBase/CATBase_FailureOf.hxx"
#include "pmi/reading/CATRM_PMIDrivers.hxx"
#include "pmi/reading/CATRM_PMINames.hxx"
#include "pmi/reading/CATRM_PMIReaders.hxx"

#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {
namespace {

namespace Names = CATRM_PMINames;

//! An entity made and not read yet.
struct PendingRead
{
    const CATSchema_SpecObject* myObject;
    CATPMISchema_Handle myEntity;
    const CATRM_PMIBaseDriver* myDriver;
};

//! Pairs every early object of the main stream with the drawing object that its first link names.
void BuildIdMap(CATRM_PMIReadContext& context)
{
    for (const auto& object : context.myMainObjects) {
        const std::string_view name =
            object->myHeader.myTypeName == Names::CounterpartView ? Names::ViewLink : Names::AnnotationLink;
        const CATSchema_SpecAttributeEarly* link = CATRM_FindEarlyAttribute(*object, name);
        const CATSchema_SpecExternalLink* target =
            link && !link->myFirstLinks.empty() ? link->myFirstLinks.front().External() : nullptr;
        // Add keeps the first pair, so the order of the stream decides: when main objects 20 and
        // 21 both link to drawing object 7, 7 stays paired with 20 and 21 gets no pair.
        if (target)
            context.myIdMap.Add(target->myObjectNumber, object->myHeader.myIdentifier);
    }
}

template <typename Kind>
void MakeEntities(const CATSchema_SpecObjects& objects, std::string_view listedType,
                  std::vector<boost::intrusive_ptr<Kind>>& listed, CATBase_PMIData& content,
                  std::vector<PendingRead>& pending)
{
    for (const auto& object : objects) {
        const CATRM_PMIBaseDriver* driver = CATRM_FindPMIDriver(object->myHeader.myTypeName.View());
        if (!driver)
            continue;
        CATPMISchema_Handle entity = driver->Create();
        entity->myId = object->myHeader.myIdentifier;
        // An entry that is already there stays: of two objects with one identifier, links find the
        // first, while the second is still read and may still be listed.
        content.myEntities.emplace(entity->myId, entity);
        if (object->myHeader.myTypeName == listedType) {
            if (auto kind = boost::dynamic_pointer_cast<Kind>(entity))
                listed.push_back(std::move(kind));
        }
        pending.push_back({object.get(), std::move(entity), driver});
    }
}

template <typename Kind>
void Remove(std::vector<boost::intrusive_ptr<Kind>>& list, const CATPMISchema_Entity* entity)
{
    std::erase_if(list, [&](const auto& listed) { return listed.get() == entity; });
}

//! Takes out an entity that could not be read, so that nothing links to it.
void Forget(const CATPMISchema_Handle& entity, CATBase_PMIData& content)
{
    // The handles are compared because a later object may bear the same identifier: when that one
    // fails, the entry of the first must stay.
    if (const auto entered = content.myEntities.find(entity->myId);
        entered != content.myEntities.end() && entered->second == entity)
        content.myEntities.erase(entered);
    Remove(content.myViews, entity.get());
    Remove(content.myCaptures, entity.get());
}

void ReadEntities(const std::vector<PendingRead>& pending, CATRM_PMIReadContext& context)
{
    for (const PendingRead& read : pending) {
        const auto failure = CATBase_FailureOf([&] { read.myDriver->Read(*read.myObject, *read.myEntity, context); });
        if (failure) {
            Base_LogError("Failed to read the annotation " + std::to_string(read.myEntity->myId) +
                          " due to: " + *failure);
            Forget(read.myEntity, context.myContent);
        }
    }
}

std::string FindStandardName(const CATSchema_SpecObjects& drawingObjects)
{
    const auto standards = CATRM_FindObjectsByName(drawingObjects, Names::Standard);
    CATSchema_SharedString name;
    // The first such object counts; without one, or when its attribute holds no string, the name
    // stays empty.
    if (!standards.empty())
        CATRM_GetSpecString(*standards.front(), Names::StandardName, name);
    return std::string(name.View());
}

} // namespace

void CATRM_ReadPMIViewsAndCaptures(const CATSchema_SpecObjects& mainObjects,
                                   const CATSchema_SpecObjects& drawingObjects, CATBase_PMIData& content)
{
    CATRM_PMIReadContext context(mainObjects, drawingObjects, content);
    BuildIdMap(context);
    // Must last until the resolvers have run: a reader may queue a resolver that refers to a list
    // inside its entity and then fail, and after Forget this handle may be the last one that keeps
    // the list alive.
    std::vector<PendingRead> pending;
    MakeEntities(drawingObjects, Names::View, content.myViews, content, pending);
    MakeEntities(mainObjects, Names::Capture, content.myCaptures, content, pending);
    ReadEntities(pending, context);
    for (const auto& resolver : context.myResolvers)
        resolver->Resolve(content);
    CATRM_RefuseListCycles(content);
    content.myTypeDefinitionKey = FindStandardName(drawingObjects);
}

} // namespace tovan::internal

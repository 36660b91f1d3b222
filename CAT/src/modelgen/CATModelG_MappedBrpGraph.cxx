/*
 * Turns the part's record index round, from entries that list entities to a map from entity to
 * entry, so that a feature is found with one lookup. The map points into the part, which must
 * outlive it.
 */
#include "modelgen/CATModelG_MappedBrpGraph.hxx"

namespace tovan::internal {

CATModelG_MappedBrpGraph::CATModelG_MappedBrpGraph(const CATBase_PartModel& part)
{
    // Without entries the geometry flag stays false, whatever the part's objects hold.
    if (part.myBrpEntries.empty())
        return;
    for (const CATBase_BrpEntry& entry : part.myBrpEntries) {
        for (const CATSchema_Entity* entity : entry.myEntities)
            myFeatures.try_emplace(entity, &entry);
    }
    myHasGeometry =
        std::ranges::any_of(part.myBrpObjects, [](const auto& object) { return !object.myEntities.empty(); });
}

const CATSchema_SpecObject* CATModelG_MappedBrpGraph::FindMapped(const CATSchema_Entity& entity) const
{
    const auto found = myFeatures.find(&entity);
    return found == myFeatures.end() ? nullptr : found->second->myOwner;
}

} // namespace tovan::internal

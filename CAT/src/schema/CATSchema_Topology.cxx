/*
 * Tells links to two or more lumps, all read, from a single lump or mixed links.
 */
#include "schema/CATSchema_Entities.hxx"

namespace tovan::internal {

bool CATSchema_HasSeveralLumps(const CATSchema_Entity& entity)
{
    return entity.myReferences.size() >= 2 && entity.myUnreadPlaces.empty() &&
           std::ranges::all_of(entity.myReferences, &CATSchema_Entity::Is<CATSchema_Lump>);
}

} // namespace tovan::internal

/*
 * Destroys, lists and finds the entities that Make places in the table's own memory. List builds a
 * sorted list from them and Find searches it by halving, so an entity made after the last List
 * call is not found until List runs again.
 */
#include "schema/CATSchema_EntityTable.hxx"

#include <algorithm>

namespace tovan::internal {

CATSchema_EntityTable& CATSchema_EntityTable::operator=(CATSchema_EntityTable&& other) noexcept
{
    if (this != &other) {
        // The old entities must be destroyed while their memory still exists; the next line
        // releases it.
        Destroy();
        myMemory = std::move(other.myMemory);
        // Leaves the other table empty, so that its destructor does not destroy these entities
        // again.
        myMade = std::exchange(other.myMade, {});
        myListed = std::exchange(other.myListed, {});
    }
    return *this;
}

CATSchema_EntityTable::~CATSchema_EntityTable()
{
    Destroy();
}

void CATSchema_EntityTable::List()
{
    myListed.clear();
    myListed.reserve(myMade.size());
    for (const CATSchema_Entity* entity : myMade) {
        if (entity && entity->myID != 0)
            myListed.push_back(entity);
    }
    std::ranges::sort(myListed, {}, &CATSchema_Entity::myID);
}

const CATSchema_Entity* CATSchema_EntityTable::Find(std::uint64_t id) const
{
    const auto found = std::ranges::lower_bound(myListed, id, {}, &CATSchema_Entity::myID);
    return id != 0 && found != myListed.end() && (*found)->myID == id ? *found : nullptr;
}

//! The entities' own members may hold memory elsewhere; the table's memory goes with the resource.
void CATSchema_EntityTable::Destroy()
{
    for (CATSchema_Entity* entity : myMade) {
        if (entity)
            entity->~CATSchema_Entity();
    }
    myMade.clear();
    myListed.clear();
}

} // namespace tovan::internal

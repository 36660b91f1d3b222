#include "schema/CATSchema_EntityTable.hxx"

#include <algorithm>

namespace tovan::internal {

const CATSchema_Entity* CATSchema_EntityTable::Find(std::uint64_t id) const
{
    const auto found = std::ranges::lower_bound(myEntities, id, {}, &CATSchema_Entity::myID);
    return id != 0 && found != myEntities.end() && (*found)->myID == id ? found->get() : nullptr;
}

} // namespace tovan::internal

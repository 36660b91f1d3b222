#include "CATRM/solid/CATRM_BodyList.hxx"

#include "schema/CATSchema_Entities.hxx"

#include <unordered_set>

namespace tovan::internal {
namespace {

// The stream holds five lists of entities. Releases 16 and 18 spread the bodies over the first three; later releases
// use the first one alone. The last two name other things.
constexpr int BodyListCount = 3;

} // namespace

std::vector<std::uint64_t> CATRM_ReadBodyList(Base_ByteView list)
{
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < BodyListCount && list.Remaining() >= sizeof(std::uint32_t); ++i) {
        const std::size_t count = list.Read<std::uint32_t>();
        for (std::size_t j = 0; j < count && list.Remaining() >= sizeof(std::uint32_t); ++j)
            ids.push_back(list.Read<std::uint32_t>());
    }
    return ids;
}

void CATRM_CollectBodies(const std::vector<std::uint64_t>& ids, CATBase_PartModel& part)
{
    std::unordered_set<const CATSchema_Body*> found;
    for (const std::uint64_t id : ids) {
        const CATSchema_Entity* entity = part.myEntities.Find(id);
        const auto* body = entity ? entity->As<CATSchema_Body>() : nullptr;
        if (body && found.insert(body).second)
            part.myBodies.push_back(body);
    }
    part.myBodies.shrink_to_fit();
}

} // namespace tovan::internal

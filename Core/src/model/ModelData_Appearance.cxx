/*
 * Shares one immutable copy among equal appearances; the mutex covers both the lookup and the
 * filling of a new entry.
 */
#include <tovan/model/ModelData_Appearance.hxx>

namespace tovan {

ModelData_AppearanceHandle ModelData_AppearanceRepository::Insert(const ModelData_Appearance& appearance)
{
    const std::lock_guard lock(myMutex);
    ModelData_AppearanceHandle& stored = myAppearances[appearance];
    if (!stored)
        stored = std::make_shared<const ModelData_Appearance>(appearance);
    return stored;
}

} // namespace tovan

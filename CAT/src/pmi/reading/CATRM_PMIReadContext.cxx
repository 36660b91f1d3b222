/*
 * Gives the readers their access to stored objects: typed attribute values, links, objects by type
 * name, and the partner of an object in the other stream. Partners are found in two steps, from
 * identifier to identifier through the pair map, then from identifier to object through an index.
 * A search that fails yields null, false or an empty list.
 */
#include "pmi/reading/CATRM_PMIReadContext.hxx"

namespace tovan::internal {
namespace {

// T is deduced from the caller's variable and decides which kind of value is searched for. When
// nothing is found the variable is untouched, so a default set beforehand survives; a list that is
// found replaces the old content instead of being appended.
template <typename T>
bool GetValue(const CATSchema_SpecObject& object, std::string_view name, T& value)
{
    const T* found = CATRM_FindSpecValue<T>(object, name);
    if (found)
        value = *found;
    return found != nullptr;
}

} // namespace

void CATRM_PMIIdMap::Add(std::uint32_t drawingIdentifier, std::uint32_t mainIdentifier)
{
    // Both directions are checked before either is written, which keeps the two maps exact
    // inverses. After the pair (5, 20), both (5, 21) and (7, 20) are ignored, so the pair added
    // first wins.
    if (myMainByDrawing.contains(drawingIdentifier) || myDrawingByMain.contains(mainIdentifier))
        return;
    myMainByDrawing.emplace(drawingIdentifier, mainIdentifier);
    myDrawingByMain.emplace(mainIdentifier, drawingIdentifier);
}

std::optional<std::uint32_t> CATRM_PMIIdMap::FindMain(std::uint32_t drawingIdentifier) const
{
    const auto found = myMainByDrawing.find(drawingIdentifier);
    return found == myMainByDrawing.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::uint32_t> CATRM_PMIIdMap::FindDrawing(std::uint32_t mainIdentifier) const
{
    const auto found = myDrawingByMain.find(mainIdentifier);
    return found == myDrawingByMain.end() ? std::nullopt : std::optional(found->second);
}

CATRM_SpecObjectIndex::CATRM_SpecObjectIndex(const CATSchema_SpecObjects& objects)
{
    // The pointers are taken from the list without a null check, so it must hold no empty entries,
    // and its objects must live as long as the index is used.
    for (const auto& object : objects)
        myObjects.emplace(object->myHeader.myIdentifier, object.get());
}

const CATSchema_SpecObject* CATRM_SpecObjectIndex::Find(std::uint32_t identifier) const
{
    const auto found = myObjects.find(identifier);
    return found == myObjects.end() ? nullptr : found->second;
}

// Both indexes are filled here, once: objects added to the lists later are not found through them.
// Partners can be found after pairs have been added to the identifier map.
CATRM_PMIReadContext::CATRM_PMIReadContext(const CATSchema_SpecObjects& mainObjects,
                                           const CATSchema_SpecObjects& drawingObjects, CATBase_PMIData& content)
    : myMainObjects(mainObjects), myDrawingObjects(drawingObjects), myMainIndex(mainObjects),
      myDrawingIndex(drawingObjects), myContent(content)
{}

const CATSchema_SpecObject* CATRM_PMIReadContext::FindCounterpart(const CATSchema_SpecObject& drawingObject) const
{
    const auto identifier = myIdMap.FindMain(drawingObject.myHeader.myIdentifier);
    // Null has two causes: the identifier has no pair, or the paired identifier belongs to no
    // object in the main index.
    return identifier ? myMainIndex.Find(*identifier) : nullptr;
}

const CATSchema_SpecObject* CATRM_PMIReadContext::FindDrawingObject(const CATSchema_SpecObject& mainObject) const
{
    const auto identifier = myIdMap.FindDrawing(mainObject.myHeader.myIdentifier);
    return identifier ? myDrawingIndex.Find(*identifier) : nullptr;
}

bool CATRM_GetSpecDouble(const CATSchema_SpecObject& object, std::string_view name, double& value)
{
    return GetValue(object, name, value);
}

bool CATRM_GetSpecInt(const CATSchema_SpecObject& object, std::string_view name, int& value)
{
    return GetValue(object, name, value);
}

bool CATRM_GetSpecDoubleList(const CATSchema_SpecObject& object, std::string_view name, std::vector<double>& values)
{
    return GetValue(object, name, values);
}

bool CATRM_GetSpecIntList(const CATSchema_SpecObject& object, std::string_view name, std::vector<int>& values)
{
    return GetValue(object, name, values);
}

bool CATRM_GetSpecStringList(const CATSchema_SpecObject& object, std::string_view name,
                             std::vector<CATSchema_SharedString>& values)
{
    return GetValue(object, name, values);
}

bool CATRM_GetSpecString(const CATSchema_SpecObject& object, std::string_view name, CATSchema_SharedString& value)
{
    return GetValue(object, name, value);
}

std::vector<const CATSchema_SpecObject*> CATRM_GetSpecAttributeValues(const CATSchema_SpecObject& object,
                                                                      std::string_view name)
{
    std::vector<const CATSchema_SpecObject*> targets;
    // Links without an object are dropped, so positions may shift: of three links with the second
    // one empty, the third ends up at index 1. Don't match the result by index with another list.
    for (const CATSchema_SpecLink& link : CATRM_FindSpecLinks(object, name)) {
        if (const CATSchema_SpecObject* target = link.Object())
            targets.push_back(target);
    }
    return targets;
}

const CATSchema_SpecAttributeEarly* CATRM_FindEarlyAttribute(const CATSchema_SpecObject& object, std::string_view name)
{
    return CATRM_FindSpecAttribute<CATSchema_SpecAttributeEarly>(object, name);
}

std::vector<const CATSchema_SpecObject*> CATRM_FindObjectsByName(const CATSchema_SpecObjects& objects,
                                                                 std::string_view typeName)
{
    std::vector<const CATSchema_SpecObject*> found;
    // Goes through the whole list on every call and keeps its order; the name must match exactly.
    // The results point into the list and don't own the objects.
    for (const auto& object : objects) {
        if (object->myHeader.myTypeName == typeName)
            found.push_back(object.get());
    }
    return found;
}

} // namespace tovan::internal

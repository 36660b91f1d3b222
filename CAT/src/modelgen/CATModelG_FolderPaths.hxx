#pragma once

#include "modelgen/CATModelG_MappedBrpGraph.hxx"

#include <optional>
#include <string>
#include <unordered_map>

namespace tovan::internal {

//! Folder paths by the identifier of a body, or of a lump of a body made of lumps.
using CATModelG_FolderPathMap = std::unordered_map<std::uint64_t, std::string>;

//! Where each body of the part lies in its feature tree: the display names of the folders that hold the feature that
//! made it, outermost first, joined with "/". A body made of lumps in a lump container gives each lump a path of its
//! own instead. Bodies that no feature of the tree made have no path.
CATModelG_FolderPathMap CATModelG_CollectFolderPaths(const CATBase_PartModel& part,
                                                     const CATModelG_MappedBrpGraph& graph);

//! The owner of a lump container, and the lump containers that it lists, in order.
struct CATModelG_LumpContainers
{
    const CATSchema_SpecObject* myOwner;
    std::vector<const CATSchema_SpecObject*> myContainers;
};

//! The owner of \a container and its lump containers; none when it has no owner or the owner lists no features.
std::optional<CATModelG_LumpContainers> CATModelG_FindLumpContainers(const CATSchema_SpecObject& container);

//! The features that \a object holds; null when it holds none.
const CATSchema_SpecAttribute* CATModelG_GetFeatureListAttribute(const CATSchema_SpecObject& object);

//! The name that the user gave the feature; null when there is none.
const CATSchema_SharedString* CATModelG_GetFeatureName(const CATSchema_SpecObject& object);

//! What shows as the name of a feature: the user's, or one made of its kind and number, such as "Set.2".
std::string CATModelG_SpecDisplayName(const CATSchema_SpecObject& object);

} // namespace tovan::internal

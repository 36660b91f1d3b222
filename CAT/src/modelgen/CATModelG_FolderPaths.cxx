#include "modelgen/CATModelG_FolderPaths.hxx"

#include "modelgen/CATModelG_FeatureTreeNames.hxx"
#include "schema/CATSchema_Topology.hxx"

#include <unordered_set>

namespace tovan::internal {
namespace {

namespace Names = CATModelG_FeatureTreeNames;

//! Feature trees nest no deeper than this, counting every level; what lies deeper is left out.
constexpr std::size_t MaxFeatureDepth = 256;

//! Sets and bodies. Welds are folders too, but have no default names of their own.
bool IsSetOrBody(std::string_view type)
{
    return type == Names::GeometricalSet || type == Names::Body;
}

bool IsFolderType(std::string_view type)
{
    return IsSetOrBody(type) || type.starts_with(Names::WeldPrefix);
}

//! Walks the feature tree from the part's root feature, and notes the path of each feature that made a body.
class FeatureBodyIndex
{
public:
    FeatureBodyIndex(const CATBase_PartModel& part, const CATModelG_MappedBrpGraph& graph)
    {
        myBodyOfFeature.reserve(part.myBodies.size());
        for (const CATSchema_Body* body : part.myBodies) {
            if (const CATSchema_SpecObject* feature = graph.FindMapped(*body))
                myBodyOfFeature.try_emplace(feature, body);
        }
    }

    CATModelG_FolderPathMap Collect(const CATBase_PartModel& part)
    {
        if (myBodyOfFeature.empty())
            return {};
        const auto root = std::ranges::find_if(
            part.myObjects, [](const auto& object) { return object->myHeader.mySecondName == Names::RootType; });
        if (root != part.myObjects.end())
            Walk(**root);
        return std::move(myPaths);
    }

private:
    //! A feature whose list the walk is in, and the next feature of that list.
    struct Level
    {
        const CATSchema_SpecObject* myParent;
        const CATSchema_SpecAttribute* myList;
        std::size_t myNext = 0;
        bool myIsFolder = false;
    };

    //! Goes down the tree without recursion, so that the depth of a tree costs no stack.
    void Walk(const CATSchema_SpecObject& root)
    {
        std::vector<Level> levels;
        Open(root, levels);
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.myNext == level.myList->myLinks.size()) {
                if (level.myIsFolder)
                    myOpen.pop_back();
                levels.pop_back();
                continue;
            }
            const CATSchema_SpecObject* child = level.myList->myLinks[level.myNext++].Object();
            if (!child || !myWalked.insert(child).second)
                continue;
            if (const auto made = myBodyOfFeature.find(child); made != myBodyOfFeature.end())
                AddBody(*made->second, *level.myParent);
            else if (levels.size() < MaxFeatureDepth)
                Open(*child, levels);
        }
    }

    void Open(const CATSchema_SpecObject& feature, std::vector<Level>& levels)
    {
        const CATSchema_SpecAttribute* list = CATModelG_GetFeatureListAttribute(feature);
        if (!list)
            return;
        const bool isFolder = !levels.empty() && IsFolderType(feature.myHeader.myTypeName.View());
        if (isFolder)
            myOpen.push_back(CATModelG_SpecDisplayName(feature));
        levels.push_back({&feature, list, 0, isFolder});
    }

    void AddBody(const CATSchema_Body& body, const CATSchema_SpecObject& parent)
    {
        if (CATSchema_HasSeveralLumps(body) && parent.myHeader.myTypeName == Names::LumpContainer)
            AddLumps(body, parent);
        else
            myPaths.try_emplace(body.myID, JoinedPath());
    }

    //! Each lump takes its name from the lump containers of the owner of \a parent, in turn; the last one serves the
    //! lumps that remain.
    void AddLumps(const CATSchema_Body& body, const CATSchema_SpecObject& parent)
    {
        const std::optional<CATModelG_LumpContainers> found = CATModelG_FindLumpContainers(parent);
        if (!found)
            return;
        std::vector<std::string> names;
        for (const CATSchema_SpecObject* container : found->myContainers)
            names.push_back(CATModelG_SpecDisplayName(*container));
        for (std::size_t i = 0; i < body.myReferences.size(); ++i) {
            myOpen.push_back(i < names.size() ? names[i] : names.empty() ? std::string() : names.back());
            myPaths.try_emplace(body.myReferences[i]->myID, JoinedPath());
            myOpen.pop_back();
        }
    }

    std::string JoinedPath() const
    {
        std::string path;
        for (const std::string& folder : myOpen)
            path += (path.empty() ? "" : "/") + folder;
        return path;
    }

    std::unordered_map<const CATSchema_SpecObject*, const CATSchema_Body*> myBodyOfFeature; //!< The first body of each.
    std::unordered_set<const CATSchema_SpecObject*> myWalked;
    std::vector<std::string> myOpen; //!< The display names of the folders around the walk, outermost first.
    CATModelG_FolderPathMap myPaths;
};

} // namespace

CATModelG_FolderPathMap CATModelG_CollectFolderPaths(const CATBase_PartModel& part,
                                                     const CATModelG_MappedBrpGraph& graph)
{
    return FeatureBodyIndex(part, graph).Collect(part);
}

std::optional<CATModelG_LumpContainers> CATModelG_FindLumpContainers(const CATSchema_SpecObject& container)
{
    const CATSchema_SpecObject* owner = container.mySecondContentLink.Object();
    const CATSchema_SpecAttribute* list = owner ? CATModelG_GetFeatureListAttribute(*owner) : nullptr;
    if (!list)
        return std::nullopt;
    CATModelG_LumpContainers found{owner, {}};
    for (const CATSchema_SpecLink& link : list->myLinks) {
        if (const CATSchema_SpecObject* sibling = link.Object();
            sibling && sibling->myHeader.myTypeName == Names::LumpContainer)
            found.myContainers.push_back(sibling);
    }
    return found;
}

const CATSchema_SpecAttribute* CATModelG_GetFeatureListAttribute(const CATSchema_SpecObject& object)
{
    return CATRM_FindSpecAttribute<CATSchema_SpecAttribute>(object, Names::FeatureList);
}

const CATSchema_SharedString* CATModelG_GetFeatureName(const CATSchema_SpecObject& object)
{
    return CATRM_FindSpecValue<CATSchema_SharedString>(object, Names::NameAttribute);
}

std::string CATModelG_SpecDisplayName(const CATSchema_SpecObject& object)
{
    if (const CATSchema_SharedString* name = CATModelG_GetFeatureName(object))
        return std::string(name->View());

    const std::string_view type = object.myHeader.myTypeName.View();
    const std::uint32_t number = object.myHeader.myNumber;
    if (IsSetOrBody(type) && number == 1)
        return std::string(Names::FirstBodyName);
    std::string label(type == Names::GeometricalSet  ? Names::GeometricalSetLabel
                      : type == Names::Body          ? Names::BodyLabel
                      : type == Names::LumpContainer ? type
                                                     : Names::DefaultLabel);
    if (number != CATSchema_SpecHeader::NoNumber)
        label += std::string(Names::NumberSeparator) + std::to_string(number);
    return label;
}

} // namespace tovan::internal

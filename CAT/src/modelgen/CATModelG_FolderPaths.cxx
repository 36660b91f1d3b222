#include "modelgen/CATModelG_FolderPaths.hxx"

#include "modelgen/CATModelG_FeatureTreeNames.hxx"
#include "schema/CATSchema_Topology.hxx"

#include <unordered_set>

namespace tovan::internal {
namespace {

namespace Names = CATModelG_FeatureTreeNames;

//! Feature trees nest no deeper than this; what lies deeper is left out.
constexpr std::size_t MaxFolderDepth = 256;

bool IsFolderType(std::string_view type)
{
    return type == Names::GeometricalSet || type == Names::Body || type.starts_with(Names::WeldPrefix);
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
    void Walk(const CATSchema_SpecObject& parent)
    {
        const CATSchema_SpecAttribute* list = CATModelG_GetFeatureListAttribute(parent);
        if (!list || myOpen.size() >= MaxFolderDepth)
            return;
        for (const CATSchema_SpecLink& link : list->myLinks) {
            const CATSchema_SpecObject* child = link.Object();
            if (!child || !myWalked.insert(child).second)
                continue;
            const auto made = myBodyOfFeature.find(child);
            if (made != myBodyOfFeature.end()) {
                AddBody(*made->second, parent);
            } else if (IsFolderType(child->myHeader.myTypeName.View())) {
                myOpen.push_back(CATModelG_SpecDisplayName(*child));
                Walk(*child);
                myOpen.pop_back();
            } else {
                Walk(*child);
            }
        }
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
        const CATSchema_SpecObject* owner = parent.mySecondContentLink.Object();
        const CATSchema_SpecAttribute* list = owner ? CATModelG_GetFeatureListAttribute(*owner) : nullptr;
        if (!list)
            return;
        std::vector<std::string> names;
        for (const CATSchema_SpecLink& link : list->myLinks) {
            if (const CATSchema_SpecObject* container = link.Object();
                container && container->myHeader.myTypeName == Names::LumpContainer)
                names.push_back(CATModelG_SpecDisplayName(*container));
        }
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
    std::vector<std::string> myOpen; //!< The display names of the folders around the walk.
    CATModelG_FolderPathMap myPaths;
};

} // namespace

CATModelG_FolderPathMap CATModelG_CollectFolderPaths(const CATBase_PartModel& part,
                                                     const CATModelG_MappedBrpGraph& graph)
{
    return FeatureBodyIndex(part, graph).Collect(part);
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
    const bool isFolder = type == Names::GeometricalSet || type == Names::Body;
    if (isFolder && number == 1)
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

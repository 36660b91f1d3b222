#include "modelgen/CATModelG_BodyNames.hxx"

#include "modelgen/CATModelG_FeatureTreeNames.hxx"
#include "modelgen/CATModelG_FolderPaths.hxx"
#include "schema/CATSchema_Topology.hxx"

#include <array>
#include <unordered_set>

namespace tovan::internal {
namespace {

namespace Names = CATModelG_FeatureTreeNames;

using Visited = std::unordered_set<const CATSchema_SpecObject*>;

bool IsOwnedType(const CATSchema_SharedString& type)
{
    return std::ranges::any_of(Names::OwnedTypes, [&](std::string_view owned) { return type == owned; });
}

bool IsNamedType(const CATSchema_SpecHeader& header)
{
    return header.myTypeName == Names::Body || header.myTypeName == Names::NamedType ||
           header.mySecondName == Names::NamedSecondType;
}

//! The name of a feature of a named type, or of the first owner of a feature of an owned type that is not owned.
const CATSchema_SharedString* FeatureOwnName(const CATSchema_SpecObject& feature)
{
    Visited visited;
    for (const CATSchema_SpecObject* object = &feature; object && visited.insert(object).second;) {
        if (!IsOwnedType(object->myHeader.myTypeName))
            return IsNamedType(object->myHeader) ? CATModelG_GetFeatureName(*object) : nullptr;
        object = object->mySecondContentLink.Object();
    }
    return nullptr;
}

//! The feature's type, when its second name says that it is named so.
const CATSchema_SharedString* FeatureTypeAsName(const CATSchema_SpecObject& feature)
{
    const CATSchema_SpecHeader& header = feature.myHeader;
    const bool named =
        header.mySecondName == Names::TypeAsNameSecondType && header.myTypeName.View() != Names::TypeAsNameSecondType;
    return named ? &header.myTypeName : nullptr;
}

//! Finds the name of a feature that has none of its own in the features that refer to it by number.
class BodyNameFinder
{
public:
    static constexpr std::array<std::string_view, 3> ReferenceAttributes = {Names::FeatureList, Names::ResultIn,
                                                                            Names::ResultOut};

    explicit BodyNameFinder(const CATBase_PartModel& part)
    {
        for (const auto& object : part.myObjects) {
            for (const auto& attribute : object->myAttributes)
                AddReference(*attribute, *object);
        }
    }

    const CATSchema_SharedString* FindName(const CATSchema_SpecObject& feature) const
    {
        Visited visited;
        for (const CATSchema_SpecObject* object = &feature; visited.insert(object).second;) {
            if (const CATSchema_SharedString* name = FeatureOwnName(*object))
                return name;
            const auto entry = myReferences.find(object->myHeader.myKey);
            if (entry == myReferences.end())
                return nullptr;
            const auto referring =
                std::ranges::find_if(entry->second, [](const auto* slot) { return slot != nullptr; });
            if (referring == entry->second.end())
                return nullptr;
            object = *referring;
        }
        return nullptr;
    }

private:
    void AddReference(const CATSchema_SpecAttributeBase& attribute, const CATSchema_SpecObject& object)
    {
        const auto slot =
            std::ranges::find_if(ReferenceAttributes, [&](std::string_view name) { return attribute.myName == name; });
        if (slot == ReferenceAttributes.end())
            return;
        const CATSchema_SpecObject*& referring =
            myReferences[attribute.myNumber][static_cast<std::size_t>(slot - ReferenceAttributes.begin())];
        if (!referring)
            referring = &object;
    }

    //! By the number of an attribute, the first object that has it under each of the reference attributes.
    std::unordered_map<std::uint32_t, std::array<const CATSchema_SpecObject*, ReferenceAttributes.size()>> myReferences;
};

//! The features of folder type in the lump containers that the grand-owner of a body's feature lists.
class LumpNames
{
public:
    LumpNames(const CATSchema_Body& body, const CATModelG_MappedBrpGraph& graph)
    {
        const CATSchema_SpecObject* feature = graph.FindMapped(body);
        myParent = feature ? feature->mySecondContentLink.Object() : nullptr;
        if (!myParent || !(myParent->myHeader.mySecondName == Names::LumpContainer))
            myParent = nullptr;
    }

    //! The names of the lumps, and the body's; no lump names when a step fails.
    std::pair<std::vector<std::string>, std::string> Collect() const
    {
        const std::optional<CATModelG_LumpContainers> found =
            myParent ? CATModelG_FindLumpContainers(*myParent) : std::nullopt;
        if (!found)
            return {};
        std::vector<std::string> names;
        for (const CATSchema_SpecObject* container : found->myContainers) {
            const CATSchema_SpecAttribute* lumps = CATModelG_GetFeatureListAttribute(*container);
            if (!lumps)
                return {};
            for (const CATSchema_SpecObject* lump : BodiesOf(*lumps))
                names.push_back(CATModelG_SpecDisplayName(*lump));
        }
        return {std::move(names), CATModelG_SpecDisplayName(*found->myOwner)};
    }

    //! The display name of the first body feature of the parent's list; empty when there is none.
    std::string FirstLumpName() const
    {
        const CATSchema_SpecAttribute* list = myParent ? CATModelG_GetFeatureListAttribute(*myParent) : nullptr;
        if (!list)
            return {};
        const std::vector<const CATSchema_SpecObject*> bodies = BodiesOf(*list);
        return bodies.empty() ? std::string() : CATModelG_SpecDisplayName(*bodies.front());
    }

private:
    static std::vector<const CATSchema_SpecObject*> BodiesOf(const CATSchema_SpecAttribute& list)
    {
        std::vector<const CATSchema_SpecObject*> bodies;
        for (const CATSchema_SpecLink& link : list.myLinks) {
            if (const CATSchema_SpecObject* target = link.Object();
                target && target->myHeader.myTypeName == Names::Body)
                bodies.push_back(target);
        }
        return bodies;
    }

    const CATSchema_SpecObject* myParent; //!< The lump container that holds the body's feature, or null.
};

//! Names each lump of the body, and the body, after the lump features; false when there are none.
bool NameLumps(const CATSchema_Body& body, const CATModelG_MappedBrpGraph& graph, CATModelG_BodyNameMap& names)
{
    const auto [lumpNames, bodyName] = LumpNames(body, graph).Collect();
    if (lumpNames.empty())
        return false;
    for (std::size_t i = 0; i < body.myReferences.size(); ++i)
        names.try_emplace(body.myReferences[i]->myID, lumpNames[std::min(i, lumpNames.size() - 1)]);
    names.try_emplace(body.myID, bodyName);
    return true;
}

std::string NameOf(const CATSchema_Body& body, const CATModelG_MappedBrpGraph& graph, const BodyNameFinder& finder)
{
    if (const CATSchema_SpecObject* feature = graph.FindMapped(body)) {
        const CATSchema_SharedString* name = finder.FindName(*feature);
        if (!name)
            name = FeatureTypeAsName(*feature);
        if (name)
            return std::string(name->View());
    }
    return CATSchema_HasSeveralLumps(body) ? LumpNames(body, graph).FirstLumpName() : std::string();
}

} // namespace

CATModelG_BodyNameMap CATModelG_CollectBodyNames(const CATBase_PartModel& part, const CATModelG_MappedBrpGraph& graph)
{
    CATModelG_BodyNameMap names;
    if (!graph.HasGeometry())
        return names;
    const BodyNameFinder finder(part);
    for (const CATSchema_Body* body : part.myBodies) {
        if (CATSchema_HasSeveralLumps(*body) && NameLumps(*body, graph, names))
            continue;
        if (std::string name = NameOf(*body, graph, finder); !name.empty())
            names.try_emplace(body->myID, std::move(name));
    }
    return names;
}

} // namespace tovan::internal

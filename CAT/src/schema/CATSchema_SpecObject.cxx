/*
 * Looks up a feature object's attributes, links and named values by name. Small objects are
 * scanned in order; IndexAttributes gives larger ones a sorted list, which FindAttribute then
 * searches by halving. Both ways return the first attribute of a name. The free functions build on
 * that search, from attribute to links to linked object, and answer a miss with null or an empty
 * span.
 */
#include "schema/CATSchema_SpecObject.hxx"

#include <algorithm>

namespace tovan::internal {
namespace {

// With 64 attributes an object is still scanned; with 65 it is indexed.
constexpr std::size_t MaxUnindexedAttributes = 64;

std::string_view NameOf(const CATSchema_SpecAttributeBase* attribute)
{
    return attribute->myName.View();
}

} // namespace

CATSchema_SpecAttributeBase* CATSchema_SpecObject::FindAttribute(std::string_view name) const
{
    // An empty index means that none was built or that no attribute has a name; the scan below is
    // right for both.
    if (!myAttributesByName.empty()) {
        const auto found = std::ranges::lower_bound(myAttributesByName, name, {}, NameOf);
        return found != myAttributesByName.end() && (*found)->myName == name ? *found : nullptr;
    }
    for (const auto& attribute : myAttributes) {
        if (attribute->myName == name)
            return attribute.get();
    }
    return nullptr;
}

void CATSchema_SpecObject::IndexAttributes()
{
    if (myAttributes.size() <= MaxUnindexedAttributes)
        return;
    // One without a name matches none, and would stand before those whose name is empty.
    for (const auto& attribute : myAttributes) {
        if (!attribute->myName.IsNull())
            myAttributesByName.push_back(attribute.get());
    }
    // Must be stable: attributes that share a name keep their order, so that lower_bound lands on
    // the one that a scan would meet first.
    std::ranges::stable_sort(myAttributesByName, {}, NameOf);
}

const CATSchema_SpecAttributeBase* CATRM_FindSpecAttributeByName(const CATSchema_SpecObject& object,
                                                                 std::string_view name)
{
    return object.FindAttribute(name);
}

std::span<const CATSchema_SpecLink> CATRM_FindSpecLinks(const CATSchema_SpecObject& object, std::string_view name)
{
    // An early attribute fails this cast and so gives no links.
    if (const auto* attribute = CATRM_FindSpecAttribute<CATSchema_SpecAttribute>(object, name))
        return attribute->myLinks;
    return {};
}

const CATSchema_SpecObject* CATRM_FindLinkedObject(const CATSchema_SpecObject& object, std::string_view name)
{
    const auto links = CATRM_FindSpecLinks(object, name);
    return links.empty() ? nullptr : links.front().Object();
}

const CATSchema_SpecValue* CATRM_FindNamedValue(const CATSchema_SpecObject& object, std::string_view name)
{
    for (const CATSchema_SpecNamedValue& entry : object.myNamedValues) {
        // The result points into the object, so it holds only while myNamedValues is unchanged.
        if (entry.myName == name)
            return &entry.myValue;
    }
    return nullptr;
}

} // namespace tovan::internal

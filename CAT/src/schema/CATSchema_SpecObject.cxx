#include "schema/CATSchema_SpecObject.hxx"

namespace tovan::internal {

const CATSchema_SpecAttributeBase* CATRM_FindSpecAttributeByName(const CATSchema_SpecObject& object,
                                                                 std::string_view name)
{
    for (const auto& attribute : object.myAttributes) {
        if (attribute->myName == name)
            return attribute.get();
    }
    return nullptr;
}

std::span<const CATSchema_SpecLink> CATRM_FindSpecLinks(const CATSchema_SpecObject& object, std::string_view name)
{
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
        if (entry.myName == name)
            return &entry.myValue;
    }
    return nullptr;
}

} // namespace tovan::internal

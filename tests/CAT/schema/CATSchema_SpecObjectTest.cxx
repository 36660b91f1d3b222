#include "schema/CATSchema_SpecObject.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;

//! An object with the attributes of these names, numbered from 0 in this order; an empty optional has no name.
std::unique_ptr<CATSchema_SpecObject> ObjectWith(const std::vector<std::optional<std::string>>& names)
{
    auto object = std::make_unique<CATSchema_SpecObject>(CATSchema_SpecHeader());
    for (const auto& name : names) {
        auto& attribute = object->myAttributes.emplace_back(std::make_unique<CATSchema_SpecAttribute>());
        attribute->myNumber = static_cast<std::uint32_t>(object->myAttributes.size() - 1);
        if (name)
            attribute->myName = CATSchema_SharedString(*name);
    }
    object->IndexAttributes();
    return object;
}

// Objects with many attributes are searched through an index, which must find what the plain search finds.
TEST(SpecObject, FindsTheFirstAttributeOfAName)
{
    for (const std::size_t padding : {0, 100}) {
        SCOPED_TRACE(padding);
        std::vector<std::optional<std::string>> names = {std::nullopt, "", "Name", "name", "Name"};
        for (std::size_t i = 0; i < padding; ++i)
            names.emplace_back(i % 2 == 0 ? std::optional<std::string>() : "Padding" + std::to_string(i));
        const auto object = ObjectWith(names);

        const auto numberOf = [&](std::string_view name) -> int {
            const CATSchema_SpecAttributeBase* found = CATRM_FindSpecAttributeByName(*object, name);
            return found ? static_cast<int>(found->myNumber) : -1;
        };
        EXPECT_EQ(numberOf("Name"), 2);
        EXPECT_EQ(numberOf("name"), 3);
        EXPECT_EQ(numberOf("NAME"), -1);
        EXPECT_EQ(numberOf("Nam"), -1);
        EXPECT_EQ(numberOf(""), 1) << "an attribute without a name matches no name";
    }
    EXPECT_EQ(CATRM_FindSpecAttributeByName(*ObjectWith({}), "Name"), nullptr);
}

} // namespace
} // namespace tovan::test

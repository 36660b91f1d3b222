#pragma once

#include <tovan/base/Base_UTF16String.hxx>
#include <tovan/model/ModelData_OnDemand.hxx>

#include <variant>

namespace tovan {

struct ModelData_Property
{
    using Value = std::variant<int, double, Base_UTF16String>;

    bool operator==(const ModelData_Property&) const = default;

    Base_UTF16String myName;
    Value myValue;
};

//! Named values in the order in which they were added. A name may repeat.
class TOVAN_CORE_API ModelData_PropertyTable final : public ModelData_OnDemand<ModelData_PropertyTable>
{
public:
    static Base_UTF16String VolumePropertyName() { return "Volume"; }
    static Base_UTF16String SurfaceAreaPropertyName() { return "SurfaceArea"; }
    static Base_UTF16String IsHiddenElementPropertyName() { return "IsHidden"; }
    static Base_UTF16String GeometryFolderPathPropertyName() { return "GeometryFolderPath"; }

    void Add(Base_UTF16String name, ModelData_Property::Value value);

    const std::vector<ModelData_Property>& Properties();

private:
    std::vector<ModelData_Property> myProperties;
};

} // namespace tovan

/*
 * Stores name and value pairs in the order added, and calls Feed before giving out the list.
 */
#include <tovan/model/ModelData_PropertyTable.hxx>

namespace tovan {

void ModelData_PropertyTable::Add(Base_UTF16String name, ModelData_Property::Value value)
{
    myProperties.push_back({std::move(name), std::move(value)});
}

const std::vector<ModelData_Property>& ModelData_PropertyTable::Properties()
{
    Feed();
    return myProperties;
}

} // namespace tovan

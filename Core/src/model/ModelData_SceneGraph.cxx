#include <tovan/model/ModelData_SceneGraph.hxx>

namespace tovan {

ModelData_SceneGraphElement::~ModelData_SceneGraphElement() = default;
ModelData_Part::~ModelData_Part() = default;
ModelData_Instance::~ModelData_Instance() = default;
ModelData_Assembly::~ModelData_Assembly() = default;

} // namespace tovan

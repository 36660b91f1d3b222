#include <tovan/topology/ModelData_BRepRepresentation.hxx>

namespace tovan {

void ModelData_BRepRepresentation::Add(const TopoDS_Shape& body)
{
    myBodies.push_back(body);
}

const std::vector<TopoDS_Shape>& ModelData_BRepRepresentation::Bodies(const Base_ProgressStatus& progress)
{
    Feed(progress);
    return myBodies;
}

} // namespace tovan

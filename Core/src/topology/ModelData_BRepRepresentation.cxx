/*
 * Holds the bodies of a representation and runs Feed each time before it hands them out.
 */
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <climits>
#include <functional>

namespace tovan {

std::size_t ModelData_SameShapeHash::operator()(const TopoDS_Shape& shape) const
{
    // Orientation stays out of the hash, so a shape and its reversed twin hash alike.
    return std::hash<const void*>()(shape.TShape().get()) ^
           static_cast<std::size_t>(shape.Location().HashCode(INT_MAX));
}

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

/*
 * Gathers vertex sets through Add, and calls Feed on each request for the list before returning it
 * by reference.
 */
#include <tovan/mesh/ModelData_PolyRepresentation.hxx>

namespace tovan {

void ModelData_PolyRepresentation::Add(ModelData_PolyVertexSet shape)
{
    myShapes.push_back(std::move(shape));
}

const std::vector<ModelData_PolyVertexSet>& ModelData_PolyRepresentation::Shapes(const Base_ProgressStatus& progress)
{
    Feed(progress);
    return myShapes;
}

} // namespace tovan

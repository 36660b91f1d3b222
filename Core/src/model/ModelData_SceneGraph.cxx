/*
 * Ties a part to its B-rep, its polygon representation and its PMI table through counted pointers.
 * Each is a single slot, so a second call of the same overload replaces what the first one stored.
 */
#include <tovan/mesh/ModelData_PolyRepresentation.hxx>
#include <tovan/model/ModelData_SceneGraph.hxx>
#include <tovan/pmi/ModelData_PMI.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

namespace tovan {

// Defined here because releasing an intrusive_ptr can need the complete type, which the headers
// above supply.
ModelData_SceneGraphElement::~ModelData_SceneGraphElement() = default;
ModelData_Part::~ModelData_Part() = default;
ModelData_Instance::~ModelData_Instance() = default;
ModelData_Assembly::~ModelData_Assembly() = default;

ModelData_Part::ModelData_Part(Base_UTF16String name) : ModelData_SceneGraphElement(std::move(name)) {}

void ModelData_Part::AddRepresentation(boost::intrusive_ptr<ModelData_BRepRepresentation> representation)
{
    myBRepRepresentation = std::move(representation);
}

void ModelData_Part::AddRepresentation(boost::intrusive_ptr<ModelData_PolyRepresentation> representation)
{
    myPolyRepresentation = std::move(representation);
}

void ModelData_Part::AddPMI(boost::intrusive_ptr<ModelData_PMITable> table)
{
    myPMI = std::move(table);
}

} // namespace tovan

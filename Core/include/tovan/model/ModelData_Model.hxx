#pragma once

#include <tovan/model/ModelData_SceneGraph.hxx>

namespace tovan {

//! What readers fill: a graph of assemblies, instances and parts, without cycles.
class ModelData_Model
{
public:
    const std::vector<ModelData_ElementHandle>& Roots() const { return myRoots; }
    void AddRoot(ModelData_ElementHandle root) { myRoots.push_back(std::move(root)); }

    //! Shared with the providers of the model's parts, which a host may keep for longer than the model.
    const std::shared_ptr<ModelData_AppearanceRepository>& Appearances() const { return myAppearances; }

private:
    std::vector<ModelData_ElementHandle> myRoots;
    std::shared_ptr<ModelData_AppearanceRepository> myAppearances = std::make_shared<ModelData_AppearanceRepository>();
};

} // namespace tovan

#pragma once

#include <tovan/base/Base_Progress.hxx>
#include <tovan/model/ModelData_OnDemand.hxx>

#include <TopoDS_Shape.hxx>

#include <vector>

namespace tovan {

//! The bodies of a part as boundary representations.
class TOVAN_CORE_API ModelData_BRepRepresentation final
    : public ModelData_OnDemand<ModelData_BRepRepresentation, const Base_ProgressStatus&>
{
public:
    void Add(const TopoDS_Shape& body);

    //! \param progress follows the providers, if this is the call that runs them
    const std::vector<TopoDS_Shape>& Bodies(const Base_ProgressStatus& progress = {});

private:
    std::vector<TopoDS_Shape> myBodies;
};

} // namespace tovan

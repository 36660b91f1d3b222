#pragma once

#include "modelgen/CATModelG_RepresentationProviderContext.hxx"

#include <tovan/topology/ModelData_BRepRepresentation.hxx>

namespace tovan::internal {

//! Converts the bodies of a part, each by a generator of its own, and mends each shape. A body that fails is reported
//! and left out.
class CATModelG_BRepRepresentationProvider final : public ModelData_BRepRepresentation::Provider
{
public:
    explicit CATModelG_BRepRepresentationProvider(CATModelG_ContextHandle context) : myContext(std::move(context)) {}

    void Provide(ModelData_BRepRepresentation& target, const Base_ProgressStatus& progress) override;

private:
    CATModelG_ContextHandle myContext;
};

} // namespace tovan::internal

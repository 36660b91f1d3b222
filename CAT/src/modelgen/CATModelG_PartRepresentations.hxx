#pragma once

#include "modelgen/CATModelG_RepresentationProviderContext.hxx"

#include <tovan/model/ModelData_SceneGraph.hxx>

namespace tovan::internal {

//! Gives \a part the representations and tables that the context's document can fill. Nothing is converted yet.
void CATModelG_AddPartRepresentations(const CATModelG_ContextHandle& context, ModelData_Part& part);

} // namespace tovan::internal

#pragma once

#include "CATBase/models/CATBase_CGRModel.hxx"
#include "modelgen/CATModelG_RepresentationProviderContext.hxx"

#include <tovan/model/ModelData_SceneGraph.hxx>

namespace tovan::internal {

//! Gives \a part the representations and tables that the context's document can fill. Nothing is converted yet.
void CATModelG_AddPartRepresentations(const CATModelG_ContextHandle& context, ModelData_Part& part);

//! Gives \a part the polygonal representation of a .cgr file; nothing when \a document is null.
void CATModelG_AddCGRRepresentation(const std::shared_ptr<const CATBase_CGRModel>& document,
                                    const std::shared_ptr<ModelData_AppearanceRepository>& appearances,
                                    ModelData_Part& part, bool inheritsAppearance);

} // namespace tovan::internal

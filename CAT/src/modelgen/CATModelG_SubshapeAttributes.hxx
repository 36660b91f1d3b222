#pragma once

#include "modelgen/CATModelG_ColorsFinder.hxx"
#include "schema/CATSchema_Topology.hxx"

#include <tovan/topology/ModelG_SubshapeModifier.hxx>

namespace tovan::internal {

//! Gives the shapes of a converted body the colours, and for a wire body the line styles, that the part's
//! tessellation draws them with: the whole body when all are drawn alike, otherwise each face, edge or point. The
//! i-th set of the body's list goes to the sub-shape with the i-th smallest identifier.
void CATModelG_ApplySubshapeColors(const CATSchema_Body& body, const CATModelG_ColorsFinder& colours,
                                   ModelG_SubshapeModifier& modifier, ModelData_AppearanceRepository& appearances);

//! The appearance that a set of the tessellation gives; none when its colour is a mere filler.
//! \param wireBody whether the set draws an edge, which then has a line style too
std::optional<ModelData_Appearance> CATModelG_GraphicAppearance(const CATCGRSchema_GraphicAttributeSet& set,
                                                                bool wireBody);

} // namespace tovan::internal

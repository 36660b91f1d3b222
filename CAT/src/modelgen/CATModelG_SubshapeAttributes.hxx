#pragma once

#include "modelgen/CATModelG_BodyNames.hxx"
#include "modelgen/CATModelG_ColorsFinder.hxx"
#include "modelgen/CATModelG_FolderPaths.hxx"
#include "schema/CATSchema_Topology.hxx"

#include <tovan/topology/ModelG_SubshapeModifier.hxx>

// What the feature tree and the tessellation of a part say about the shapes of a converted body.

namespace tovan::internal {

//! Names the body's shape, or each shape of a lump of a body made of lumps, after the feature that made it.
void CATModelG_NameBRepSubshapes(const CATSchema_Body& body, const TopoDS_Shape& bodyShape,
                                 const CATModelG_BodyNameMap& names, ModelData_BRepRepresentation& target);

//! Gives the body, or each lump of a body made of lumps, a table with its folder path, empty when it has none.
void CATModelG_AddFolderPaths(const CATSchema_Body& body, const CATModelG_FolderPathMap& folderPaths,
                              ModelG_SubshapeModifier& modifier);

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

#pragma once

#include "tessellation/records/CATCGRSchema_Attributes.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

#include <tovan/mesh/ModelData_PolyRepresentation.hxx>

#include <string>
#include <unordered_map>

namespace tovan::internal {

ModelData_Color CATModelG_ToColor(const CATCGRSchema_RGBAColor& color);

//! Where the shapes of a tessellation get their names and their appearances from.
struct CATModelG_MeshContext
{
    const std::unordered_map<std::uint64_t, std::string>& myBodyNames; //!< By the identifier of the body.
    ModelData_AppearanceRepository& myAppearances;
    bool myInheritsAppearance; //!< Leaves the stored colours out.
};

//! Adds the triangles of a tessellation to \a target: first one shape for each colour of each record that shows a
//! named body, then one shape for each colour of all the rest. What cannot be converted is logged and left out.
void CATModelG_ConvertTessellation(const CATCGRSchema_Entity& content, const CATModelG_MeshContext& context,
                                   ModelData_PolyRepresentation& target, const Base_ProgressStatus& progress);

} // namespace tovan::internal

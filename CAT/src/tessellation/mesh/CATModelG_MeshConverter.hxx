#pragma once

#include "tessellation/records/CATCGRSchema_Attributes.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

#include <tovan/mesh/ModelData_PolyRepresentation.hxx>

#include <string>
#include <unordered_map>

namespace tovan::internal {

ModelData_Color CATModelG_ToColor(const CATCGRSchema_RGBAColor& color);

//! A small stream can place one record very often. This bounds the memory that the copies take, and their names.
constexpr std::size_t CATModelG_MaxCopiedBytes = std::size_t{512} << 20;

//! Where the shapes of a tessellation get their names and their appearances from, and how much they may repeat.
struct CATModelG_MeshContext
{
    const std::unordered_map<std::uint64_t, std::string>& myBodyNames; //!< By the identifier of the body.
    ModelData_AppearanceRepository& myAppearances;
    bool myInheritsAppearance; //!< Leaves the stored colours out.
    //! Of the copies of records that are placed again; the first placement of a record is never left out.
    std::size_t myCopyBudget = CATModelG_MaxCopiedBytes;
};

//! Adds the triangles of a tessellation to \a target: first one shape for each colour of each record that shows a
//! named body, then one shape for each colour of all the rest. What cannot be converted is logged and left out.
void CATModelG_ConvertTessellation(const CATCGRSchema_Entity& content, const CATModelG_MeshContext& context,
                                   ModelData_PolyRepresentation& target, const Base_ProgressStatus& progress);

} // namespace tovan::internal

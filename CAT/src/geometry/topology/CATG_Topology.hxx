#pragma once

// The converters of the topological entities. Each makes its own level and pastes the level below; a child that fails
// is reported and left out.

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <TopoDS_HShape.hxx>

namespace tovan::internal {

//! Null when the conversion failed.
using CATG_Shape = Handle(TopoDS_HShape);

CATG_Shape CATG_ConvertBody(const CATSchema_Body& body, Base_GDriverContext& context);
CATG_Shape CATG_ConvertLump(const CATSchema_Lump& lump, Base_GDriverContext& context);
CATG_Shape CATG_ConvertVolume(const CATSchema_Volume& volume, Base_GDriverContext& context);

} // namespace tovan::internal

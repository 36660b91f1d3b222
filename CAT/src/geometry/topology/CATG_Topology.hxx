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

//! A face enters the shell forward when its sense there is -1, and reversed when its surface's transformer reverses.
CATG_Shape CATG_ConvertShell(const CATSchema_Shell& shell, Base_GDriverContext& context);

//! A face on its own surface, or on a copy of it when another face took the surface first, with its wires and pcurves.
CATG_Shape CATG_ConvertFace(const CATSchema_Face& face, Base_GDriverContext& context);

//! A wire of the loop's edges, each oriented by its sense in the loop, in the order in which they follow one another.
CATG_Shape CATG_ConvertLoop(const CATSchema_Loop& loop, Base_GDriverContext& context);

//! An edge with its two vertices and the part's tolerance; the faces that use it give it its curves.
CATG_Shape CATG_ConvertEdge(const CATSchema_Edge& edge, Base_GDriverContext& context);

//! A vertex at the point of its macro point.
CATG_Shape CATG_ConvertVertex(const CATSchema_Vertex& vertex, Base_GDriverContext& context);

//! The very shape of its vertex.
CATG_Shape CATG_ConvertVertexInVolume(const CATSchema_VertexInVolume& vertex, Base_GDriverContext& context);

//! A wire of edges that belong to no face, each with its curve in space.
CATG_Shape CATG_ConvertWire(const CATSchema_Wire& wire, Base_GDriverContext& context);

} // namespace tovan::internal

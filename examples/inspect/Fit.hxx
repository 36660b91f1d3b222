#pragma once

#include <tovan/mesh/ModelData_PolyRepresentation.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <cstdint>

namespace tovan::inspect {

//! The largest distance, mm, from a vertex of the part's stored meshes to the nearest face of its bodies; the stored
//! vertices lie on the true faces. A mesh named for a body that no converted body is named for is left out. Infinite
//! when there are vertices but no faces. Ask the representations for their content first.
double FarthestMeshVertex(ModelData_BRepRepresentation& bodies, ModelData_PolyRepresentation& meshes);

//! Meshes the bodies and counts the faces that get no triangle, each meshed again by itself before it counts.
std::uint64_t CountUnmeshedFaces(ModelData_BRepRepresentation& bodies);

} // namespace tovan::inspect

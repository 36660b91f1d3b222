#pragma once

#include "Outline.hxx"
#include "Totals.hxx"

#include <tovan/mesh/ModelData_PolyRepresentation.hxx>

namespace tovan::inspect {

//! Writes a line for each mesh, notes its colour in \a totals, and answers the figures of all.
MeshMeasures ShowMeshes(ModelData_PolyRepresentation& representation, const Outline& outline, Totals& totals);

} // namespace tovan::inspect

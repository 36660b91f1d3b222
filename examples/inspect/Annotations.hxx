#pragma once

#include "Outline.hxx"

#include <tovan/pmi/ModelData_PMI.hxx>

namespace tovan::inspect {

//! Writes a line for each annotation with its texts, and one for each saved view; answers how many records it has.
std::uint64_t ShowAnnotations(ModelData_PMITable& table, const Outline& outline);

} // namespace tovan::inspect

#pragma once

#include <tovan/model/ModelData_Model.hxx>
#include <tovan/reader/Base_Reader.hxx>

#include <ostream>

namespace tovan::inspect {

//! Writes the model as a tree, and then one line of totals. This is what makes the model's providers run.
void PrintReport(const ModelData_Model& model, const Base_UnresolvedComponents& unresolved, double readSeconds,
                 std::ostream& out);

} // namespace tovan::inspect

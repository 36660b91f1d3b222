#pragma once

#include "Outline.hxx"
#include "Totals.hxx"

#include <tovan/topology/ModelData_BRepRepresentation.hxx>

namespace tovan::inspect {

//! Writes a line for each body and answers the figures of all. Notes in \a totals how long the bodies took to make
//! and how many failures the making logged.
BodyMeasures ShowBodies(ModelData_BRepRepresentation& representation, const Outline& outline, Totals& totals);

} // namespace tovan::inspect

#pragma once

#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/geometry/ModelData_Curve.hxx>

#include <optional>

namespace tovan::internal {

//! The curve in space that a surface or a procedural curve is built on: the basis of \a curve, lifted from its surface
//! if it is a pcurve. If there is none, that is reported against \a curve with the text \a failure.
std::optional<ModelData_Curve> CATG_ConvertLinkedCurve(const CATSchema_Curve* curve, Base_GDriverContext& context,
                                                       std::string_view failure);

} // namespace tovan::internal

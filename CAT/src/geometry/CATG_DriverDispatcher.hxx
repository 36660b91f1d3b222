#pragma once

#include <tovan/generation/Base_GeneratorV2.hxx>

namespace tovan::internal {

//! A generator that converts solid-modeller entities. \a tolerance is that of the part, in millimetres.
Base_GeneratorV2 CATG_MakeGeneratorContext(double tolerance);

} // namespace tovan::internal

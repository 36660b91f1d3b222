#pragma once

#include "pmi/entities/CATPMISchema_TextRun.hxx"

#include <string_view>

namespace tovan::internal {

//! Reads the rich text of an annotation: each group that opens with an alignment word ("\ql", "\qr", "\qj", "\qc")
//! is one run, at whatever depth it lies; font and colour tables are left out, and other groups are looked into.
//! Never fails: what it does not understand it passes over, and a text cut short ends the runs where it ends.
CATPMISchema_TextRuns CATRM_ParseAnnotationRtf(std::string_view text);

} // namespace tovan::internal

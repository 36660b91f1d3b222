#pragma once

namespace tovan::internal {

//! What both bindings raise when a reader is given no parameters.
constexpr const char* CATImpl_NullParametersMessage = "tovan::CAT_ReaderParameters & is null";

} // namespace tovan::internal

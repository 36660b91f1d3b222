#pragma once

#include <cstddef>

namespace tovan::bench {

//! Gives the allocator's free memory back to the system, and starts the peak resident size anew from the current
//! resident size. Returns that size, bytes.
std::size_t StartPeakResidentSize();

//! The largest resident size since the last start, bytes.
std::size_t PeakResidentSize();

} // namespace tovan::bench

#pragma once

#include <cstddef>
#include <functional>

namespace tovan::test {

//! The stack that Windows gives a thread by default.
inline constexpr std::size_t WindowsThreadStack = std::size_t{1} << 20;

//! Runs \a work on a thread of its own whose stack holds \a size bytes, and waits for it. A deep recursion in \a work
//! brings the test program down instead of passing unseen on the larger stack of the main thread.
void RunOnStackOf(std::size_t size, const std::function<void()>& work);

} // namespace tovan::test

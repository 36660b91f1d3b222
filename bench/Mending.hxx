#pragma once

namespace tovan::bench {

//! While it lives, the B-rep providers hand on the shapes that they build as converted, with no check and no repair,
//! where the reader would mend them. The benchmark has a FixShape of its own, which takes the place of the reader's
//! for the providers, since they call it across the bounds of the shared library; it passes each shape on to the
//! reader's, or answers it as it came.
class WithoutMending
{
public:
    WithoutMending();
    ~WithoutMending();
    WithoutMending(const WithoutMending&) = delete;
    WithoutMending& operator=(const WithoutMending&) = delete;
};

//! How often the providers have asked for a shape to be mended, whether or not it was; a benchmark that turns the
//! mending off checks with it that its FixShape is the one called.
long MendingCalls();

//! Finds the reader's FixShape, and throws if it is not there.
void FindReadersMending();

} // namespace tovan::bench

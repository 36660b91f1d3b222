/*
 * Builds the property tree of a type definition stream from the whole of an arbitrary input.
 */
#include "CATRM/features/CATRM_StdStream.hxx"
#include "FuzzInput.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tovan::fuzz::Run(data, size, [](tovan::Base_ByteView stream) {
        tovan::internal::CATRM_BuildStdPtree(stream.GetBytes(stream.Remaining()));
    });
}

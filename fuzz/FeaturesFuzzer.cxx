/*
 * Reads arbitrary bytes as a spec stream, once under each of three selections.
 */
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "FuzzInput.hxx"

using namespace tovan::internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tovan::fuzz::Run(data, size, [](tovan::Base_ByteView stream) {
        // Taken once, before the loop, so that each selection gets the same whole input.
        const tovan::Base_ByteView::Bytes bytes = stream.GetBytes(stream.Remaining());
        const CATSchema_DocumentProperty noDocuments;
        for (const CATRM_SpecSelection selection :
             {CATRM_SpecSelection::Everything, CATRM_SpecSelection::Annotations, CATRM_SpecSelection::Definitions})
            CATRM_ReadSpecStream(bytes, selection, noDocuments);
    });
}

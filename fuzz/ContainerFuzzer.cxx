/*
 * Gives arbitrary bytes to the code that maps a document's storages, then reads two kinds of
 * content through that map: the main feature stream and the object specs records.
 */
#include "CATRM/container/CATRM_ObjectSpecsRecords.hxx"
#include "CATRM/container/CATRM_StorageMap.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "FuzzInput.hxx"

using namespace tovan::internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tovan::fuzz::Run(data, size, [](const tovan::Base_ByteView& document) {
        namespace Names = CATRM_DocumentNames;
        const CATRM_StorageMap storages = CATRM_MapStorages({nullptr, document});
        // Read only when the input has a part storage; the product stream below is tried for any
        // input.
        if (storages.myIndex.contains(Names::PartStorage))
            CATRM_ReadNamedStream(storages, Names::MainFeatureStorage);
        CATRM_ReadObjectSpecsRecords(CATRM_ReadStreamBytes(storages, Names::ProductStorage, Names::ProductDataStream));
    });
}

#include "CATRM/features/CATRM_SpecStream.hxx"
#include "FuzzInput.hxx"
#include "pmi/graphics/CATPMIG_AnnotationConverter.hxx"
#include "pmi/reading/CATRM_ReadPMI.hxx"

// Two streams of a part: its drawing stream and its main stream. Each annotation is read and drawn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tovan::internal;
    return tovan::fuzz::Run(data, size, [](tovan::Base_ByteView input) {
        const CATSchema_DocumentProperty documents;
        const CATSchema_SpecObjects drawing =
            CATRM_ReadSpecStream(tovan::fuzz::NextStream(input), CATRM_SpecSelection::Annotations, documents);
        const CATSchema_SpecObjects main =
            CATRM_ReadSpecStream(tovan::fuzz::NextStream(input), CATRM_SpecSelection::Everything, documents);
        CATBase_PMIData content;
        CATRM_ReadPMIViewsAndCaptures(main, drawing, content);
        tovan::ModelData_PMITable table;
        CATPMIG_FillPMITable(content, table);
    });
}

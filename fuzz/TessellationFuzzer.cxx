#include "FuzzInput.hxx"
#include "tessellation/mesh/CATModelG_MeshConverter.hxx"
#include "tessellation/reading/CATRM_CGRContent.hxx"

using namespace tovan;
using namespace tovan::internal;

//! Reads a .cgr file or the tessellation container of a part, and makes the meshes of what it holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::Run(data, size, [](const Base_ByteView& document) {
        const CATCGRSchema_Handle<> content = CATRM_ReadCGRContent(document);
        if (!content)
            return;
        const std::unordered_map<std::uint64_t, std::string> names;
        ModelData_AppearanceRepository appearances;
        ModelData_PolyRepresentation target;
        CATModelG_ConvertTessellation(*content, {names, appearances, false}, target, {});
    });
}

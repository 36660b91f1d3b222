#include "FuzzInput.hxx"
#include "modelgen/CATModelG_ColorsFinder.hxx"
#include "tessellation/mesh/CATModelG_MeshConverter.hxx"
#include "tessellation/reading/CATRM_CGRContent.hxx"
#include "tessellation/records/CATCGRSchema_VertexBuffer.hxx"

using namespace tovan;
using namespace tovan::internal;

namespace {

//! Decodes every vertex buffer, also the normals that no mesh takes.
class VertexDecoder : public CATBase_CGRVoidEntityVisitor
{
public:
    using CATBase_CGRVoidEntityVisitor::Visit;

    bool Visit(const CATCGRSchema_VertexBuffer& buffer) override
    {
        buffer.Positions();
        buffer.Normals();
        return true;
    }
};

} // namespace

//! Reads a .cgr file or the tessellation container of a part, and makes all that is made of what it holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::Run(data, size, [](const Base_ByteView& document) {
        const CATCGRSchema_Handle<> content = CATRM_ReadCGRContent(document);
        if (!content)
            return;
        VertexDecoder decoder;
        content->Accept(decoder);
        CATModelG_ColorsFinder(content).Find(0);

        const std::unordered_map<std::uint64_t, std::string> names;
        ModelData_AppearanceRepository appearances;
        ModelData_PolyRepresentation target;
        CATModelG_ConvertTessellation(*content, {names, appearances, false}, target, {});
    });
}

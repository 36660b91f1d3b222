/*
 * Checks that a canceled progress status makes both mesh providers, the one for a part and the one
 * for a CGR document, leave the given representation without shapes. Both take their content from
 * the same tessellation of a single triangle, and each is asked twice. The second call, with a
 * default status, shows that the empty result came from the cancellation and not from missing
 * content.
 */
#include "CAT/tessellation/TessellationFixture.hxx"
#include "modelgen/CATModelG_PolyRepresentationProviders.hxx"

namespace tovan::test {
namespace {

TEST(CATModelG_PolyRepresentationProvidersTest, ConvertNothingOnceCanceled)
{
    TessellationWriter writer;
    writer.Mesh(
        {.myVertices = VertexBuffer{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, .myFaces = {{{.myTriangles = {0, 1, 2}}}}});
    const CATCGRSchema_Handle<> content = ReadRecords(writer);
    auto part = std::make_shared<CATBase_PartModel>();
    part->myTessellation = content;
    auto document = std::make_shared<CATBase_CGRModel>();
    document->myContent = content;
    const auto appearances = std::make_shared<ModelData_AppearanceRepository>();
    CATModelG_PartPolyRepresentationProvider partProvider(std::make_shared<CATModelG_RepresentationProviderContext>(
        part, appearances, CATModelG_TransferOptions(), false));
    CATModelG_CGRPolyRepresentationProvider fileProvider(document, appearances, false);

    Base_ProgressStatus canceled;
    canceled.Cancel();
    for (ModelData_PolyRepresentation::Provider* provider :
         std::initializer_list<ModelData_PolyRepresentation::Provider*>{&partProvider, &fileProvider}) {
        ModelData_PolyRepresentation none;
        provider->Provide(none, canceled);
        EXPECT_TRUE(none.Shapes().empty());
        // A fresh target, so the one shape counted below can't be left over from the canceled
        // call.
        ModelData_PolyRepresentation some;
        provider->Provide(some, {});
        EXPECT_EQ(some.Shapes().size(), 1u);
    }
}

} // namespace
} // namespace tovan::test

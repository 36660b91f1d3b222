#include "CATRM/solid/CATRM_CGMStream.hxx"
#include "FuzzInput.hxx"
#include "geometry/CATG_DriverDispatcher.hxx"
#include "geometry/CATG_Generator.hxx"
#include "modelgen/CATModelG_BodySelection.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <tovan/topology/Algo_Shape.hxx>

#include <TopoDS_HShape.hxx>

// The solid-modeller stream of a part, every record of it. Every body that the B-rep provider would convert is
// converted and mended as it does; the body list of the part is not read, so each body of the stream counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tovan::internal;
    return tovan::fuzz::Run(data, size, [](tovan::Base_ByteView stream) {
        CATBase_PartModel part;
        CATRM_CGMParseStream(stream, {.myIsEverything = true}, part, {});
        for (const auto& entity : part.myEntities.All()) {
            const auto* body = entity->As<CATSchema_Body>();
            if (!body || !CATModelG_IsBodyToConvert(*body, part.SizeLimit(), true))
                continue;
            tovan::Base_GeneratorV2 generator = CATG_MakeGeneratorContext(part.Tolerance());
            tovan::Base_GDriverContext context(generator);
            const auto shape = CATG_PasteChild<TopoDS_HShape>(context, body);
            if (shape)
                tovan::Algo_Shape::FixShape(shape->Shape(), part.Tolerance());
        }
    });
}

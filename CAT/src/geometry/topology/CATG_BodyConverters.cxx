#include "geometry/topology/CATG_Topology.hxx"

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>

namespace tovan::internal {
namespace {

constexpr std::string_view BodyLinkFailure = "CATIA Body linked object conversion failed";

} // namespace

CATG_Shape CATG_ConvertBody(const CATSchema_Body& body, Base_GDriverContext& context)
{
    const BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const CATSchema_Entity* link : body.myReferences) {
        if (const CATG_Shape content = CATG_PasteChild<TopoDS_HShape>(context, link, BodyLinkFailure))
            builder.Add(compound, content->Shape());
    }

    if (compound.NbChildren() == 0) {
        CATG_AddFailMessage(context, &body, "No body contents converted");
        return nullptr;
    }
    return new TopoDS_HShape(compound);
}

CATG_Shape CATG_ConvertLump(const CATSchema_Lump& lump, Base_GDriverContext& context)
{
    return CATG_PasteChild<TopoDS_HShape>(context, lump.Link(0), BodyLinkFailure);
}

CATG_Shape CATG_ConvertVolume(const CATSchema_Volume& volume, Base_GDriverContext& context)
{
    const BRep_Builder builder;
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    for (const CATSchema_Shell* link : volume.CollectLinked<CATSchema_Shell>()) {
        if (const CATG_Shape shell =
                CATG_PasteChild<TopoDS_HShape>(context, link, "CATIA Volume linked object conversion failed"))
            builder.Add(solid, shell->Shape());
    }
    return new TopoDS_HShape(solid);
}

} // namespace tovan::internal

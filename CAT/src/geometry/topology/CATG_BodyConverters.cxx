#include "geometry/topology/CATG_Topology.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <algorithm>
#include <utility>

namespace tovan::internal {
namespace {

constexpr std::string_view BodyLinkFailure = "CATIA Body linked object conversion failed";
constexpr std::string_view ShellLinkFailure = "CATIA Shell linked object conversion failed";

//! Whether the transformer of the face's surface turns the surface's normal over. The face has pasted the surface.
bool IsOnReversedSurface(const CATSchema_Face& face, Base_GDriverContext& context)
{
    const auto surface = CATG_PasteChild<BaseGGeom_MDSurface>(context, face.FindFirstLinked<CATSchema_Surface>());
    return surface && surface->myTransformer.myReversed;
}

//! The face converter has made the face reversed for a sense of -1 against its surface, and has reversed its wires on
//! a reversed surface; here the orientation is set anew from the sense in the shell alone.
TopAbs_Orientation OrientationInShell(CATSchema_Sense sense, bool isOnReversedSurface)
{
    const bool isForward = (sense == CATSchema_Sense::Negative) != isOnReversedSurface;
    return isForward ? TopAbs_FORWARD : TopAbs_REVERSED;
}

//! Whether every face of the shell has come through. A shell that lost one is open, and a solid of it would be
//! turned inside out or not by chance when it is mended, so it stays out of the solid with the senses it has.
bool HasAllFaces(const CATSchema_Shell& entity, const TopoDS_Shape& shell)
{
    const auto isFace = [](const CATSchema_Entity* link) { return link && link->Is<CATSchema_Face>(); };
    return std::cmp_equal(std::ranges::count_if(entity.myReferences, isFace), shell.NbChildren());
}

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
    return CATG_PasteChild<TopoDS_HShape>(context, lump.StoredLink(0), BodyLinkFailure);
}

CATG_Shape CATG_ConvertVolume(const CATSchema_Volume& volume, Base_GDriverContext& context)
{
    const BRep_Builder builder;
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    TopoDS_Compound withOpenShells;
    for (const CATSchema_Shell* link : volume.CollectLinked<CATSchema_Shell>()) {
        const CATG_Shape shell =
            CATG_PasteChild<TopoDS_HShape>(context, link, "CATIA Volume linked object conversion failed");
        if (!shell)
            continue;
        if (HasAllFaces(*link, shell->Shape())) {
            builder.Add(solid, shell->Shape());
            continue;
        }
        if (withOpenShells.IsNull())
            builder.MakeCompound(withOpenShells);
        builder.Add(withOpenShells, shell->Shape());
    }
    if (withOpenShells.IsNull())
        return new TopoDS_HShape(solid);
    if (solid.NbChildren() > 0)
        builder.Add(withOpenShells, solid);
    return new TopoDS_HShape(withOpenShells);
}

CATG_Shape CATG_ConvertShell(const CATSchema_Shell& shell, Base_GDriverContext& context)
{
    const BRep_Builder builder;
    TopoDS_Shell result;
    builder.MakeShell(result);
    for (std::size_t index = 0; index < shell.myReferences.size(); ++index) {
        const auto* face = shell.Link<CATSchema_Face>(index);
        if (!face)
            continue;
        if (index >= shell.mySenses.size()) {
            CATG_AddFailMessage(context, face, ShellLinkFailure);
            continue;
        }
        const CATG_Shape converted = CATG_PasteChild<TopoDS_HShape>(context, face, ShellLinkFailure);
        if (!converted)
            continue;
        TopoDS_Shape oriented = converted->Shape();
        const TopAbs_Orientation orientation = oriented.Orientation();
        if (orientation == TopAbs_FORWARD || orientation == TopAbs_REVERSED)
            oriented.Orientation(OrientationInShell(shell.mySenses[index], IsOnReversedSurface(*face, context)));
        builder.Add(result, oriented);
    }
    return new TopoDS_HShape(result);
}

} // namespace tovan::internal

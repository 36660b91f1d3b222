/*
 * Converts fillets and ruled surfaces by fitting a surface to their data. A fillet surface does no
 * fitting itself: it pastes the surface it links, under a context that carries its kind. When that
 * surface is a generic fillet, its converter reads the kind back from the context to learn which
 * part of the arc the stored data covers.
 */
#include "geometry/surfaces/CATG_BlendSurfaces.hxx"

#include "geometry/fitting/CATGGeom_FilletFit.hxx"
#include "geometry/fitting/CATGGeom_RuledFit.hxx"
#include "geometry/surfaces/CATG_LinkedSurfaces.hxx"

namespace tovan::internal {

namespace {

//! Carries the kind of a fillet surface down to its generic fillet.
struct CATGGeom_FilletContext : Base_GDriverContext
{
    CATGGeom_FilletContext(Base_GeneratorV2& generator, std::int16_t filletKind)
        : Base_GDriverContext(generator), myFilletKind(filletKind)
    {}

    std::int16_t myFilletKind;
};

CATGGeom_StoredArc StoredArcUnder(const Base_GDriverContext& context)
{
    // The cast gives null when the generic fillet was reached by some other way than a fillet
    // surface, and the arc then counts as whole.
    const auto* fillet = dynamic_cast<const CATGGeom_FilletContext*>(&context);
    return fillet && fillet->myFilletKind == CATSchema_FilletSurface::HalfSectionKind ? CATGGeom_StoredArc::FirstHalf
                                                                                      : CATGGeom_StoredArc::Whole;
}

} // namespace

Handle(BaseGGeom_MDSurface) CATGGeom_ConvertFilletSurface(const CATSchema_FilletSurface& fillet,
                                                          Base_GDriverContext& context)
{
    // This context lives on the stack, so it serves only during the paste below.
    CATGGeom_FilletContext filletContext(context.Generator(), fillet.myFilletKind);
    return CATG_PasteLinkedSurface(fillet, filletContext);
}

Handle(BaseGGeom_MDSurface) CATGGeom_ConvertGenericFillet(const CATSchema_GenericFillet& fillet,
                                                          Base_GDriverContext& context)
{
    return new BaseGGeom_MDSurface(CATGGeom_FitGenericFillet(fillet, StoredArcUnder(context)));
}

Handle(BaseGGeom_MDSurface) CATGGeom_ConvertGenericRuledSurface(const CATSchema_GenericRuledSurface& surface)
{
    return new BaseGGeom_MDSurface(CATGGeom_FitRuledSurface(surface));
}

} // namespace tovan::internal

#include "geometry/surfaces/CATG_LinkedSurfaces.hxx"

#include "geometry/CATGGeom_Parameters.hxx"
#include "geometry/curves/CATG_LinkedCurve.hxx"

#include <tovan/geometry/Algo_Surface.hxx>

#include <GeomConvert.hxx>
#include <Geom_OffsetSurface.hxx>
#include <ShapeAnalysis_Surface.hxx>

namespace tovan::internal {

namespace {

constexpr std::string_view ProfileFailure = "Failed to convert 3dCurve";
constexpr std::string_view SurfaceFailure = "Failed to convert surface";

//! A side of a surface that is shorter than this has collapsed to a point.
constexpr double SingularityTolerance = 1e-3;

//! Counts links as CATG_ConvertOffsetSurface does, whose choice it makes.
bool IsRevolutionOrItsOffset(const CATSchema_Surface* surface)
{
    const CATSchema_Surface* basis = CATGGeom_BasisOfOffsets(
        surface, {.myIsByStoredPlace = false, .myProcedural = CATGGeom_OffsetWalk::Procedural::Never});
    return basis && basis->Is<CATSchema_RevolutionSurface>();
}

//! The shift of \a map as a transformer adds it, before its scale.
double ShiftBeforeScale(const CATGGeom_ParameterMap& map)
{
    return map.myShift == 0 ? 0 : map.myShift / map.myScale;
}

//! The pcurves on an offset are in the parameters of its basis, also where another surface gives it its shape.
Handle(BaseGGeom_MDSurface) InParametersOf(const BaseGGeom_MDSurface& basis, const Handle(BaseGGeom_MDSurface)& shape)
{
    const ModelData_UVBox bounds = basis.mySurface.Bounds();
    BaseGGeom_ParametricTransformer transformer = shape->myTransformer;
    transformer.myUScale = basis.myTransformer.myUScale;
    transformer.myVScale = basis.myTransformer.myVScale;
    return new BaseGGeom_MDSurface(Algo_Surface::ReparametrizeV(shape->mySurface, bounds.myVMin, bounds.myVMax),
                                   transformer);
}

//! An offset has no normal, and so no point, where a side of its basis collapses. A B-spline can stand in for it only
//! if it has bounds that its pcurves keep to, which an endless or a periodic surface has not.
bool NeedsApproximation(const ModelData_Surface& offset)
{
    const ModelData_UVBox box = offset.Bounds();
    return ModelData_IsInRange(box.myUMax - box.myUMin) && ModelData_IsInRange(box.myVMax - box.myVMin) &&
           !offset.Geometry()->IsUPeriodic() && !offset.Geometry()->IsVPeriodic() &&
           ShapeAnalysis_Surface(offset.Geometry()).HasSingularities(SingularityTolerance);
}

} // namespace

Handle(BaseGGeom_MDSurface) CATG_PasteLinkedSurface(const CATSchema_Entity& entity, Base_GDriverContext& context)
{
    return CATG_PasteChild<BaseGGeom_MDSurface>(context, entity.FindFirstLinked<CATSchema_Surface>(), SurfaceFailure);
}

Handle(BaseGGeom_MDSurface) CATG_ConvertRevolutionSurface(const CATSchema_RevolutionSurface& surface,
                                                          Base_GDriverContext& context)
{
    const auto* profile = surface.FindFirstLinked<CATSchema_Curve>();
    const auto curve = CATG_ConvertLinkedCurve(profile, context, ProfileFailure);
    if (!curve)
        return nullptr;

    // A document's u runs along the profile and its v round the axis; Open CASCADE has them the other way round.
    const auto [scale, shift] = surface.myUMap;
    const CATGGeom_ParameterMap map = CATGGeom_ConicParameterMap(*profile);
    const BaseGGeom_ParametricTransformer transformer{.myMatrix = {gp_XY(0, scale), gp_XY(1, 0)},
                                                      .myTranslation = {0, shift + ShiftBeforeScale(map)},
                                                      .myUScale = surface.myVScale / surface.myReferenceRadius,
                                                      .myVScale = map.myScale,
                                                      .myReversed = scale > 0};
    const CATSchema_AxisSystem& axes = surface.myAxisSystem;
    return new BaseGGeom_MDSurface(
        ModelData_SurfaceOfRevolution(*curve, axes.myOrigin, ModelData_Direction(axes.myThirdDirection)), transformer);
}

Handle(BaseGGeom_MDSurface) CATG_ConvertTabulatedCylinder(const CATSchema_TabulatedCylinder& surface,
                                                          Base_GDriverContext& context)
{
    const auto* directrix = surface.FindFirstLinked<CATSchema_Curve>();
    const auto curve = CATG_ConvertLinkedCurve(directrix, context, ProfileFailure);
    if (!curve)
        return nullptr;

    const auto [scale, shift] = surface.myUMap;
    const CATGGeom_ParameterMap map = CATGGeom_ConicParameterMap(*directrix);
    const BaseGGeom_ParametricTransformer transformer{.myMatrix = {gp_XY(scale, 0), gp_XY(0, 1)},
                                                      .myTranslation = {shift + ShiftBeforeScale(map), 0},
                                                      .myUScale = map.myScale,
                                                      .myReversed = scale < 0};
    return new BaseGGeom_MDSurface(ModelData_SurfaceOfLinearExtrusion(*curve, ModelData_Direction(surface.myDirection)),
                                   transformer);
}

Handle(BaseGGeom_MDSurface) CATG_ConvertOffsetSurface(const CATSchema_OffsetSurface& surface,
                                                      Base_GDriverContext& context)
{
    const auto links = surface.CollectLinked<CATSchema_Surface>();
    const auto paste = [&](std::size_t index) {
        return CATG_PasteChild<BaseGGeom_MDSurface>(context, links[index], SurfaceFailure);
    };
    if (links.size() < 2)
        return links.empty() ? nullptr : paste(0);

    // The shape that a document gives the offset of a revolution surface may lack the direction of its offset.
    if (IsRevolutionOrItsOffset(links[1])) {
        const auto basis = paste(1);
        if (!basis)
            return nullptr;
        return new BaseGGeom_MDSurface(ModelData_OffsetSurface(basis->mySurface, -surface.myOffset),
                                       basis->myTransformer);
    }

    const auto shape = paste(0);
    const auto basis = shape ? paste(1) : nullptr;
    return basis ? InParametersOf(*basis, shape) : nullptr;
}

Handle(BaseGGeom_MDSurface) CATG_ConvertProcOffsetSurface(const CATSchema_ProcOffsetSurface& surface,
                                                          Base_GDriverContext& context)
{
    // The kind of a fillet above the offset says nothing about the surface below it.
    Base_GDriverContext plainContext(context.Generator());
    const auto basis = CATG_PasteLinkedSurface(surface, plainContext);
    if (!basis)
        return nullptr;

    ModelData_Surface offset = ModelData_OffsetSurface(basis->mySurface, surface.myOffset);
    if (NeedsApproximation(offset))
        offset = ModelData_BSplineSurface(GeomConvert::SurfaceToBSplineSurface(offset.Geometry()));
    return new BaseGGeom_MDSurface(offset, basis->myTransformer);
}

} // namespace tovan::internal

/*
 * Supplies the generator with the step that turns one schema entity into a modelling object. The
 * generator hands an entity and its context to the applier, which builds a dispatcher for that
 * call alone. The entity's Accept then selects the Visit overload of its concrete kind, Run calls
 * the matching converter and keeps its handle, and Convert gives that handle back. A converter
 * that needs other entities pastes them through the context's generator rather than calling their
 * converters here.
 */
#include "geometry/CATG_DriverDispatcher.hxx"

#include "CATBase/CATBase_EntityVisitor.hxx"
#include "geometry/CATG_Generator.hxx"
#include "geometry/curves/CATG_Curves.hxx"
#include "geometry/curves/CATG_PCurves.hxx"
#include "geometry/surfaces/CATG_BlendSurfaces.hxx"
#include "geometry/surfaces/CATG_LinearTransfoSurface.hxx"
#include "geometry/surfaces/CATG_LinkedSurfaces.hxx"
#include "geometry/surfaces/CATG_Surfaces.hxx"
#include "geometry/topology/CATG_Topology.hxx"
#include "schema/CATSchema_Entities.hxx"

namespace tovan::internal {
namespace {

//! Runs the converter of an entity's kind. A converter takes the entity and, if it pastes other entities or reports
//! failures, the context; it answers a handle, which is null when it fails. Points, laws, helices, intersection curves
//! and merged curves have none: the converters of the entities that link them read their fields.
class CATG_DriverDispatcher : public CATBase_VoidEntityVisitor<false>
{
public:
    explicit CATG_DriverDispatcher(Base_GDriverContext& context) : myContext(context) {}

    Handle(Standard_Transient) Convert(const CATSchema_Entity& entity)
    {
        // The visit picks the converter and leaves its answer in myResult. A kind without an
        // override here never reaches Run, so its answer stays null, just like that of a converter
        // that failed.
        entity.Accept(*this);
        // A member is not moved from implicitly on return; the explicit move hands over the
        // reference instead of counting a second one. It also empties myResult.
        return std::move(myResult);
    }

private:
    using CATBase_VoidEntityVisitor<false>::Visit;

    // Curves
    bool Visit(const CATSchema_Line& entity) override { return Run(CATGGeom_ConvertLine, entity); }
    bool Visit(const CATSchema_Circle& entity) override { return Run(CATG_ConvertCircle, entity); }
    bool Visit(const CATSchema_Ellipse& entity) override { return Run(CATG_ConvertEllipse, entity); }
    bool Visit(const CATSchema_NURBSCurve& entity) override { return Run(CATG_ConvertNURBSCurve, entity); }
    bool Visit(const CATSchema_SplineCurve& entity) override { return Run(CATG_ConvertSplineCurve, entity); }
    bool Visit(const CATSchema_ProcCurve& entity) override { return Run(CATG_ConvertProcCurve, entity); }
    // The answer can be a curve in space or a pcurve, one reason why myResult has the type common
    // to all handles.
    bool Visit(const CATSchema_SimCurve& entity) override { return Run(CATG_ConvertSimCurve, entity); }

    // Pcurves
    bool Visit(const CATSchema_PLine& entity) override { return Run(CATG_ConvertPLine, entity); }
    bool Visit(const CATSchema_PCircle& entity) override { return Run(CATG_ConvertPCircle, entity); }
    bool Visit(const CATSchema_PEllipse& entity) override { return Run(CATG_ConvertPEllipse, entity); }
    bool Visit(const CATSchema_PNURBS& entity) override { return Run(CATG_ConvertPNURBS, entity); }
    bool Visit(const CATSchema_PSpline& entity) override { return Run(CATG_ConvertPSpline, entity); }
    bool Visit(const CATSchema_PCurveEquation& entity) override { return Run(CATG_ConvertPCurveEquation, entity); }

    // Surfaces
    bool Visit(const CATSchema_Plane& entity) override { return Run(CATG_ConvertPlane, entity); }
    bool Visit(const CATSchema_Cylinder& entity) override { return Run(CATG_ConvertCylinder, entity); }
    bool Visit(const CATSchema_Cone& entity) override { return Run(CATGGeom_ConvertCone, entity); }
    bool Visit(const CATSchema_Sphere& entity) override { return Run(CATG_ConvertSphere, entity); }
    bool Visit(const CATSchema_Torus& entity) override { return Run(CATG_ConvertTorus, entity); }
    bool Visit(const CATSchema_NURBSSurface& entity) override { return Run(CATG_ConvertNURBSSurface, entity); }
    bool Visit(const CATSchema_RevolutionSurface& entity) override
    {
        return Run(CATG_ConvertRevolutionSurface, entity);
    }
    bool Visit(const CATSchema_TabulatedCylinder& entity) override
    {
        return Run(CATG_ConvertTabulatedCylinder, entity);
    }
    bool Visit(const CATSchema_OffsetSurface& entity) override { return Run(CATG_ConvertOffsetSurface, entity); }
    bool Visit(const CATSchema_ProcOffsetSurface& entity) override
    {
        return Run(CATG_ConvertProcOffsetSurface, entity);
    }
    bool Visit(const CATSchema_LinearTransfoSurface& entity) override
    {
        return Run(CATG_ConvertLinearTransfoSurface, entity);
    }
    bool Visit(const CATSchema_GenericRuledSurface& entity) override
    {
        return Run(CATGGeom_ConvertGenericRuledSurface, entity);
    }
    bool Visit(const CATSchema_GenericFillet& entity) override { return Run(CATGGeom_ConvertGenericFillet, entity); }
    bool Visit(const CATSchema_FilletSurface& entity) override { return Run(CATGGeom_ConvertFilletSurface, entity); }
    // Five kinds, from this one to the bisector surface, go through one converter. It has to stay
    // a single function whose parameter accepts them all: Run deduces Converter from the
    // function's name, which fails for an overloaded one.
    bool Visit(const CATSchema_SweepSurface& entity) override { return Run(CATGGeom_ConvertSweepSurface, entity); }
    bool Visit(const CATSchema_SweepSegmentSurface& entity) override
    {
        return Run(CATGGeom_ConvertSweepSurface, entity);
    }
    bool Visit(const CATSchema_DraftSurface& entity) override { return Run(CATGGeom_ConvertSweepSurface, entity); }
    bool Visit(const CATSchema_ChamferSurface& entity) override { return Run(CATGGeom_ConvertSweepSurface, entity); }
    bool Visit(const CATSchema_BisectorSurface& entity) override { return Run(CATGGeom_ConvertSweepSurface, entity); }

    // Topology
    bool Visit(const CATSchema_Body& entity) override { return Run(CATG_ConvertBody, entity); }
    bool Visit(const CATSchema_Lump& entity) override { return Run(CATG_ConvertLump, entity); }
    bool Visit(const CATSchema_Volume& entity) override { return Run(CATG_ConvertVolume, entity); }
    bool Visit(const CATSchema_Shell& entity) override { return Run(CATG_ConvertShell, entity); }
    bool Visit(const CATSchema_Face& entity) override { return Run(CATG_ConvertFace, entity); }
    bool Visit(const CATSchema_Loop& entity) override { return Run(CATG_ConvertLoop, entity); }
    bool Visit(const CATSchema_Edge& entity) override { return Run(CATG_ConvertEdge, entity); }
    bool Visit(const CATSchema_Vertex& entity) override { return Run(CATG_ConvertVertex, entity); }
    bool Visit(const CATSchema_VertexInVolume& entity) override { return Run(CATG_ConvertVertexInVolume, entity); }
    bool Visit(const CATSchema_Wire& entity) override { return Run(CATG_ConvertWire, entity); }

    // Entity is the concrete kind that Visit received, so the converter gets its full type without
    // a cast.
    template <typename Converter, typename Entity>
    bool Run(Converter& convert, const Entity& entity)
    {
        // The converter's own signature decides whether it gets the context: CATG_ConvertCircle
        // takes the entity alone, CATG_ConvertProcCurve needs both. The branch not chosen is
        // discarded at compile time, so its call need not be valid, and a converter that gains or
        // loses the context parameter needs no change in its Visit.
        if constexpr (std::is_invocable_v<Converter, const Entity&>)
            myResult = convert(entity);
        else
            myResult = convert(entity, myContext);
        // This says nothing of success: a failed conversion answers false as well, and Convert
        // ignores what Accept returns. Only a null myResult shows the failure.
        return false;
    }

    // Borrowed, so the dispatcher must not outlive the call to Apply that made it.
    Base_GDriverContext& myContext;
    Handle(Standard_Transient) myResult;
};

// Holds no state of its own. What a conversion has to remember lives in the dispatcher made for
// it, so a nested conversion that comes back through Apply cannot overwrite the result of the one
// that asked for it.
class CATG_DriverApplier : public Base_GDriverApplier
{
    Handle(Standard_Transient) Apply(const Base_HandledObject& entity, Base_GDriverContext& context) const override
    {
        // The cast is unchecked: this applier may only be given objects that are CATSchema_Entity,
        // and the same holds for Describe.
        return CATG_DriverDispatcher(context).Convert(static_cast<const CATSchema_Entity&>(entity));
    }

    // The label that stands for an entity in text; one whose myID is 42 becomes "entity 42".
    std::string Describe(const Base_HandledObject& entity) const override
    {
        return "entity " + std::to_string(static_cast<const CATSchema_Entity&>(entity).myID);
    }
};

} // namespace

Base_GeneratorV2 CATG_MakeGeneratorContext(double tolerance)
{
    // The generator takes ownership of both objects. The second must remain a
    // CATG_GeneratorContext, because CATG_GeneratorContext::Of casts the generator's context to
    // that type without a check when a converter asks for the tolerance.
    return {std::make_unique<CATG_DriverApplier>(), std::make_unique<CATG_GeneratorContext>(tolerance)};
}

} // namespace tovan::internal

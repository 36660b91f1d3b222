#include "geometry/CATG_DriverDispatcher.hxx"

#include "CATBase/CATBase_EntityVisitor.hxx"
#include "geometry/CATG_Generator.hxx"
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
        entity.Accept(*this);
        return std::move(myResult);
    }

private:
    using CATBase_VoidEntityVisitor<false>::Visit;

    // Topology
    bool Visit(const CATSchema_Body& entity) override { return Run(CATG_ConvertBody, entity); }
    bool Visit(const CATSchema_Lump& entity) override { return Run(CATG_ConvertLump, entity); }
    bool Visit(const CATSchema_Volume& entity) override { return Run(CATG_ConvertVolume, entity); }

    template <typename Converter, typename Entity>
    bool Run(Converter& convert, const Entity& entity)
    {
        if constexpr (std::is_invocable_v<Converter, const Entity&>)
            myResult = convert(entity);
        else
            myResult = convert(entity, myContext);
        return false;
    }

    Base_GDriverContext& myContext;
    Handle(Standard_Transient) myResult;
};

class CATG_DriverApplier : public Base_GDriverApplier
{
    Handle(Standard_Transient) Apply(const Base_HandledObject& entity, Base_GDriverContext& context) const override
    {
        return CATG_DriverDispatcher(context).Convert(static_cast<const CATSchema_Entity&>(entity));
    }

    std::string Describe(const Base_HandledObject& entity) const override
    {
        return "entity " + std::to_string(static_cast<const CATSchema_Entity&>(entity).myID);
    }
};

} // namespace

Base_GeneratorV2 CATG_MakeGeneratorContext(double tolerance)
{
    return {std::make_unique<CATG_DriverApplier>(), std::make_unique<CATG_GeneratorContext>(tolerance)};
}

} // namespace tovan::internal

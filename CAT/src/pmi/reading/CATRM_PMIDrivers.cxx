/*
 * Maps type names of stored objects to the drivers that create and fill the matching entities. A
 * lookup goes through one registry shared by all callers, and a name without an entry gives null.
 */
#include "pmi/reading/CATRM_PMIDrivers.hxx"

#include "pmi/reading/CATRM_PMINames.hxx"

namespace tovan::internal {
namespace {

namespace Names = CATRM_PMINames;

using Registry = std::unordered_map<std::string_view, std::unique_ptr<CATRM_PMIBaseDriver>>;

template <typename Kind>
void Register(Registry& registry, std::string_view typeName)
{
    // The key is a view, not a copy, so the characters of the name must outlive the registry; the
    // constants passed below do.
    registry.emplace(typeName, std::make_unique<CATRM_PMIEntityDriver<Kind>>());
}

Registry MakeRegistry()
{
    Registry registry;
    Register<CATPMISchema_Capture>(registry, Names::Capture);
    Register<CATPMISchema_DatumFeatureDft>(registry, Names::DatumFeatureDft);
    Register<CATPMISchema_DatumTargetDft>(registry, Names::DatumTargetDft);
    Register<CATPMISchema_Tolerance>(registry, Names::Tolerance);
    Register<CATPMISchema_Roughness>(registry, Names::Roughness);
    Register<CATPMISchema_DatumFeatureDrw>(registry, Names::DatumFeatureDrw);
    Register<CATPMISchema_DatumTargetDrw>(registry, Names::DatumTargetDrw);
    Register<CATPMISchema_Dimension>(registry, Names::Dimension);
    Register<CATPMISchema_Leader>(registry, Names::Leader);
    Register<CATPMISchema_Text>(registry, Names::Text);
    Register<CATPMISchema_View>(registry, Names::View);
    return registry;
}

} // namespace

const CATRM_PMIBaseDriver* CATRM_FindPMIDriver(std::string_view typeName)
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned pointer but must not delete it.
    static const Registry registry = MakeRegistry();
    const auto found = registry.find(typeName);
    return found == registry.end() ? nullptr : found->second.get();
}

} // namespace tovan::internal

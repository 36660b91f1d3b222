#include "modelgen/CATModelG_PartRepresentations.hxx"

namespace tovan::internal {

void CATModelG_AddPartRepresentations([[maybe_unused]] const CATModelG_ContextHandle& context,
                                      [[maybe_unused]] ModelData_Part& part)
{}

} // namespace tovan::internal

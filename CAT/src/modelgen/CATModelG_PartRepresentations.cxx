#include "modelgen/CATModelG_PartRepresentations.hxx"

#include "modelgen/CATModelG_PropertyTableProvider.hxx"

namespace tovan::internal {

void CATModelG_AddPartRepresentations(const CATModelG_ContextHandle& context, ModelData_Part& part)
{
    part.AddProperties(CATModelG_MakePropertyTable(*context->myPartModel));
}

} // namespace tovan::internal

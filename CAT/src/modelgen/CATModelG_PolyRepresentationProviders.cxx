/*
 * Both providers pass their stored tessellation to the same converter and differ in where the
 * names and appearances come from.
 */
#include "modelgen/CATModelG_PolyRepresentationProviders.hxx"

#include "tessellation/mesh/CATModelG_MeshConverter.hxx"

namespace tovan::internal {

void CATModelG_PartPolyRepresentationProvider::Provide(ModelData_PolyRepresentation& target,
                                                       const Base_ProgressStatus& progress)
{
    // A canceled request leaves the target untouched.
    if (progress.WasCanceled())
        return;
    CATModelG_ConvertTessellation(*myContext->myPartModel->myTessellation,
                                  {myContext->BodyNames(), *myContext->myAppearances, myContext->myInheritsAppearance},
                                  target, progress);
}

void CATModelG_CGRPolyRepresentationProvider::Provide(ModelData_PolyRepresentation& target,
                                                      const Base_ProgressStatus& progress)
{
    if (progress.WasCanceled())
        return;
    // The empty first member stands where the other provider passes the body names: a .cgr
    // document supplies none here.
    CATModelG_ConvertTessellation(*myDocument->myContent, {{}, *myAppearances, myInheritsAppearance}, target, progress);
}

} // namespace tovan::internal

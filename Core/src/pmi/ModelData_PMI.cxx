/*
 * Gives out PMI records, planes and saved views, with each getter calling Feed before it returns
 * its list.
 */
#include <tovan/pmi/ModelData_PMI.hxx>

namespace tovan {

const std::vector<ModelData_PMIData>& ModelData_PMITable::Records()
{
    Feed();
    return myRecords;
}

const std::vector<ModelData_PMIPlane>& ModelData_PMITable::Planes()
{
    Feed();
    return myPlanes;
}

const std::vector<ModelData_PMISavedView>& ModelData_PMITable::Views()
{
    Feed();
    return myViews;
}

} // namespace tovan

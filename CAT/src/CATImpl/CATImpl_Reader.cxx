#include "CATImpl/CATImpl_Reader.hxx"

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/parsers/CATRM_ParseFile.hxx"
#include "modelgen/CATModelG_Transfer.hxx"

#include <tovan/base/Base_Logger.hxx>
#include <tovan/reader/ModelG_ReaderHelper.hxx>

namespace tovan::internal {
namespace {

constexpr int FormatCode = 112;

} // namespace

bool CATImpl_Reader::ReadFile(const Base_UTF16String& path)
{
    Base_AnalyticsCollector& analytics = Base_AnalyticsCollector::GlobalInstance();
    analytics.AddParam(myAnalyticsToken, "format", "catia");
    analytics.AddReaderParameters(myAnalyticsToken, myParameters);

    myModel.reset();
    try {
        myModel = CATRM_ParseFile(path, myProgressStatus);
    } catch (const CATBase_Exception& error) {
        Base_LogError("Failed to parse file " + path + " due to: " + error.What());
    }
    return myModel != nullptr;
}

bool CATImpl_Reader::Transfer(ModelData_Model& model)
{
    const CATModelG_TransferOptions options{.myReadPMI = myParameters.ReadPMI(),
                                            .myImportHiddenObjects = myParameters.ImportHiddenObjects(),
                                            .myImportCurvesAndPoints = myParameters.ImportCurvesAndPoints()};
    CATModelG_Transfer(myModel, {model, options, myAnalyticsToken, myUnresolvedComponents});
    ModelG_ReaderHelper::FinalizeImport(myProgressStatus);
    return true;
}

float CATImpl_Reader::ReadProgressShare() const
{
    return myParameters.DelayedConversion() ? 80.0f : 20.0f;
}

std::vector<int> CATImpl_Reader::FormatCodes() const
{
    return {FormatCode};
}

} // namespace tovan::internal

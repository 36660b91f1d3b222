#include "CATImpl/CATImpl_ReaderParameters.hxx"

#include <tovan/CAT_ReaderParameters.hxx>

namespace tovan {

using internal::CATImpl_ReaderParameters;

CAT_ReaderParameters::CAT_ReaderParameters() : CAT_ReaderParameters(std::make_shared<CATImpl_ReaderParameters>()) {}

CAT_ReaderParameters::CAT_ReaderParameters(std::shared_ptr<CATImpl_ReaderParameters> impl)
    : Base_ReaderParameters(std::move(impl))
{}

bool& CAT_ReaderParameters::ImportHiddenObjects()
{
    return Own().myImportHiddenObjects;
}

bool CAT_ReaderParameters::ImportHiddenObjects() const
{
    return Own().myImportHiddenObjects;
}

bool& CAT_ReaderParameters::ImportCurvesAndPoints()
{
    return Own().myImportCurvesAndPoints;
}

bool CAT_ReaderParameters::ImportCurvesAndPoints() const
{
    return Own().myImportCurvesAndPoints;
}

CATImpl_ReaderParameters& CAT_ReaderParameters::Own() const
{
    return static_cast<CATImpl_ReaderParameters&>(*Impl());
}

} // namespace tovan

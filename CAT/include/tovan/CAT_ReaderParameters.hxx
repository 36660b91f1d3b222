#pragma once

#include <tovan/CAT_Export.hxx>
#include <tovan/reader/Base_ReaderParameters.hxx>

namespace tovan {

namespace internal {
class CATImpl_ReaderParameters;
}

//! The parameters of a CAT_Reader. Copies share one set.
class TOVAN_CAT_API CAT_ReaderParameters : public Base_ReaderParameters
{
public:
    CAT_ReaderParameters();
    explicit CAT_ReaderParameters(std::shared_ptr<internal::CATImpl_ReaderParameters> impl);

    //! Whether the instances that a product hides are transferred too. False by default.
    bool& ImportHiddenObjects();
    bool ImportHiddenObjects() const;

    //! Whether the bodies that hold only curves and points are converted too. False by default.
    bool& ImportCurvesAndPoints();
    bool ImportCurvesAndPoints() const;

private:
    internal::CATImpl_ReaderParameters& Own() const;
};

} // namespace tovan

#pragma once

#include <tovan/base/Base_Allocator.hxx>

#include <memory>

namespace tovan {

//! The parameters that all readers have. A plug-in derives from it to add its own.
class TOVAN_CORE_API Base_ReaderParametersImpl
{
public:
    virtual ~Base_ReaderParametersImpl();

    template <typename Archive>
    void serialize(Archive& archive, unsigned /*version*/)
    {
        archive& myDelayedConversion& myUnitCoef& myAngleCoef& myReadPMI;
    }

    bool myDelayedConversion = false;
    double myUnitCoef = 1.0;  //!< The format's unit of length, in millimetres.
    double myAngleCoef = 1.0; //!< The format's unit of angle, in radians.
    bool myReadPMI = true;
};

//! A handle to a set of parameters: a change through one copy is seen through all.
class Base_ReaderParameters : public Base_Allocated
{
public:
    //! Whether the host leaves the geometry for later, so that reading the file is most of the progress it shows.
    bool& DelayedConversion() { return myImpl->myDelayedConversion; }
    bool DelayedConversion() const { return myImpl->myDelayedConversion; }

    //! Whether parts get their annotations and saved views.
    bool& ReadPMI() { return myImpl->myReadPMI; }
    bool ReadPMI() const { return myImpl->myReadPMI; }

    const std::shared_ptr<Base_ReaderParametersImpl>& Impl() const { return myImpl; }

protected:
    explicit Base_ReaderParameters(std::shared_ptr<Base_ReaderParametersImpl> impl) : myImpl(std::move(impl)) {}

private:
    std::shared_ptr<Base_ReaderParametersImpl> myImpl;
};

} // namespace tovan

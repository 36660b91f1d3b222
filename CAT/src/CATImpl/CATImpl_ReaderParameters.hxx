#pragma once

#include <tovan/base/Base_Helper.hxx>
#include <tovan/reader/Base_ReaderParameters.hxx>

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>

namespace tovan::internal {

class CATImpl_ReaderParameters final : public Base_ReaderParametersImpl
{
public:
    //! Marks a parameter buffer as this plug-in's. It is the same text on every platform.
    static constexpr std::string_view TypeName = "class tovan::internal::CATImpl_ReaderParameters";

    CATImpl_ReaderParameters() { myAngleCoef = Base_Helper::UnitCoef(Base_AngleUnit::Degree); }

    template <typename Archive>
    void serialize(Archive& archive, unsigned /*version*/)
    {
        archive& BOOST_SERIALIZATION_BASE_OBJECT_NVP(Base_ReaderParametersImpl);
        archive& BOOST_SERIALIZATION_NVP(myImportHiddenObjects);
        archive& BOOST_SERIALIZATION_NVP(myImportCurvesAndPoints);
    }

    bool myImportHiddenObjects = false;
    bool myImportCurvesAndPoints = false;
};

} // namespace tovan::internal

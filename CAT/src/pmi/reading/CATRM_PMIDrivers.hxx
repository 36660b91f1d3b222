#pragma once

#include "pmi/reading/CATRM_PMIReaders.hxx"

namespace tovan::internal {

//! Makes and fills the entities of one kind.
class CATRM_PMIBaseDriver
{
public:
    virtual ~CATRM_PMIBaseDriver() = default;

    virtual void Read(const CATSchema_SpecObject& object, CATPMISchema_Entity& entity,
                      CATRM_PMIReadContext& context) const = 0;
    virtual CATPMISchema_Handle Create() const = 0;
};

template <typename Kind>
class CATRM_PMIEntityDriver final : public CATRM_PMIBaseDriver
{
public:
    //! \a entity must be one that Create made.
    void Read(const CATSchema_SpecObject& object, CATPMISchema_Entity& entity,
              CATRM_PMIReadContext& context) const override
    {
        CATRM_ReadPMIEntity(object, static_cast<Kind&>(entity), context);
    }

    CATPMISchema_Handle Create() const override { return Base_MakeHandle<Kind>(); }
};

//! The driver of the objects of that type name, or null.
const CATRM_PMIBaseDriver* CATRM_FindPMIDriver(std::string_view typeName);

} // namespace tovan::internal

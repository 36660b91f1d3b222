#pragma once

#include "pmi/entities/CATPMISchema_Entities.hxx"
#include "pmi/reading/CATRM_PMIReadContext.hxx"

// The readers of each kind of annotation entity. A reader of a kind first reads what the kind shares with its base.
// A missing attribute, or one that holds another type, leaves the member as the entity was made; but a datum's label
// that is no string, or a text's camera-facing value that is no bool, fails the read of that annotation.

namespace tovan::internal {

void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_DrawingEntity&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_AnnotationEntity&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_DatumFeature&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_DatumFeatureDrw&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_DatumFeatureDft&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_DatumTarget&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_DatumTargetDrw&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_DatumTargetDft&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_Text&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_Tolerance&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_Roughness&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_Dimension&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_Leader&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_View&, CATRM_PMIReadContext&);
void CATRM_ReadPMIEntity(const CATSchema_SpecObject&, CATPMISchema_Capture&, CATRM_PMIReadContext&);

//! Fills the linked entities of a view or capture: an empty handle where an identifier names no entity.
class CATRM_PMILinkedEntitiesResolver final : public CATRM_BasePMILinkResolver
{
public:
    explicit CATRM_PMILinkedEntitiesResolver(std::vector<CATPMISchema_Handle>& target) : myTarget(target) {}

    void Resolve(const CATBase_PMIData& content) override;

private:
    std::vector<CATPMISchema_Handle>& myTarget;
};

//! Views and captures may list views and captures: a link that would close a cycle of such lists, or nest them more
//! than a few levels deep, becomes an empty handle, with a log line. Runs once every link is resolved.
void CATRM_RefuseListCycles(CATBase_PMIData& content);

//! The entity of that identifier when it is a \a Kind; otherwise null.
template <typename Kind>
boost::intrusive_ptr<Kind> CATRM_FindPMIEntity(const CATBase_PMIData& content, std::uint32_t identifier)
{
    const auto found = content.myEntities.find(identifier);
    return found == content.myEntities.end() ? nullptr : boost::dynamic_pointer_cast<Kind>(found->second);
}

} // namespace tovan::internal

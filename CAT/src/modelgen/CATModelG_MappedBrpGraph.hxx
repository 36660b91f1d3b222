#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <unordered_map>

namespace tovan::internal {

//! Which feature made each solid-modeller entity of a part, as the part's record index says.
class CATModelG_MappedBrpGraph
{
public:
    explicit CATModelG_MappedBrpGraph(const CATBase_PartModel& part);

    //! The feature that made \a entity; null when the index does not say.
    const CATSchema_SpecObject* FindMapped(const CATSchema_Entity& entity) const;

    //! Whether the index relates any entity to a geometry record, without which no body is named.
    bool HasGeometry() const { return myHasGeometry; }

private:
    std::unordered_map<const CATSchema_Entity*, const CATBase_BrpEntry*>
        myFeatures; //!< The first record that lists it.
    bool myHasGeometry = false;
};

} // namespace tovan::internal

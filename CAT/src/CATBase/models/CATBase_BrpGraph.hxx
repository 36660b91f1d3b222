#pragma once

#include <vector>

namespace tovan::internal {

class CATSchema_Entity;
class CATSchema_SpecObject;
struct CATBase_BrpObject;

//! A feature's record in the record index: the solid-modeller entities that the feature made. Names that no feature,
//! record or entity of the part has are left out.
struct CATBase_BrpEntry
{
    const CATSchema_SpecObject* myOwner = nullptr; //!< The feature; null when the part has none of that number.
    std::vector<const CATSchema_Entity*> myEntities;
    std::vector<const CATBase_BrpObject*> myObjects;
    std::vector<const CATBase_BrpEntry*> myEntries;
};

//! A geometry record of the record index, which a feature's record owns.
struct CATBase_BrpObject
{
    const CATBase_BrpEntry* myOwner = nullptr; //!< Null when the index has no such record.
    std::vector<const CATSchema_Entity*> myEntities;
    std::vector<const CATBase_BrpObject*> myObjects;
};

} // namespace tovan::internal

#pragma once

#include "CATRM/features/CATRM_OSMReadersContext.hxx"

#include <deque>
#include <memory_resource>

namespace tovan::internal {

//! The attributes of all the objects of a stream, which thus cost a few allocations: the deques keep them in place,
//! and their blocks and the links of the feature attributes come from one memory that grows as they do.
struct CATRM_SpecAttributeStore
{
    std::pmr::monotonic_buffer_resource myMemory;
    std::pmr::deque<CATSchema_SpecAttribute> myPlain{&myMemory};
    std::pmr::deque<CATSchema_SpecAttributeWithValue> myValued{&myMemory};
    std::pmr::deque<CATSchema_SpecAttributeEarly> myEarly{&myMemory};
};

//! Reads one attribute of a feature object or of a literal, without its links, into \a store: among the valued
//! attributes if it has a value, among the plain ones otherwise.
CATSchema_SpecAttribute& CATRM_ReadSpecAttribute(CATRM_OSMReadersContext& context, CATRM_SpecAttributeStore& store);

//! Reads one attribute of an early object, without its links.
CATSchema_SpecAttributeEarly CATRM_ReadEarlySpecAttribute(CATRM_OSMReadersContext& context);

//! Empty when the value is absent, or of a type that is not stored with its attribute.
CATSchema_SpecValue CATRM_ReadSpecValue(CATRM_OSMReadersContext& context, const CATSchema_SpecDescriptor& descriptor);

} // namespace tovan::internal

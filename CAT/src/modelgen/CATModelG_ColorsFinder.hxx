#pragma once

#include "tessellation/records/CATCGRSchema_Attributes.hxx"
#include "tessellation/records/CATCGRSchema_Entity.hxx"

#include <map>
#include <span>

namespace tovan::internal {

//! Tells how a part's tessellation draws the faces, the edges or the points of each body.
class CATModelG_ColorsFinder
{
public:
    using AttributeList = std::span<const CATCGRSchema_GraphicAttributeSet>;

    //! \param tessellation the top record; empty when the part has no tessellation
    explicit CATModelG_ColorsFinder(CATCGRSchema_Handle<> tessellation);

    //! One set for each sub-shape of the body, in ascending order of their identifiers; empty for an unknown body.
    //! The list lives as long as the finder.
    AttributeList Find(std::uint64_t bodyIdentifier) const;

private:
    CATCGRSchema_Handle<> myTessellation; //!< Owns the lists.
    std::map<std::uint32_t, AttributeList> myAttributes;
};

} // namespace tovan::internal

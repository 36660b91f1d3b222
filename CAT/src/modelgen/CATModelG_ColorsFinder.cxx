/*
 * Indexes the graphic attributes of a tessellation by representation identifier. The constructor
 * sends a visitor through the records once, and later lookups only read the map it filled. The
 * lists are views into the records, which is why the finder keeps the handle.
 */
#include "modelgen/CATModelG_ColorsFinder.hxx"

#include "tessellation/records/CATCGRSchema_Polygonal.hxx"
#include "tessellation/records/CATCGRSchema_Representations.hxx"

#include <algorithm>

namespace tovan::internal {
namespace {

using AttributeMap = std::map<std::uint32_t, CATModelG_ColorsFinder::AttributeList>;

bool IsMarker(const CATCGRSchema_Handle<>& record)
{
    // The cast of a null record gives null, so an empty handle counts as something other than a
    // marker.
    return dynamic_cast<const CATCGRSchema_Marker3D*>(record.get()) != nullptr;
}

//! The set that shows the sub-shapes of the body. A wire body may list its vertices ahead of its edges, so markers
//! count only where there is nothing else.
const CATCGRSchema_ExtendedPrimitiveSet* FindSubshapeSet(const CATCGRSchema_PolygonalRep& rep)
{
    const CATCGRSchema_ExtendedPrimitiveSet* markers = nullptr;
    for (const auto& set : rep.myPrimitiveSets) {
        const auto* extended = dynamic_cast<const CATCGRSchema_ExtendedPrimitiveSet*>(set.get());
        if (!extended)
            continue;
        // This also holds for a set without children, which is therefore returned at once. A set
        // with even one marker can only become the fallback.
        if (std::none_of(extended->myChildren.begin(), extended->myChildren.end(), IsMarker))
            return extended;
        if (!markers)
            markers = extended;
    }
    return markers;
}

//! Of the representations that have the same identifier, the first decides.
class AttributeCollector : public CATBase_CGRVoidEntityVisitor
{
public:
    explicit AttributeCollector(AttributeMap& attributes) : myAttributes(attributes) {}

    using CATBase_CGRVoidEntityVisitor::Visit;

    bool Visit(const CATCGRSchema_PolygonalRep& rep) override
    {
        // A representation without a suitable set leaves no entry, so a later one with the same
        // identifier can still supply the list.
        if (const CATCGRSchema_ExtendedPrimitiveSet* set = FindSubshapeSet(rep))
            myAttributes.try_emplace(rep.myHeader.myIdentifier, set->myChildAttributes);
        return true;
    }

    bool Visit(const CATCGRSchema_MonoWireRep& wire) override
    {
        myAttributes.try_emplace(wire.myHeader.myIdentifier, wire.myEdgeAttributes);
        return true;
    }

    bool Visit(const CATCGRSchema_Custom3DRep& rep) override
    {
        myAttributes.try_emplace(rep.myHeader.myIdentifier, rep.myChildAttributes);
        return true;
    }

private:
    AttributeMap& myAttributes;
};

} // namespace

CATModelG_ColorsFinder::CATModelG_ColorsFinder(CATCGRSchema_Handle<> tessellation)
    : myTessellation(std::move(tessellation))
{
    AttributeCollector collector(myAttributes);
    // The parameter has been moved from by now, so the member must be used.
    if (myTessellation)
        myTessellation->Accept(collector);
}

CATModelG_ColorsFinder::AttributeList CATModelG_ColorsFinder::Find(std::uint64_t bodyIdentifier) const
{
    // Keys have 32 bits, so only the low half of the identifier counts: 0x100000005 finds the
    // entry of 5.
    const auto found = myAttributes.find(static_cast<std::uint32_t>(bodyIdentifier));
    return found != myAttributes.end() ? found->second : AttributeList();
}

} // namespace tovan::internal

/*
 * Fills captures and views from their stream objects and queues the links to the annotations that
 * they show. The readers gather identifiers in a resolver that refers to the entity's own list;
 * the entities are looked up when the resolver runs, after the reads. Captures lie in the main
 * stream, so their links are followed to the paired drawing objects, while a view names its
 * annotations directly and goes to its main-stream counterpart for the scale.
 */
#include "pmi/reading/CATRM_PMINames.hxx"
#include "pmi/reading/CATRM_PMIReaders.hxx"

#include <limits>

namespace tovan::internal {
namespace {

namespace Names = CATRM_PMINames;

//! A camera is a location, two unused triples, the up direction and the target.
constexpr std::size_t CameraValueCount = 12;
//! A placement is the x direction, a second direction in the plane, and the origin.
constexpr std::size_t PlacementValueCount = 9;

gp_XYZ Normalised(gp_XYZ vector)
{
    const double length = vector.Modulus();
    // A zero or nearly zero vector comes back as it is, which avoids a division by zero; (0, 3, 4)
    // has length 5 and gives (0, 0.6, 0.8).
    return length > std::numeric_limits<double>::min() ? vector / length : vector;
}

gp_XYZ TripleAt(const std::vector<double>& values, std::size_t first)
{
    return {values[first], values[first + 1], values[first + 2]};
}

void ReadCamera(const CATSchema_SpecObject& object, CATPMISchema_Capture& capture)
{
    for (const auto& attribute : object.myAttributes) {
        const auto* early = dynamic_cast<const CATSchema_SpecAttributeEarly*>(attribute.get());
        if (!early || early->myReals.size() < CameraValueCount)
            continue;
        // Values 0 to 2 are the location, 6 to 8 the up direction and 9 to 11 the target; 3 to 5
        // are not read.
        capture.myCameraLocation = TripleAt(early->myReals, 0);
        capture.myCameraUp = Normalised(TripleAt(early->myReals, 6));
        capture.myCameraTarget = TripleAt(early->myReals, 9);
        return;
    }
}

//! The annotations that a capture shows: the first links of its first attribute that name any that are known.
void QueueCaptureLinks(const CATSchema_SpecObject& object, CATPMISchema_Capture& capture, CATRM_PMIReadContext& context)
{
    for (const auto& attribute : object.myAttributes) {
        const auto* early = dynamic_cast<const CATSchema_SpecAttributeEarly*>(attribute.get());
        if (!early)
            continue;
        auto resolver = std::make_unique<CATRM_PMILinkedEntitiesResolver>(capture.myLinkedEntities);
        for (const CATSchema_SpecLink& link : early->myFirstLinks) {
            const CATSchema_SpecObject* shown = link.Object() ? context.FindDrawingObject(*link.Object()) : nullptr;
            if (shown)
                resolver->myIdentifiers.push_back(shown->myHeader.myIdentifier);
        }
        // An attribute whose links lead to no drawing object is passed over; the first that yields
        // one ends the search, so the links of several attributes are not merged.
        if (!resolver->myIdentifiers.empty())
            return context.Queue(std::move(resolver));
    }
}

} // namespace

void CATRM_PMILinkedEntitiesResolver::Resolve(const CATBase_PMIData& content)
{
    myTarget.reserve(myIdentifiers.size());
    for (const std::uint32_t identifier : myIdentifiers)
        myTarget.push_back(CATRM_FindPMIEntity<CATPMISchema_Entity>(content, identifier));
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_Capture& capture,
                         CATRM_PMIReadContext& context)
{
    capture.myName = object.myHeader.mySecondName.View();
    QueueCaptureLinks(object, capture, context);
    ReadCamera(object, capture);
}

void CATRM_ReadPMIEntity(const CATSchema_SpecObject& object, CATPMISchema_View& view, CATRM_PMIReadContext& context)
{
    if (const CATSchema_SpecObject* counterpart = context.FindCounterpart(object)) {
        const auto* scale = CATRM_FindEarlyAttribute(*counterpart, Names::ViewScale);
        if (scale && !scale->myReals.empty())
            view.myScale = scale->myReals.front();
    }
    std::vector<double> placement;
    const CATSchema_SpecObject* axis = CATRM_FindLinkedObject(object, Names::ViewPlacementLink);
    if (axis && CATRM_GetSpecDoubleList(*axis, Names::ViewPlacement, placement) &&
        placement.size() >= PlacementValueCount) {
        view.myOrigin = TripleAt(placement, 6);
        view.myXDirection = Normalised(TripleAt(placement, 0));
        // The second direction need not be at right angles to the first, so the product is
        // normalised too: (1, 0, 0) and (1, 1, 0) give about (0, 0, 0.707) and then (0, 0, 1). A
        // zero direction gives a zero normal.
        view.myNormal = Normalised(view.myXDirection.Crossed(Normalised(TripleAt(placement, 3))));
    }
    const CATSchema_SpecObject* annotations = CATRM_FindLinkedObject(object, Names::ViewAnnotationSet);
    if (!annotations)
        return;
    // Dimensions go in before texts, and the view's linked entities keep that order.
    auto resolver = std::make_unique<CATRM_PMILinkedEntitiesResolver>(view.myLinkedEntities);
    for (const std::string_view list : {Names::ViewDimensions, Names::ViewTexts}) {
        for (const CATSchema_SpecObject* annotation : CATRM_GetSpecAttributeValues(*annotations, list))
            resolver->myIdentifiers.push_back(annotation->myHeader.myIdentifier);
    }
    if (!resolver->myIdentifiers.empty())
        context.Queue(std::move(resolver));
}

} // namespace tovan::internal

/*
 * Takes a visitor through the annotation entities by double dispatch. Each Accept calls the Visit
 * of its own static type, goes inside if the answer is true, and ends with Leave. A derived entity
 * has its base class's Accept as its inside, so one object is visited once for each such level,
 * from the most derived one down to the annotation with its leaders.
 */
#include "pmi/entities/CATPMISchema_Entities.hxx"

namespace tovan::internal {
namespace {

//! Visit, then \a inside when the visitor asks for it, then Leave.
template <typename Kind, typename Inside>
void AcceptAround(const Kind& entity, CATBase_PMIEntityVisitor& visitor, Inside inside)
{
    // Leave is called whether or not the visitor went inside, so a visitor can pair the two calls.
    if (visitor.Visit(entity))
        inside();
    visitor.Leave(entity);
}

// For entities with nothing to go into, so the answer of Visit is not used.
template <typename Kind>
void AcceptAlone(const Kind& entity, CATBase_PMIEntityVisitor& visitor)
{
    visitor.Visit(entity);
    visitor.Leave(entity);
}

} // namespace

void CATPMISchema_AcceptAll(const std::vector<CATPMISchema_Handle>& entities, CATBase_PMIEntityVisitor& visitor)
{
    for (const CATPMISchema_Handle& entity : entities) {
        if (entity)
            entity->Accept(visitor);
    }
}

void CATPMISchema_Leader::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAlone(*this, visitor);
}

void CATPMISchema_AnnotationEntity::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(static_cast<const CATPMISchema_AnnotationEntity&>(*this), visitor, [&] {
        for (const CATPMISchema_LeaderHandle& leader : myLeaders) {
            if (leader)
                leader->Accept(visitor);
        }
    });
}

void CATPMISchema_DatumFeature::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(static_cast<const CATPMISchema_DatumFeature&>(*this), visitor,
                 [&] { CATPMISchema_AnnotationEntity::Accept(visitor); });
}

// The qualified call switches virtual dispatch off; a plain Accept would come back here without
// end. The visits run DatumFeatureDrw, DatumFeature, AnnotationEntity, then the leaders, and the
// Leave calls come in reverse.
void CATPMISchema_DatumFeatureDrw::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_DatumFeature::Accept(visitor); });
}

void CATPMISchema_DatumFeatureDft::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_DatumFeature::Accept(visitor); });
}

void CATPMISchema_Text::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_AnnotationEntity::Accept(visitor); });
}

// The annotation level, leaders included, is left before the linked texts are visited.
void CATPMISchema_DatumTarget::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(static_cast<const CATPMISchema_DatumTarget&>(*this), visitor, [&] {
        CATPMISchema_AnnotationEntity::Accept(visitor);
        for (const CATPMISchema_TextHandle& text : myLinkedTexts) {
            if (text)
                text->Accept(visitor);
        }
    });
}

void CATPMISchema_DatumTargetDrw::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_DatumTarget::Accept(visitor); });
}

void CATPMISchema_DatumTargetDft::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_DatumTarget::Accept(visitor); });
}

void CATPMISchema_Tolerance::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_AnnotationEntity::Accept(visitor); });
}

void CATPMISchema_Roughness::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_AnnotationEntity::Accept(visitor); });
}

void CATPMISchema_Dimension::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAlone(*this, visitor);
}

void CATPMISchema_View::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAround(*this, visitor, [&] { CATPMISchema_AcceptAll(myLinkedEntities, visitor); });
}

// Unlike a view, a capture does not pass the visitor on to its linked entities; a visitor that
// needs them reads the list itself.
void CATPMISchema_Capture::Accept(CATBase_PMIEntityVisitor& visitor) const
{
    AcceptAlone(*this, visitor);
}

} // namespace tovan::internal

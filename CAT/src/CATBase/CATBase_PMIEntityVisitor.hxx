#pragma once

#include "CATBase/CATBase_Visitor.hxx"

namespace tovan::internal {

//! \a Template over every kind of annotation entity, in the order of the visitor's operations.
template <template <typename...> class Template>
using CATBase_PMIKinds =
    Template<class CATPMISchema_View, class CATPMISchema_Tolerance, class CATPMISchema_Text,
             class CATPMISchema_Roughness, class CATPMISchema_Leader, class CATPMISchema_DrawingEntity,
             class CATPMISchema_Dimension, class CATPMISchema_DatumTargetDrw, class CATPMISchema_DatumTargetDft,
             class CATPMISchema_DatumTarget, class CATPMISchema_DatumFeatureDrw, class CATPMISchema_DatumFeatureDft,
             class CATPMISchema_DatumFeature, class CATPMISchema_Capture, class CATPMISchema_AnnotationEntity>;

//! Walks annotation entities: a view passes it to its annotations, an annotation to its leaders.
class CATBase_PMIEntityVisitor : public CATBase_PMIKinds<CATBase_Visitor>
{};

template <bool Descend>
struct CATBase_PMIVoidVisitorOf
{
    template <typename... Kinds>
    using Apply = CATBase_VoidVisitor<CATBase_PMIEntityVisitor, Descend, Kinds...>;
};

//! For visitors that act on a few kinds: each other Visit answers \a Descend.
template <bool Descend>
using CATBase_PMIVoidEntityVisitor = CATBase_PMIKinds<CATBase_PMIVoidVisitorOf<Descend>::template Apply>;

} // namespace tovan::internal

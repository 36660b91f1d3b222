#pragma once

#include "CATBase/CATBase_EntityKinds.hxx"
#include "CATBase/CATBase_Visitor.hxx"

namespace tovan::internal {

//! A visitor over the solid-modeller entities.
class CATBase_EntityVisitor : public CATBase_EntityKinds::Apply<CATBase_Visitor>
{};

template <bool Descend>
struct CATBase_VoidEntityVisitorOf
{
    template <typename... Kinds>
    using Type = CATBase_VoidVisitor<CATBase_EntityVisitor, Descend, Kinds...>;
};

//! For visitors that act on a few kinds: each other Visit answers \a Descend.
template <bool Descend>
using CATBase_VoidEntityVisitor = CATBase_EntityKinds::Apply<CATBase_VoidEntityVisitorOf<Descend>::template Type>;

} // namespace tovan::internal

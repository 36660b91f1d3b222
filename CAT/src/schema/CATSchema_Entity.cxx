/*
 * Walks an entity and its links depth first, handing the visitor each entity as its own class. A
 * table indexed by the kind picks the function that casts to that class, so the kind tag must
 * match the object.
 */
#include "CATBase/CATBase_EntityVisitor.hxx"
#include "schema/CATSchema_Entities.hxx"

#include <unordered_set>

namespace tovan::internal {
namespace {

class Walk
{
public:
    explicit Walk(CATBase_EntityVisitor& visitor) : myVisitor(visitor) {}

    void Enter(const CATSchema_Entity& entity)
    {
        static constexpr auto EnterByKind =
            CATBase_EntityKinds::MakeTable([]<typename Row>(Row) { return &Walk::EnterAs<typename Row::Entity>; });
        EnterByKind[entity.Kind()](*this, entity);
    }

private:
    template <typename Kind>
    static void EnterAs(Walk& walk, const CATSchema_Entity& entity)
    {
        if (walk.myVisitor.Visit(static_cast<const Kind&>(entity)))
            walk.EnterLinks(entity);
        walk.myVisitor.Leave(static_cast<const Kind&>(entity));
    }

    void EnterLinks(const CATSchema_Entity& entity)
    {
        // An entity is marked only once Visit has answered true: if the visitor declines it at one
        // link, a later link can still lead into its own links.
        if (!myWalked.insert(&entity).second)
            return;
        for (const CATSchema_Entity* link : entity.myReferences)
            Enter(*link);
    }

    CATBase_EntityVisitor& myVisitor;
    std::unordered_set<const CATSchema_Entity*> myWalked;
};

} // namespace

void CATSchema_Entity::Accept(CATBase_EntityVisitor& visitor) const
{
    Walk(visitor).Enter(*this);
}

} // namespace tovan::internal

#pragma once

#include "schema/CATSchema_Entity.hxx"

namespace tovan::internal {

//! Owns the solid-modeller entities of a part.
class CATSchema_EntityTable
{
public:
    using Entities = std::vector<boost::intrusive_ptr<CATSchema_Entity>>;

    CATSchema_EntityTable() = default;

    //! \param entities in ascending order of their IDs
    explicit CATSchema_EntityTable(Entities entities) : myEntities(std::move(entities)) {}

    //! Null when no entity has that ID. The ID 0 names nothing.
    const CATSchema_Entity* Find(std::uint64_t id) const;

    const Entities& All() const { return myEntities; }

private:
    Entities myEntities;
};

} // namespace tovan::internal

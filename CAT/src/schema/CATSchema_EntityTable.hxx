#pragma once

#include "schema/CATSchema_Entity.hxx"

#include <memory>
#include <memory_resource>

namespace tovan::internal {

//! Owns the solid-modeller entities of a part, which it makes in memory of its own, their links included: a part's
//! entities are made together and go together, so that one block holds many of them. No handle may be taken of them.
class CATSchema_EntityTable
{
public:
    CATSchema_EntityTable() = default;
    CATSchema_EntityTable(CATSchema_EntityTable&&) noexcept = default;
    CATSchema_EntityTable& operator=(CATSchema_EntityTable&& other) noexcept;
    CATSchema_EntityTable(const CATSchema_EntityTable&) = delete;
    CATSchema_EntityTable& operator=(const CATSchema_EntityTable&) = delete;
    ~CATSchema_EntityTable();

    //! A new entity that the table owns but does not list until List is called.
    template <typename Kind>
    Kind& Make()
    {
        if (!myMemory)
            myMemory = std::make_unique<std::pmr::monotonic_buffer_resource>();
        myMade.push_back(nullptr); // So that nothing made is lost when making the next fails.
        Kind* entity = ::new (myMemory->allocate(sizeof(Kind), alignof(Kind))) Kind();
        entity->KeepLinksIn(*myMemory);
        myMade.back() = entity;
        return *entity;
    }

    //! Lists the entities that have been made, those of ID 0 apart, in ascending order of their IDs.
    void List();

    //! Null when no listed entity has that ID. The ID 0 names nothing.
    const CATSchema_Entity* Find(std::uint64_t id) const;

    const std::vector<const CATSchema_Entity*>& All() const { return myListed; }

private:
    void Destroy();

    std::unique_ptr<std::pmr::monotonic_buffer_resource> myMemory; //!< Made with the first entity.
    std::vector<CATSchema_Entity*> myMade;                         //!< Null in place of one whose making failed.
    std::vector<const CATSchema_Entity*> myListed;
};

} // namespace tovan::internal

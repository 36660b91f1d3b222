#pragma once

#include "CATBase/CATBase_EntityKinds.hxx"

#include <tovan/base/Base_HandledObject.hxx>

#include <algorithm>
#include <memory>
#include <memory_resource>
#include <vector>

namespace tovan::internal {

class CATBase_EntityVisitor;

//! A geometric or topological entity of a part. Its CATSchema_EntityTable owns it and all that it links.
//! Its numbers and counts are as the document gave them: whoever uses one checks that it makes sense.
//! Include CATSchema_Entities.hxx to use the kind tests.
class CATSchema_Entity : public Base_HandledObject
{
public:
    //! No chain of links holds more entities than this, so a recursion along links needs no limit of its own.
    static constexpr int MaxDepth = 256;

    //! \tparam T a kind, or a family such as CATSchema_Curve
    template <typename T>
    bool Is() const
    {
        constexpr std::uint64_t kinds = CATBase_EntityKinds::MaskOf<T>();
        return ((kinds >> myKind) & 1) != 0;
    }

    //! Null when the entity is of another kind.
    template <typename T>
    const T* As() const
    {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }

    //! The link at \a index; null when there is none or it is of another kind.
    template <typename T = CATSchema_Entity>
    const T* Link(std::size_t index) const
    {
        return index < myReferences.size() ? myReferences[index]->As<T>() : nullptr;
    }

    //! The first of the links that are a \a T, or null.
    template <typename T>
    const T* FindFirstLinked() const
    {
        for (const CATSchema_Entity* link : myReferences) {
            if (const T* found = link->As<T>())
                return found;
        }
        return nullptr;
    }

    //! All links that are a \a T, in order.
    template <typename T>
    std::vector<const T*> CollectLinked() const
    {
        std::vector<const T*> result;
        result.reserve(myReferences.size());
        for (const CATSchema_Entity* link : myReferences) {
            if (const T* found = link->As<T>())
                result.push_back(found);
        }
        return result;
    }

    //! How many references the record stored, those to records that are not read included.
    std::size_t StoredLinkCount() const { return myReferences.size() + myUnreadPlaces.size(); }

    //! The link that the record stored at \a place; null when it is to a record that is not read, or of another kind.
    //! Rules that the document states by position, such as "the first link", go by these places.
    template <typename T = CATSchema_Entity>
    const T* StoredLink(std::size_t place) const
    {
        const auto unread = std::ranges::lower_bound(myUnreadPlaces, place);
        if (unread != myUnreadPlaces.end() && *unread == place)
            return nullptr;
        return Link<T>(place - static_cast<std::size_t>(unread - myUnreadPlaces.begin()));
    }

    //! The place at which the record stored the link myReferences[\a index].
    std::size_t StoredPlaceOf(std::size_t index) const
    {
        std::size_t place = index;
        for (const std::uint32_t unread : myUnreadPlaces) {
            if (unread > place)
                break;
            ++place;
        }
        return place;
    }

    //! Keeps of \a values those whose links the entity has, so that they follow myReferences. Value i is that of the
    //! link stored at place \a first + i; values past the stored links are kept.
    template <typename Value>
    void KeepValuesOfLinks(std::vector<Value>& values, std::size_t first = 0) const
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!std::ranges::binary_search(myUnreadPlaces, first + i))
                values[kept++] = std::move(values[i]);
        }
        values.resize(kept);
    }

    //! Calls Visit, walks the links if it answers true, and calls Leave. An entity is visited once for each link to it,
    //! but its own links are walked only the first time, so that sharing cannot make a walk exponential.
    void Accept(CATBase_EntityVisitor& visitor) const;

    //! The place of the entity's class in CATBase_EntityKinds.
    std::size_t Kind() const { return myKind; }

    //! Keeps the links in \a memory, which must outlive the entity, from now on. The entity must have no link yet.
    void KeepLinksIn(std::pmr::memory_resource& memory)
    {
        std::destroy_at(&myReferences);
        std::construct_at(&myReferences, &memory);
    }

protected:
    CATSchema_Entity() = default;

    std::uint8_t myKind = 0;

public:
    std::uint64_t myID = 0;
    std::pmr::vector<const CATSchema_Entity*> myReferences; //!< The links. None is null, and they form no cycle.
    //! The places, in ascending order, of the stored references that are not in myReferences: those to records that
    //! are not read, and to the record of ID 0.
    std::vector<std::uint32_t> myUnreadPlaces;
};

//! Base of each final entity class: tags the object with its kind.
template <typename Self, typename Family>
class CATSchema_Tagged : public Family
{
protected:
    CATSchema_Tagged()
    {
        constexpr std::uint8_t kind = CATBase_EntityKinds::IndexOf<Self>();
        this->myKind = kind;
    }
};

} // namespace tovan::internal

#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <tovan/base/Base_ByteView.hxx>

#include <span>
#include <vector>

namespace tovan::internal {

//! The record index of a part: its feature records and geometry records, read ahead of the solid-modeller entities
//! that they name, so that those can be read for them.
class CATRM_RecordIndex
{
public:
    //! Reads the records into the feature records and geometry records of \a part, which stay untied until Link.
    //! \throws CATRM_InvalidSource
    CATRM_RecordIndex(Base_ByteView stream, CATBase_PartModel& part);

    //! The IDs of the entities that the records name.
    std::vector<std::uint64_t> EntityIDs() const;

    //! Ties the records to each other and to the part's features and entities, which must have been read.
    void Link() const;

private:
    //! A list of IDs: a run of myIDs.
    struct IDList
    {
        std::uint32_t myFirst = 0;
        std::uint32_t myCount = 0;
    };

    struct EntryRecord
    {
        std::uint32_t myID = 0;
        std::uint32_t myOwner = 0;
        bool myHasOwner = false;
        IDList myObjects;
        IDList myEntities;
        IDList myEntries;
        CATBase_BrpEntry* myNode = nullptr;
    };

    struct ObjectRecord
    {
        std::uint32_t myID = 0;
        std::uint32_t myOwner = 0;
        IDList myObjects;
        IDList myEntities;
        CATBase_BrpObject* myNode = nullptr;
    };

    void ReadEntry(Base_ByteView& stream);
    void ReadObject(Base_ByteView& stream);
    IDList ReadIDs(Base_ByteView& view, std::size_t count);
    IDList ReadTaggedList(Base_ByteView& view);
    std::span<const std::uint32_t> IDsOf(IDList list) const;
    std::vector<const CATSchema_Entity*> Entities(IDList list) const;

    CATBase_PartModel& myPart;
    std::uint8_t myVersion = 0;
    std::vector<std::uint32_t> myIDs; //!< Those of all lists, each list in a row.
    //! In ascending order of their IDs, and only the first record of an ID: it is the one that counts.
    std::vector<EntryRecord> myEntries;
    std::vector<ObjectRecord> myObjects;
};

} // namespace tovan::internal

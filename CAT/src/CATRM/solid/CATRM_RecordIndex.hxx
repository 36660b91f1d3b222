#pragma once

#include "CATBase/models/CATBase_PartModel.hxx"

#include <tovan/base/Base_ByteView.hxx>

#include <unordered_map>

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
    struct EntryRecord
    {
        std::uint32_t myOwner = 0;
        bool myHasOwner = false;
        std::vector<std::uint32_t> myObjects;
        std::vector<std::uint32_t> myEntities;
        std::vector<std::uint32_t> myEntries;
        CATBase_BrpEntry* myNode = nullptr;
    };

    struct ObjectRecord
    {
        std::uint32_t myOwner = 0;
        std::vector<std::uint32_t> myObjects;
        std::vector<std::uint32_t> myEntities;
        CATBase_BrpObject* myNode = nullptr;
    };

    void ReadEntry(Base_ByteView& stream);
    void ReadObject(Base_ByteView& stream);
    std::vector<const CATSchema_Entity*> Entities(const std::vector<std::uint32_t>& ids) const;

    CATBase_PartModel& myPart;
    std::uint8_t myVersion = 0;
    std::unordered_map<std::uint32_t, EntryRecord> myEntries;
    std::unordered_map<std::uint32_t, ObjectRecord> myObjects;
};

} // namespace tovan::internal

#pragma once

#include "CATRM/solid/CATRM_CGMFieldReader.hxx"
#include "schema/CATSchema_EntityTable.hxx"

#include <tovan/base/Base_Progress.hxx>

#include <optional>

namespace tovan::internal {

//! A record whose reader stopped before the end of its body.
struct CATRM_CGMLeftover
{
    std::uint16_t myType = 0;
    std::uint64_t myID = 0;
    std::size_t myUnreadBytes = 0;
};

//! What the read of the records met beside the entities.
struct CATRM_CGMRecordReport
{
    std::size_t myReadCount = 0;    //!< Records whose bodies were read.
    std::size_t mySkippedCount = 0; //!< Records of a type that is not read.
    std::vector<CATRM_CGMLeftover> myLeftovers;
    std::optional<double> myRefusedTolerance; //!< Of a stream whose records are not read for it, mm.
};

//! The records whose entities are made: those of the roots' IDs and all that they link, directly or not.
struct CATRM_CGMSelection
{
    std::vector<std::uint64_t> myRoots = {}; //!< IDs that no record has are passed over.
    bool myIsEverything = false;             //!< Every record, whether a root links it or not.
};

//! Makes one entity of each selected record of the \a count records in \a records, links them and reads their
//! bodies, each after those of the entities that it links. References to records of a type that is not read are
//! dropped. Records that are not selected are not decoded, nor checked. The table holds nothing when the work was
//! cancelled.
//! \throws CATRM_InvalidSource when a selected record cannot be read, a reference names no record, the references
//! form a cycle or a chain longer than CATSchema_Entity::MaxDepth.
CATRM_CGMRecordReport CATRM_CGMBuildEntities(Base_ByteView records, std::size_t count, const CATRM_CGMContext& context,
                                             const CATRM_CGMSelection& selection, CATSchema_EntityTable& table,
                                             const Base_ProgressStatus& progress);

} // namespace tovan::internal

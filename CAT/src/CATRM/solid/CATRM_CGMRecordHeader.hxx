#pragma once

#include "CATRM/solid/CATRM_CGMFieldReader.hxx"

namespace tovan::internal {

//! The header of a record of the solid-modeller stream.
struct CATRM_CGMRecordHeader
{
    std::uint16_t myType = 0;
    std::uint64_t myID = 0;     //!< Of an entity, or the value of a container.
    bool myIsContainer = false; //!< The ID is a container's value: the size of what it holds.
    std::uint32_t myBodyLength = 0;
};

//! Reads successive record headers. IDs may be stored as differences from the one before.
class CATRM_CGMRecordReader
{
public:
    explicit CATRM_CGMRecordReader(const CATRM_CGMContext& context) : myContext(context) {}

    //! The header at the cursor; the body follows it.
    CATRM_CGMRecordHeader Next(Base_ByteView& view);

private:
    std::uint64_t ReadObjectID(CATRM_CGMFieldReader& fields);

    const CATRM_CGMContext& myContext;
    std::uint64_t myPreviousID = 0;
};

} // namespace tovan::internal

#pragma once

#include "support/ByteWriter.hxx"

#include <optional>

namespace tovan::test {

//! A feature's record of a record index.
struct RecordIndexEntry
{
    std::uint32_t myID = 0;
    std::optional<std::uint32_t> myOwner = {}; //!< The feature's identifier.
    std::vector<std::uint32_t> myObjects = {};
    std::vector<std::uint32_t> myEntities = {};
    std::vector<std::uint32_t> myEntries = {}; //!< Of version 12 on.
};

//! A geometry record of a record index.
struct RecordIndexObject
{
    std::uint32_t myID = 0;
    std::uint32_t myOwner = 0; //!< A feature's record.
    std::vector<std::uint32_t> myObjects = {};
    std::vector<std::uint32_t> myEntities = {};
};

//! The record index of a part.
struct RecordIndexStream
{
    Bytes Write() const;

    std::uint8_t myVersion = 16;
    std::endian myOrder = std::endian::little;
    std::vector<RecordIndexEntry> myFirstEntries = {}; //!< Of version 16 on.
    std::vector<RecordIndexEntry> myEntries = {};
    std::vector<RecordIndexObject> myObjects = {};
};

} // namespace tovan::test

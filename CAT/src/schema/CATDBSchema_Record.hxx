#pragma once

#include <tovan/base/Base_ByteView.hxx>

#include <variant>
#include <vector>

namespace tovan::internal {

struct CATDBSchema_EntityUUID
{
    std::array<std::uint8_t, 16> myUUID;
};

struct CATDBSchema_EntityType
{
    std::string myFirstString;
    std::string mySecondString;
};

//! The feature stream of a product.
struct CATDBSchema_ObjectSpecsModellerContainer
{
    Base_ByteView::Bytes myBody; //!< Points into the bytes that the record was read from.
};

//! A record of a product's data stream.
using CATDBSchema_Record =
    std::variant<CATDBSchema_EntityUUID, CATDBSchema_EntityType, CATDBSchema_ObjectSpecsModellerContainer>;

struct CATDBSchema_RecordGroup
{
    std::uint32_t myValue = 0;
    std::vector<CATDBSchema_Record> myRecords;
};

} // namespace tovan::internal

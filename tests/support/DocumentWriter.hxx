#pragma once

#include "support/MarshalWriter.hxx"

#include <map>
#include <optional>

namespace tovan::test {

//! The streams of a part that holds nothing, by the names of their storages: its two empty feature streams.
std::map<std::string, Bytes> EmptyPartStreams();

//! A .CATPart file.
struct PartDocument
{
    Bytes Write() const;

    std::map<std::string, Bytes> myStreams = EmptyPartStreams();
    std::uint32_t myRelease = 21;
    std::string mySavedPath = R"(C:\designs\Part.CATPart)";
};

//! A record of the data stream of a product.
struct ObjectSpecsRecord
{
    static constexpr std::uint16_t ContainerKind = 16380;

    std::uint16_t myKind = ContainerKind;
    Bytes myBody; //!< Padded to whole words.
};

//! A data stream of one group of records.
Bytes ProductDataStream(const std::vector<ObjectSpecsRecord>& records);

//! A .CATProduct file.
struct ProductDocument
{
    Bytes Write() const;

    Bytes myFeatureStream;
    std::vector<DocumentReference> myReferences = {};
    std::string mySavedPath = R"(C:\designs\Product.CATProduct)";
    std::uint32_t myRelease = 21;
    std::optional<Bytes> myDataStream = std::nullopt; //!< In place of one container record of myFeatureStream.
};

} // namespace tovan::test

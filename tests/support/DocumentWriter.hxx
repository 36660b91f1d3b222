#pragma once

#include "support/MarshalWriter.hxx"

#include <map>

namespace tovan::test {

//! The streams of a part that holds nothing, by the names of their storages.
std::map<std::string, Bytes> EmptyPartStreams();

//! A .CATPart file.
struct PartDocument
{
    Bytes Write() const;

    std::map<std::string, Bytes> myStreams = EmptyPartStreams();
    std::uint32_t myRelease = 21;
};

//! A .CATProduct file.
struct ProductDocument
{
    Bytes Write() const;

    Bytes myFeatureStream;
    std::vector<DocumentReference> myReferences = {};
    std::string mySavedPath = R"(C:\designs\Product.CATProduct)";
    std::uint32_t myRelease = 21;
};

} // namespace tovan::test

#pragma once

#include "support/ByteWriter.hxx"

#include <string>

namespace tovan::test {

//! Writes a storage container. Objects are known by their ids, so that a test can also list them wrongly.
class ContainerWriter
{
public:
    using Id = std::uint32_t;

    enum class Kind
    {
        Kind2,
        Kind3
    };

    static constexpr Id Root = 0;

    explicit ContainerWriter(Kind kind = Kind::Kind2) : myKind(kind) {}

    Id AddStorage(Id parent, std::string name);

    //! The data is stored in two extents, the second of which comes first in the file.
    Id AddStream(Id parent, std::string name, Bytes data);

    //! Lists an object in a storage, whether or not it exists or is listed already.
    void List(Id storage, Id child) { myObjects[storage].myChildren.push_back(child); }

    Bytes Finish() const;

private:
    struct Object
    {
        std::string myName;
        bool myIsStorage = true;
        Bytes myData = {};
        std::vector<Id> myChildren = {};
    };

    Id Add(Id parent, Object object);
    void WriteEntry(Id id, ByteWriter& directory, ByteWriter& body) const;
    std::size_t BodyOffset() const;
    Bytes Assemble(const Bytes& body, Bytes directory) const;

    Kind myKind;
    std::vector<Object> myObjects = {{"Root"}};
};

} // namespace tovan::test

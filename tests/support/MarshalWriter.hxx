#pragma once

#include "support/ByteWriter.hxx"

#include <set>
#include <string>

namespace tovan::test {

//! Writes the values of a property stream, after its header and the opening of its top object.
class MarshalWriter
{
public:
    explicit MarshalWriter(const std::string& topClass, std::endian order = std::endian::little);

    MarshalWriter& Integer(std::int32_t value);
    MarshalWriter& ByteArray(const Bytes& bytes);
    MarshalWriter& BeginObject(const std::string& className);
    MarshalWriter& EndObject();
    MarshalWriter& StringObject(std::string_view text);
    MarshalWriter& ByteVector(const Bytes& bytes);

    //! A whole symbol property around \a record.
    MarshalWriter& Symbol(const Bytes& record);

    //! Closes the top object.
    Bytes Finish() { return EndObject().myWriter.Data(); }

private:
    ByteWriter myWriter;
    std::set<std::string> myClassesMet;
};

//! A document that a part or product refers to, or that document itself.
struct DocumentReference
{
    std::string myPath;
    std::string myKind = "CATPart";
    std::string myLinkKind = "File";
};

Bytes SymbolRecord(const DocumentReference& document);

Bytes StoragePropertyStream(std::string_view storageName);

//! External links know each of \a references by its place in the list, counted from 1.
Bytes DocumentPropertyStream(const DocumentReference& self, const std::vector<DocumentReference>& references);

} // namespace tovan::test

#pragma once

#include <tovan/base/Base_ByteView.hxx>

#include <vector>

namespace tovan::internal {

//! The vocabulary of a marshalled stream: one serialised object, in which every value follows a one-byte tag and
//! every object has a header and a closing byte. A class is named only in the header of its first object.
class CATRM_MarshalBufferParser
{
public:
    //! Reads the stream's header, which sets the byte order, and the name of its top class.
    explicit CATRM_MarshalBufferParser(Base_ByteView::Bytes stream);

    std::string_view TopClass() const { return myClassesMet.front(); }

    template <typename Integer>
    Integer ReadInteger()
    {
        SkipTag();
        return myView.Read<Integer>();
    }

    Base_ByteView ReadByteArray();

    //! A byte array of which only the first byte counts.
    std::uint8_t ReadByte() { return ReadByteArray().Peek(); }

    void BeginObject(std::string_view className);
    void EndObject() { SkipTag(); }

    std::string ReadStringObject();
    std::vector<std::uint8_t> ReadByteVector();

    const Base_ByteView& View() const { return myView; }

private:
    void ReadHeader();
    std::string_view ReadString();
    void SkipTag() { myView.Skip(1); }

    Base_ByteView myView;
    std::vector<std::string_view> myClassesMet;
};

} // namespace tovan::internal

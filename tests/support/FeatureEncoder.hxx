#pragma once

#include "support/ByteWriter.hxx"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tovan::test {

struct FeatureLayout
{
    std::uint32_t myVersion = 38;
    bool myIsFramed = true;
    std::endian myOrder = std::endian::little;
    std::string myOptions = "NOTHING-CNEXTINFOS";
};

//! A link to an object of the same stream, to another stream, or to nothing.
struct FeatureLink
{
    static FeatureLink ToDocument(std::uint32_t number) { return {std::nullopt, number}; }
    static FeatureLink ToOtherStream(std::uint32_t identifier) { return {identifier, 0}; }

    std::optional<std::uint32_t> myObject = std::nullopt;
    std::optional<std::uint32_t> myDocument = std::nullopt;
};

//! Writes the codings of which a feature stream is made: the counterpart of CATRM_SpecDecoder.
class FeatureEncoder
{
public:
    using Write = std::function<void(FeatureEncoder&)>;

    //! Begins a stream with its header.
    explicit FeatureEncoder(FeatureLayout layout);

    std::uint32_t Version() const { return myLayout.myVersion; }
    const FeatureLayout& Layout() const { return myLayout; }

    FeatureEncoder& Raw(const Bytes& bytes);
    FeatureEncoder& Absent() { return Raw({0xFE}); }
    FeatureEncoder& Unsigned(std::size_t value) { return Compact(value, 0x80, 80); }
    FeatureEncoder& Signed(int value) { return Unsigned(static_cast<std::uint32_t>(value)); }
    FeatureEncoder& Real(double value);
    FeatureEncoder& ByteString(const Bytes& bytes) { return Compact(bytes.size(), 0xE5, 23).Raw(bytes); }
    FeatureEncoder& String(const std::string& text);
    FeatureEncoder& Link(const FeatureLink& link);
    FeatureEncoder& LinkSuffix() { return myLayout.myIsFramed ? Unsigned(0) : *this; }
    FeatureEncoder& ListSize(std::size_t size) { return size > 0 ? Unsigned(size).Unsigned(size) : Unsigned(0); }

    //! What \a write writes, in a frame if the layout has them.
    FeatureEncoder& Framed(const Write& write);

    //! Ends the stream with its string table.
    Bytes Finish();

private:
    FeatureEncoder& Compact(std::size_t value, std::uint8_t longLead, std::size_t shortCount);
    FeatureEncoder& U32(std::size_t value) { return Raw(ByteWriter(myLayout.myOrder).U32(value).Data()); }
    FeatureEncoder& NewString(const std::string& text);
    void Patch(std::size_t position, std::size_t value);

    FeatureLayout myLayout;
    Bytes myBytes;
    std::size_t myTableOffsetPosition = 0;
    std::vector<std::string> myStrings;
    std::map<std::string, std::size_t> myStringNumbers;
};

} // namespace tovan::test

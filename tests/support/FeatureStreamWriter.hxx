#pragma once

#include "support/FeatureEncoder.hxx"

#include <deque>
#include <variant>

namespace tovan::test {

//! A list of links as a value holds external links only.
using FeatureValue = std::variant<std::monostate, bool, int, double, std::string, Bytes, std::vector<int>,
                                  std::vector<double>, std::vector<std::string>, std::vector<FeatureLink>>;

struct EarlyAttribute
{
    std::vector<int> myFirstIntegers = {};
    std::vector<double> myReals = {};
    std::vector<std::string> myStrings = {};
    std::vector<int> mySecondIntegers = {};
    std::vector<FeatureLink> myFirstLinks = {};
    std::vector<FeatureLink> mySecondLinks = {};
    std::uint32_t myNumber = 0;
};

//! An object being described to a FeatureStreamWriter. It converts to a link to itself.
class FeatureObject
{
public:
    std::uint32_t Identifier() const { return myIdentifier; }
    operator FeatureLink() const { return {myIdentifier}; }

    //! Takes the place of the identifier that the writer gave. Links made before keep the old one.
    FeatureObject& Identifier(std::uint32_t identifier);
    FeatureObject& Key(std::uint32_t key);
    FeatureObject& Number(std::uint32_t number);
    FeatureObject& Reference(FeatureLink link);
    FeatureObject& Owner(FeatureLink link);

    //! Attributes of a feature or a literal.
    FeatureObject& Value(const std::string& name, const FeatureValue& value, std::uint32_t number = 0);
    FeatureObject& Link(const std::string& name, FeatureLink link);
    FeatureObject& Links(const std::string& name, const std::vector<FeatureLink>& links);

    //! An attribute of an early object.
    FeatureObject& Early(const std::string& name, const EarlyAttribute& attribute);

    FeatureObject& NamedValue(const std::string& name, const FeatureValue& value);

    //! For the layouts that the functions above do not write: each takes the place of what they would. A content item
    //! may go without a definition, for an attribute that the object lacks.
    FeatureObject& RawAttribute(FeatureEncoder::Write definition, FeatureEncoder::Write contentItem = {});
    FeatureObject& RawHeaderLink(FeatureEncoder::Write link);
    FeatureObject& RawContentHeader(FeatureEncoder::Write header);
    FeatureObject& RawContent(FeatureEncoder::Write content);
    FeatureObject& RawNamedValue(FeatureEncoder::Write namedValue);

private:
    friend class FeatureStreamWriter;

    enum class Kind : std::uint8_t
    {
        Feature = 0,
        Literal = 2,
        Early = 3
    };

    //! Whether it is an entry that makes an object, which has a content and named values.
    bool IsObject() const { return !myUnknownEntry; }

    void WriteEntry(FeatureEncoder& out) const;
    void WriteHeader(FeatureEncoder& out) const;
    void WriteEarlyEntry(FeatureEncoder& out) const;
    void WriteContent(FeatureEncoder& out) const;
    void WriteContentHeader(FeatureEncoder& out) const;

    Kind myKind = Kind::Feature;
    std::uint32_t myIdentifier = 0;
    std::uint32_t myKey = 0;
    std::optional<std::uint32_t> myNumber;
    std::string myTypeName;
    std::string mySecondName;
    FeatureValue myLiteralValue;
    FeatureLink myReference;
    FeatureLink myOwner;
    FeatureEncoder::Write myHeaderLink;
    FeatureEncoder::Write myContentHeader;
    FeatureEncoder::Write myContent;
    FeatureEncoder::Write myUnknownEntry; //!< Its kind byte and what follows.
    std::vector<FeatureEncoder::Write> myDefinitions;
    std::vector<FeatureEncoder::Write> myContentItems;
    std::vector<FeatureEncoder::Write> myNamedValues;
};

//! Writes a feature stream. Objects get the identifiers 1, 2, 3... and stay valid as long as the writer:
//!
//!     FeatureStreamWriter stream;
//!     FeatureObject& pad = stream.AddFeature("Pad", "Solid");
//!     stream.AddFeature("HybridBody").Value("MMAlias", "Housing").Links("_FtrList", {pad});
//!     const Bytes bytes = stream.Data();
class FeatureStreamWriter
{
public:
    explicit FeatureStreamWriter(FeatureLayout layout = {}) : myLayout(std::move(layout)) {}

    //! The two names are those of CATSchema_SpecHeader.
    FeatureObject& AddFeature(const std::string& typeName, const std::string& secondName = {});
    FeatureObject& AddLiteral(const std::string& typeName, FeatureValue value, const std::string& secondName = {});
    FeatureObject& AddEarly(const std::string& typeName, const std::string& secondName = {});

    //! An entry of a kind that makes no object. It takes an identifier all the same.
    void AddUnknownEntry(FeatureEncoder::Write entry) { AddFeature({}).myUnknownEntry = std::move(entry); }

    //! Adds an entry to the external-link table, which streams have from version 35 on.
    void AddExternalLink(FeatureLink link) { myExternalLinks.push_back(link); }

    Bytes Data() const;

private:
    void WriteExternalLinkTable(FeatureEncoder& out) const;

    FeatureLayout myLayout;
    std::deque<FeatureObject> myObjects;
    std::vector<FeatureLink> myExternalLinks;
};

} // namespace tovan::test

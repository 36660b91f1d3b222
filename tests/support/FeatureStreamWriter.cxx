/*
 * Collects descriptions of features and turns them into a feature stream in the layout of a chosen
 * version. Attributes are kept as deferred writers, a definition for the entry of an object and an
 * item for its content, and they run only when the stream is produced. That step writes the
 * external links, the entries, the contents and the named values in this order, going through the
 * objects in the same sequence in the last three. Version checks throughout decide which fields
 * exist, so a change to one must keep the others in step.
 */
#include "support/FeatureStreamWriter.hxx"

namespace tovan::test {
namespace {

using Write = FeatureEncoder::Write;

constexpr std::uint8_t ListFlag = 0x20;
constexpr std::uint8_t LinkTypeCode = 23;

//! By the index of the value's type in FeatureValue.
constexpr auto TypeCodes = std::to_array<std::uint8_t>({LinkTypeCode, 17, 8, 7, 18, 10, 8, 7, 18, 24});
// Like the type codes, this table is indexed by the alternative that a value holds, so a new
// alternative needs an entry at the same position in both.
constexpr auto NamedValueKinds = std::to_array<std::uint8_t>({0, 2, 3, 6, 11, 13, 12, 12, 12, 12});
// Alternatives from this index on count as lists and get the list flag in their definition.
constexpr std::size_t FirstListIndex = 5;

//! Writes a value of any type as an attribute holds it.
struct ValueWriter
{
    void operator()(std::monostate) const { myOut.Absent(); }
    void operator()(bool value) const { myOut.Unsigned(value ? 1 : 0); }
    void operator()(std::uint8_t value) const { myOut.Raw({value}); }
    void operator()(int value) const { myOut.Signed(value); }
    void operator()(double value) const { myOut.Real(value); }
    void operator()(const std::string& value) const { myOut.String(value); }
    // Links as attribute values carry a suffix in framed layouts; the links of early attributes
    // and of content headers are written without it.
    void operator()(const FeatureLink& link) const { myOut.Link(link).LinkSuffix(); }

    template <typename T>
    void operator()(const std::vector<T>& values) const
    {
        // A list that isn't empty has its size written twice, an empty one a single zero. The
        // elements go back through this same writer, which picks the overload for their type.
        myOut.ListSize(values.size());
        std::ranges::for_each(values, *this);
    }

    FeatureEncoder& myOut;
};

// Byte strings and lists of reals must be caught before the general visit, which would write them
// with the doubled list size. The reals recurse, so that the list {1.0, 2.5} is its kind, the
// count 2, and then two values that repeat the kind of a single real.
void WriteNamedValue(FeatureEncoder& out, const FeatureValue& value)
{
    out.Unsigned(NamedValueKinds[value.index()]);
    if (const auto* bytes = std::get_if<Bytes>(&value)) {
        out.ByteString(*bytes);
    } else if (const auto* reals = std::get_if<std::vector<double>>(&value)) {
        out.Unsigned(reals->size());
        for (const double real : *reals)
            WriteNamedValue(out, real);
    } else {
        std::visit(ValueWriter{out}, value);
    }
}

Write Definition(const std::string& name, const FeatureValue& value, std::uint32_t number, bool isList)
{
    // Captures by copy, because the writer runs long after the arguments of this call are gone.
    return [=](FeatureEncoder& out) {
        out.String(name).Unsigned(number).ByteString({isList ? ListFlag : std::uint8_t{0}, TypeCodes[value.index()]});
        out.Absent();
        std::visit(ValueWriter{out}, value);
        out.Absent();
    };
}

// Unlike the lists of other attributes, these have their size written once, even when they aren't
// empty.
template <typename T>
void WriteEarlyList(FeatureEncoder& out, const std::vector<T>& values)
{
    out.Unsigned(values.size());
    for (const T& value : values) {
        if constexpr (std::is_same_v<T, FeatureLink>)
            out.Link(value);
        else
            ValueWriter{out}(value);
    }
}

void WriteEarlyValues(FeatureEncoder& out, const EarlyAttribute& attribute)
{
    WriteEarlyList(out, attribute.myFirstIntegers);
    // Version 25 has just the first integers, 26 adds the further lists, and 27 also adds the byte
    // below.
    if (out.Version() >= 26) {
        WriteEarlyList(out, attribute.myReals);
        WriteEarlyList(out, attribute.myStrings);
        out.Unsigned(0);
        WriteEarlyList(out, attribute.mySecondIntegers);
        out.Unsigned(0);
    }
    if (out.Version() > 26)
        out.Raw({0});
    // Zero stands for no number and takes one value; any other number takes three.
    if (attribute.myNumber == 0)
        out.Unsigned(0);
    else
        out.Unsigned(1).Unsigned(0).Unsigned(attribute.myNumber);
}

FeatureEncoder& WriteStamp(FeatureEncoder& out)
{
    return out.Unsigned(1).Raw({0});
}

void WriteAll(FeatureEncoder& out, const std::vector<Write>& writes)
{
    for (const Write& write : writes)
        write(out);
}

} // namespace

FeatureObject& FeatureObject::Identifier(std::uint32_t identifier)
{
    myIdentifier = identifier;
    return *this;
}

FeatureObject& FeatureObject::Key(std::uint32_t key)
{
    myKey = key;
    return *this;
}

FeatureObject& FeatureObject::Number(std::uint32_t number)
{
    myNumber = number;
    return *this;
}

FeatureObject& FeatureObject::Reference(FeatureLink link)
{
    myReference = link;
    return *this;
}

FeatureObject& FeatureObject::Owner(FeatureLink link)
{
    myOwner = link;
    return *this;
}

FeatureObject& FeatureObject::Value(const std::string& name, const FeatureValue& value, std::uint32_t number)
{
    // The value is part of the definition, so no item is added to the content.
    return RawAttribute(Definition(name, value, number, value.index() >= FirstListIndex));
}

FeatureObject& FeatureObject::Link(const std::string& name, FeatureLink link)
{
    // The definition gets an empty value, whose index 0 selects the type code of links; the link
    // itself goes into the content item.
    return RawAttribute(Definition(name, {}, 0, false), [=](FeatureEncoder& out) { out.String(name).Link(link); });
}

FeatureObject& FeatureObject::Links(const std::string& name, const std::vector<FeatureLink>& links)
{
    return RawAttribute(Definition(name, {}, 0, true),
                        [=](FeatureEncoder& out) { ValueWriter{out.String(name)}(links); });
}

FeatureObject& FeatureObject::Early(const std::string& name, const EarlyAttribute& attribute)
{
    // Integers, reals and strings go into the definition, the two lists of links into the content.
    return RawAttribute([=](FeatureEncoder& out) { WriteEarlyValues(out.String(name).Absent(), attribute); },
                        [=](FeatureEncoder& out) {
                            out.String(name).Absent();
                            WriteEarlyList(out, attribute.myFirstLinks);
                            WriteEarlyList(out, attribute.mySecondLinks);
                            out.Raw({0});
                        });
}

FeatureObject& FeatureObject::NamedValue(const std::string& name, const FeatureValue& value)
{
    return RawNamedValue([=](FeatureEncoder& out) { WriteNamedValue(out.String(name), value); });
}

// An empty writer leaves out its half, so an object may have a different number of definitions and
// content items.
FeatureObject& FeatureObject::RawAttribute(Write definition, Write contentItem)
{
    if (definition)
        myDefinitions.push_back(std::move(definition));
    if (contentItem)
        myContentItems.push_back(std::move(contentItem));
    return *this;
}

FeatureObject& FeatureObject::RawHeaderLink(Write link)
{
    myHeaderLink = std::move(link);
    return *this;
}

FeatureObject& FeatureObject::RawContentHeader(Write header)
{
    myContentHeader = std::move(header);
    return *this;
}

FeatureObject& FeatureObject::RawContent(Write content)
{
    myContent = std::move(content);
    return *this;
}

FeatureObject& FeatureObject::RawNamedValue(Write namedValue)
{
    myNamedValues.push_back(std::move(namedValue));
    return *this;
}

void FeatureObject::WriteEntry(FeatureEncoder& out) const
{
    // A custom entry replaces everything, including the kind byte, but still ends with the stamp
    // from version 35 on.
    if (myUnknownEntry) {
        myUnknownEntry(out);
        if (out.Version() >= 35)
            WriteStamp(out);
        return;
    }
    out.Raw({static_cast<std::uint8_t>(myKind)});
    // Early entries have a layout of their own, with neither frames nor a header link, and place
    // their stamp themselves.
    if (myKind == Kind::Early)
        return WriteEarlyEntry(out);

    // The lambda can use the captured encoder because a frame passes that very encoder as the
    // argument.
    out.Framed([&](auto&) { WriteHeader(out); });
    if (myHeaderLink)
        myHeaderLink(out);
    else
        out.Unsigned(0);
    out.Framed([&](auto&) { WriteAll(out, myDefinitions); }).Absent();
    // A literal carries its value in its entry, after the definitions, under the same type codes
    // that attributes use.
    if (myKind == Kind::Literal) {
        out.Unsigned(0).Unsigned(TypeCodes[myLiteralValue.index()]).Unsigned(0).String(mySecondName);
        std::visit(ValueWriter{out}, myLiteralValue);
    }
    if (out.Version() >= 35)
        WriteStamp(out);
}

void FeatureObject::WriteHeader(FeatureEncoder& out) const
{
    const Bytes identifier = ByteWriter().U32(myIdentifier).Data();
    if (out.Version() > 30) {
        // The flag 0x08 announces the optional number, so it must be set exactly when the number
        // is written below. Versions up to 30 leave the number out.
        out.Raw({0, static_cast<std::uint8_t>(myNumber ? 0x08 : 0)}).String(mySecondName).String(myTypeName);
        WriteStamp(out.ByteString(identifier));
        if (myNumber)
            out.Unsigned(*myNumber);
        out.Unsigned(myKey).Unsigned(0).Unsigned(0).Raw({0});
        return;
    }
    out.String(myTypeName).Unsigned(myKey).Unsigned(0);
    if (out.Version() > 14)
        out.Unsigned(0);
    // Writes zero bytes, two of them above version 18 and one up to it.
    WriteStamp(out).Raw(Bytes(out.Version() > 18 ? 2 : 1)).ByteString(identifier);
    // This byte depends on an option in the stream's header and not on the version.
    if (out.Layout().myOptions.find("UpdateVersion") != std::string::npos)
        out.Raw({0});
    out.Unsigned(0);
}

void FeatureObject::WriteEarlyEntry(FeatureEncoder& out) const
{
    out.String(mySecondName).String(myTypeName).ByteString(ByteWriter().U32(myIdentifier).Data());
    out.Unsigned(0).Unsigned(myKey).Raw({0});
    // Up to version 25 no count precedes the definitions.
    if (out.Version() > 25)
        out.Unsigned(myDefinitions.size());
    if (out.Version() > 32)
        WriteStamp(out);
    WriteAll(out, myDefinitions);
    out.Unsigned(0);
}

void FeatureObject::WriteContent(FeatureEncoder& out) const
{
    // Custom content replaces the header as well, whereas a custom content header leaves the items
    // in place.
    if (myContent)
        return myContent(out);
    if (myContentHeader)
        myContentHeader(out);
    else
        WriteContentHeader(out);
    // Early objects state the number of their items; the others put them in a frame and close the
    // list with an absent mark.
    if (myKind == Kind::Early)
        WriteAll(out.Unsigned(myContentItems.size()), myContentItems);
    else
        out.Framed([&](auto&) { WriteAll(out, myContentItems); }).Absent();
}

void FeatureObject::WriteContentHeader(FeatureEncoder& out) const
{
    out.Raw({0x15}); // Both kinds of header have a reference and an owner with these flags.
    // Before version 29 the absent mark follows the two links; from 29 on it precedes them.
    if (out.Version() < 29) {
        out.Link(myReference).Link(myOwner).Absent();
        return;
    }
    out.Absent();
    // The extra byte is left out when the reference leads to a document.
    if (out.Version() >= 35 && !myReference.myDocument)
        out.Raw({0});
    out.Link(myReference).Link(myOwner);
}

FeatureObject& FeatureStreamWriter::AddFeature(const std::string& typeName, const std::string& secondName)
{
    FeatureObject& object = myObjects.emplace_back();
    // Taken after the object is added, so identifiers start at 1 unless a test sets another.
    object.myIdentifier = static_cast<std::uint32_t>(myObjects.size());
    object.myTypeName = typeName;
    object.mySecondName = secondName;
    return object;
}

FeatureObject& FeatureStreamWriter::AddLiteral(const std::string& typeName, FeatureValue value,
                                               const std::string& secondName)
{
    FeatureObject& literal = AddFeature(typeName, secondName);
    literal.myKind = FeatureObject::Kind::Literal;
    literal.myLiteralValue = std::move(value);
    return literal;
}

FeatureObject& FeatureStreamWriter::AddEarly(const std::string& typeName, const std::string& secondName)
{
    FeatureObject& object = AddFeature(typeName, secondName);
    object.myKind = FeatureObject::Kind::Early;
    return object;
}

void FeatureStreamWriter::WriteExternalLinkTable(FeatureEncoder& out) const
{
    // Earlier versions have a single absent mark here, and external links that were added are not
    // written.
    if (out.Version() < 35) {
        out.Absent();
        return;
    }
    out.Unsigned(myExternalLinks.size());
    for (const FeatureLink& link : myExternalLinks)
        out.Link(link).ByteString({}).Unsigned(0);
}

Bytes FeatureStreamWriter::Data() const
{
    FeatureEncoder out(myLayout);
    // The member pointer lets entries and contents share one loop that frames them object by
    // object.
    const auto writeEntries = [&](void (FeatureObject::*write)(FeatureEncoder&) const, bool all) {
        for (const FeatureObject& object : myObjects) {
            if (all || object.IsObject())
                out.Framed([&](auto&) { (object.*write)(out); });
        }
    };
    // The count lies outside the frame of the link table and covers all entries, also those that
    // are no objects and get neither content nor named values.
    out.Framed([&](auto&) { WriteExternalLinkTable(out); }).Unsigned(myObjects.size());
    out.Framed([&](auto&) { writeEntries(&FeatureObject::WriteEntry, true); }).Raw({0xDE});
    out.Framed([&](auto&) { writeEntries(&FeatureObject::WriteContent, false); });
    out.Framed([&](auto&) {
        // Nothing here identifies the owner of the values, so an object without any still writes a
        // zero count to keep its place.
        for (const FeatureObject& object : myObjects) {
            if (object.IsObject())
                WriteAll(out.Unsigned(object.myNamedValues.size()), object.myNamedValues);
        }
    });
    // Must come last, since the string table can be written only when all strings have been
    // numbered.
    return out.Finish();
}

} // namespace tovan::test

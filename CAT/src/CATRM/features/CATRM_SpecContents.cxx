/*
 * Reads the contents of a stream's objects, which give the links of attributes that were read
 * before. CATRM_ReadSpecContents goes through the objects in order and takes one entry for each. A
 * ContentReader handles the entry: a header whose layout depends on the version, then items that
 * name an attribute and carry its links. Links and fields without a use are decoded all the same,
 * to reach what follows them.
 */
#include "CATRM/features/CATRM_SpecSections.hxx"

#include <tovan/base/Base_Flags.hxx>

#include <typeinfo>

namespace tovan::internal {
namespace {

//! Announces a link that comes with a string, in an item, and an additional link, in an old header.
constexpr std::uint8_t Extension = 0xFD;

//! The fields of a content header.
enum class Field : std::uint8_t
{
    // Bit values, not positions: 0x14 announces a reference (0x04) and an owner (0x10). ReadHeader
    // tests them in stream order, which is not the order of the bits.
    String = 0x01,
    FirstInteger = 0x02,
    Reference = 0x04,
    SecondInteger = 0x08,
    Owner = 0x10,
    StringAndInteger = 0x20,
    LastLink = 0x40
};

enum class OldField : std::uint8_t
{
    Reference = 0x01,
    Integer = 0x02,
    Owner = 0x04,
    IntegerPair = 0x08,
    NoIntegerPair = 0x20
};

//! Old headers with flags up to this hold no link of the object's own.
constexpr std::uint8_t LastUnlinkedOldFlags = 0x0F;

//! The first bytes of an item in a list of named links; any other begins the name.
namespace NamedItem {
constexpr std::uint8_t Plain = 0x05;
constexpr std::uint8_t Numbered = 0x07;
constexpr std::uint8_t Indexed = 0x09;
constexpr std::uint8_t Bare = 0xFB;
} // namespace NamedItem

// Reads the content of one object. It holds references only, so the context and the object must
// outlive it, and the object's attributes must already be in place for the items to find.
class ContentReader
{
public:
    ContentReader(CATRM_OSMReadersContext& context, CATSchema_SpecObject& object)
        : myDecoder(context.Decoder()), myLinks(context.Links()), myObject(object)
    {}

    void Read()
    {
        // Three layouts: flagged headers from version 29 on, and before that either an absent
        // marker with a single link or an old header.
        if (myDecoder.Version() >= 29) {
            ReadHeader();
        } else if (myDecoder.Accept(CATRM_SpecDecoder::Absent)) {
            myObject.mySecondContentLink = myLinks.ReadLink();
            // Below version 26 this form has no items, only the two closing lists.
            if (myDecoder.Version() < 26)
                return SkipOldEarlyLinks();
        } else {
            ReadOldHeader();
        }

        // typeid compares the exact dynamic type, so an object of a class derived from
        // CATSchema_SpecEarly would take the other branch.
        if (typeid(myObject) == typeid(CATSchema_SpecEarly)) {
            for (std::size_t count = myDecoder.ReadCount(); count > 0; --count)
                ReadEarlyItem();
        } else {
            myDecoder.SkipFrame();
            // These items have no count; an absent marker ends them. Those of early objects are
            // counted instead.
            while (!myDecoder.Accept(CATRM_SpecDecoder::Absent))
                ReadItem();
        }
    }

private:
    void SkipLink() { myLinks.ReadLink(); }

    void ReadHeader()
    {
        const Base_Flags<Field> fields(myDecoder.ReadByte());
        if (fields.Has(Field::String))
            myDecoder.SkipString();
        // Below version 35 a header without the string has a link here and no first integer, even
        // if that bit is set. Fields of 0x02 thus skip a link in version 30 and an integer in
        // version 35.
        if (!fields.Has(Field::String) && myDecoder.Version() < 35)
            SkipLink();
        else if (fields.Has(Field::FirstInteger))
            myDecoder.SkipUnsigned();
        if (fields.Has(Field::Reference))
            myObject.myFirstContentLink = myLinks.ReadReferenceLink();
        if (fields.Has(Field::StringAndInteger)) {
            myDecoder.SkipString();
            myDecoder.SkipUnsigned();
        }
        if (fields.Has(Field::SecondInteger))
            myDecoder.SkipUnsigned();
        if (fields.Has(Field::Owner))
            myObject.mySecondContentLink = myLinks.ReadLink();
        if (fields.Has(Field::LastLink))
            SkipLink();
    }

    void ReadOldHeader()
    {
        const std::uint8_t flags = myDecoder.ReadByte();
        const Base_Flags<OldField> fields(flags);
        // The extension byte takes precedence over the flags: with it, even flags of 0x05 lead to
        // ReadOldFields, after one additional link.
        if (myDecoder.Accept(Extension)) {
            SkipLink();
            ReadOldFields(fields);
        } else if (flags > LastUnlinkedOldFlags) {
            ReadOldFields(fields);
        } else {
            // The form for low flags without an extension: two links and a string, none of which
            // is kept.
            SkipLink();
            SkipLink();
            myDecoder.SkipString();
            // Takes an absent marker if there is one, and otherwise leaves the decoder where it
            // is.
            if (fields.Has(OldField::Owner))
                myDecoder.Accept(CATRM_SpecDecoder::Absent);
        }
        // Each of the three forms ends with one more link.
        SkipLink();
    }

    void ReadOldFields(Base_Flags<OldField> fields)
    {
        if (fields.Has(OldField::Reference))
            myObject.myFirstContentLink = myLinks.ReadLink();
        if (fields.Has(OldField::Integer))
            myDecoder.SkipUnsigned();
        if (fields.Has(OldField::Owner))
            myObject.mySecondContentLink = myLinks.ReadLink();
        // 0x08 alone announces the pair; 0x28 has the bit 0x20 as well, which cancels it.
        if (fields.Has(OldField::IntegerPair) && !fields.Has(OldField::NoIntegerPair))
            myDecoder.SkipUnsigned(2);
    }

    //! Release 16 ends the content of an early object with two lists that name no attribute, each after an integer in
    //! the coding of string numbers.
    void SkipOldEarlyLinks()
    {
        for (int list = 0; list < 2; ++list) {
            myDecoder.ReadIndex();
            for (std::size_t count = myDecoder.ReadCount(); count > 0; --count)
                SkipLink();
        }
    }

    //! Reads a name and answers the object's attribute of that name, or null. All the attributes of an early object
    //! are early attributes, and none of any other object is.
    template <typename Attribute>
    Attribute* ReadAttributeName()
    {
        const CATSchema_SharedString name = myDecoder.ReadString();
        return name.IsNull() ? nullptr : static_cast<Attribute*>(myObject.FindAttribute(name.View()));
    }

    void ReadItem()
    {
        auto* attribute = ReadAttributeName<CATSchema_SpecAttribute>();
        if (!attribute)
            return;
        // Tested before the list case, so an attribute that is a list can also get a single link
        // this way. Such a link is added to those already there.
        if (myDecoder.Accept(Extension)) {
            attribute->myLinks.push_back(myLinks.ReadLink());
            myDecoder.SkipString();
        } else if (attribute->myDescriptor.IsList()) {
            ReadLinkList(*attribute);
        } else {
            attribute->myLinks.push_back(myLinks.ReadLink());
        }
    }

    void ReadLinkList(CATSchema_SpecAttribute& attribute)
    {
        const bool isNamed = attribute.myDescriptor.Type() == CATSchema_SpecType::NamedLink;
        const std::size_t size = myDecoder.ReadListSize();
        // A list replaces the links that earlier items gave the attribute.
        attribute.myLinks.clear();
        attribute.myLinks.reserve(size);
        myDecoder.ReadSlots(size, [&] { attribute.myLinks.push_back(isNamed ? ReadNamedLink() : ReadListedLink()); });
    }

    CATSchema_SpecLink ReadListedLink()
    {
        const CATSchema_SpecLink link = myLinks.ReadLink();
        myDecoder.SkipLinkSuffix();
        return link;
    }

    CATSchema_SpecLink ReadNamedLink()
    {
        // A bare item is the link alone, without a name or a suffix, in framed and unframed
        // streams alike.
        if (myDecoder.Accept(NamedItem::Bare))
            return myLinks.ReadLink();
        // Only framed streams use the other short forms. Elsewhere these bytes belong to a name,
        // so testing for them would cut it short.
        if (myDecoder.IsFramed()) {
            if (myDecoder.Accept(NamedItem::Plain))
                return ReadListedLink();
            if (myDecoder.Accept(NamedItem::Indexed))
                return ReadIndexedLink();
            // A name of six characters has the same first byte; such names begin with a zero digit.
            if (myDecoder.Peek() == NamedItem::Numbered && myDecoder.PeekSecond() != '0') {
                // The test only peeked, so the marker is still to be taken.
                myDecoder.SkipBytes(1);
                myDecoder.SkipUnsigned();
                return myLinks.ReadLink();
            }
        }
        // What remains is an item with a name: the string, one byte, then the link.
        myDecoder.SkipString();
        myDecoder.SkipBytes(1);
        return myLinks.ReadLink();
    }

    CATSchema_SpecLink ReadIndexedLink()
    {
        const CATSchema_SpecLink link = myLinks.ReadLink();
        // The index lies between the link and its suffix, so ReadListedLink cannot serve here.
        myDecoder.ReadIndex();
        myDecoder.SkipLinkSuffix();
        return link;
    }

    void ReadEarlyItem()
    {
        const auto readLinks = [&] {
            return myDecoder.CollectSlots(myDecoder.ReadSize(), [&] { return myLinks.ReadLink(); });
        };
        auto* attribute = ReadAttributeName<CATSchema_SpecAttributeEarly>();
        myDecoder.SkipString();
        // Both lists are read even when no attribute matches, so that the decoder reaches the next
        // item; the links are then dropped.
        std::vector<CATSchema_SpecLink> firstLinks = readLinks();
        std::vector<CATSchema_SpecLink> secondLinks = readLinks();
        myDecoder.SkipBytes(1);
        if (attribute) {
            attribute->myFirstLinks = std::move(firstLinks);
            attribute->mySecondLinks = std::move(secondLinks);
        }
    }

    CATRM_SpecDecoder& myDecoder;
    CATRM_SpecLinkReader& myLinks;
    CATSchema_SpecObject& myObject;
};

} // namespace

// Objects and entries run in parallel, so each object must use up exactly one entry, whether read
// or skipped.
void CATRM_ReadSpecContents(CATRM_OSMReadersContext& context, CATSchema_SpecObjects& objects)
{
    CATRM_SpecDecoder& decoder = context.Decoder();
    // Done once for the whole set, before the first link of any content is read.
    context.Links().IndexObjects(objects);
    for (const auto& object : objects) {
        // Only a framed entry can be passed over unread. In the unframed layout an unwanted
        // object's content is decoded too, to find where the next one starts.
        if (decoder.IsFramed() && !context.WantsDetailsOf(*object))
            decoder.SkipEntry();
        else
            decoder.ReadEntry([&] { context.ReadRestOfEntry([&] { ContentReader(context, *object).Read(); }); });
    }
}

} // namespace tovan::internal

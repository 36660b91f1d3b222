/*
 * Builds the objects of a feature stream from the entries of one section, up to its end mark. The
 * kind that opens an entry selects the object's type, the coding of its header and the method that
 * reads its body; the version selects among header codings. The body methods gather attributes in
 * myAttributes, and AddObject then moves them into the object and indexes them. The attributes
 * themselves live in one store for all the objects, which share its ownership.
 */
#include "CATRM/features/CATRM_SpecAttributes.hxx"
#include "CATRM/features/CATRM_SpecSections.hxx"

#include <tovan/base/Base_Flags.hxx>

namespace tovan::internal {
namespace {

constexpr std::uint8_t SectionEnd = 0xDE;

enum class EntryKind : std::uint8_t
{
    Feature = 0,
    Literal = 2,
    Early = 3
};

enum class FirstHeaderFlag : std::uint8_t
{
    StringList = 0x08
};

enum class SecondHeaderFlag : std::uint8_t
{
    Number = 0x08
};

enum class OldHeaderFlag : std::uint8_t
{
    ExtraInteger = 0x01
};

std::uint32_t ReadIdentifier(CATRM_SpecDecoder& decoder)
{
    // Identifiers are stored as byte strings, so their byte order does not follow the stream's.
    return decoder.ReadBytes().Read<std::uint32_t>();
}

//! Headers and entries carry a stamp, in a long or a short form.
void SkipStamp(CATRM_SpecDecoder& decoder)
{
    // Here the absent mark does not mean a missing stamp but announces the long form, a byte
    // string.
    if (decoder.Accept(CATRM_SpecDecoder::Absent)) {
        decoder.ReadBytes();
    } else {
        decoder.SkipUnsigned();
        decoder.SkipBytes(1);
    }
}

CATSchema_SpecHeader ReadCurrentHeader(CATRM_SpecDecoder& decoder)
{
    // Both flag bytes come first and decide which of the later fields exist.
    const Base_Flags<FirstHeaderFlag> firstFlags(decoder.ReadByte());
    const Base_Flags<SecondHeaderFlag> secondFlags(decoder.ReadByte());
    CATSchema_SpecHeader header;
    header.mySecondName = decoder.ReadString();
    header.myTypeName = decoder.ReadString();
    header.myIdentifier = ReadIdentifier(decoder);
    SkipStamp(decoder);
    if (secondFlags.Has(SecondHeaderFlag::Number))
        header.myNumber = decoder.ReadUnsigned();
    header.myKey = decoder.ReadUnsigned();
    decoder.SkipUnsigned(2);
    decoder.SkipBytes(1);
    if (firstFlags.Has(FirstHeaderFlag::StringList)) {
        // Unwanted strings still pass through the decoder, which in the plain layout adds them to
        // the table.
        for (std::size_t count = decoder.ReadCount(); count > 0; --count)
            decoder.SkipString();
    }
    return header;
}

CATSchema_SpecHeader ReadOldHeader(CATRM_SpecDecoder& decoder)
{
    CATSchema_SpecHeader header;
    header.myNumber = 0;
    header.myTypeName = decoder.ReadString();
    header.myKey = decoder.ReadUnsigned();
    // Version 14 has one integer here and version 15 two; from 19 on one more byte follows the
    // flags.
    decoder.SkipUnsigned(decoder.Version() > 14 ? 2 : 1);
    SkipStamp(decoder);
    const Base_Flags<OldHeaderFlag> flags(decoder.ReadByte());
    if (decoder.Version() > 18)
        decoder.SkipBytes(1);
    if (flags.Has(OldHeaderFlag::ExtraInteger))
        decoder.SkipUnsigned();
    header.myIdentifier = ReadIdentifier(decoder);
    if (decoder.HasUpdateVersions())
        decoder.SkipBytes(1);
    if (decoder.ReadUnsigned() != 0)
        decoder.SkipString();
    return header;
}

CATSchema_SpecHeader ReadEarlyHeader(CATRM_SpecDecoder& decoder)
{
    CATSchema_SpecHeader header;
    header.myNumber = 0;
    header.mySecondName = decoder.ReadString();
    header.myTypeName = decoder.ReadString();
    header.myIdentifier = ReadIdentifier(decoder);
    decoder.SkipUnsigned();
    header.myKey = decoder.ReadUnsigned();
    return header;
}

class ObjectsReader
{
public:
    explicit ObjectsReader(CATRM_OSMReadersContext& context) : myContext(context), myDecoder(context.Decoder()) {}

    CATSchema_SpecObjects Read()
    {
        while (!myDecoder.Accept(SectionEnd))
            myDecoder.ReadEntry([this] { myContext.ReadRestOfEntry([this] { ReadEntry(); }); });
        return std::move(myObjects);
    }

private:
    void ReadEntry()
    {
        // A kind not listed adds no object; in the framed layout the stream still goes on at the
        // entry's end.
        switch (static_cast<EntryKind>(myDecoder.ReadByte())) {
        case EntryKind::Feature:
            AddObject<CATSchema_SpecObject>(ReadHeader(), &ObjectsReader::ReadFeature);
            break;
        case EntryKind::Literal:
            AddObject<CATSchema_SpecLiteral>(ReadHeader(), &ObjectsReader::ReadLiteral);
            break;
        case EntryKind::Early:
            // Early entries leave here because the closing stamp below is not read for them.
            return AddObject<CATSchema_SpecEarly>(ReadEarlyHeader(myDecoder), &ObjectsReader::ReadEarly);
        }
        // In the framed layout the entry's length already leads past a closing stamp.
        if (myDecoder.Version() >= 35 && !myDecoder.IsFramed())
            SkipStamp(myDecoder);
    }

    CATSchema_SpecHeader ReadHeader()
    {
        myDecoder.SkipFrame();
        return myDecoder.Version() > 30 ? ReadCurrentHeader(myDecoder) : ReadOldHeader(myDecoder);
    }

    template <typename Object>
    void AddObject(CATSchema_SpecHeader header, void (ObjectsReader::*readBody)(Object&))
    {
        auto object = std::make_unique<Object>(std::move(header));
        myContext.ReadRestOfEntry([&] { (this->*readBody)(*object); });
        object->myAttributes.assign(std::make_move_iterator(myAttributes.begin()),
                                    std::make_move_iterator(myAttributes.end()));
        // Moving leaves null pointers behind; without clearing, the next object would take them
        // over. The capacity stays for reuse.
        myAttributes.clear();
        object->IndexAttributes();
        myObjects.push_back(std::move(object));
    }

    void ReadFeature(CATSchema_SpecObject& object)
    {
        object.myHeaderLink = myContext.Links().ReadHeaderLink();
        myDecoder.SkipFrame();
        while (!myDecoder.Accept(CATRM_SpecDecoder::Absent))
            Share(CATRM_ReadSpecAttribute(myContext, *myStore));
    }

    // The pointer shares ownership of the whole store while pointing at one attribute, so an
    // attribute keeps the store alive. The store's containers must therefore not relocate their
    // elements as they grow.
    void Share(CATSchema_SpecAttributeBase& attribute) { myAttributes.emplace_back(myStore, &attribute); }

    void ReadLiteral(CATSchema_SpecLiteral& literal)
    {
        ReadFeature(literal);
        myDecoder.SkipUnsigned();
        const auto typeCode = static_cast<std::uint8_t>(myDecoder.ReadUnsigned());
        myDecoder.SkipUnsigned();
        literal.myLiteralText = myDecoder.ReadString();
        literal.myValue = CATRM_ReadSpecValue(myContext, {.myTypeCode = typeCode});
    }

    void ReadEarly(CATSchema_SpecEarly& object)
    {
        const bool hasAttributeCount = myDecoder.Version() > 25;
        // Leaving early is possible because the entry's length leads to the next one; the object
        // remains with its header and no attributes. The plain layout has no such length, so there
        // the body is read in full.
        if (myDecoder.IsFramed() && hasAttributeCount && !myContext.WantsDetailsOf(object))
            return;
        myDecoder.SkipBytes(1);
        // Up to version 25 there is exactly one attribute and no count.
        const std::size_t count = hasAttributeCount ? myDecoder.ReadCount() : 1;
        if (myDecoder.Version() > 32)
            SkipStamp(myDecoder);
        for (std::size_t i = 0; i < count; ++i)
            Share(myStore->myEarly.emplace_back(CATRM_ReadEarlySpecAttribute(myContext)));
        myDecoder.SkipBytes(myDecoder.ReadSize());
    }

    CATRM_OSMReadersContext& myContext;
    CATRM_SpecDecoder& myDecoder;
    CATSchema_SpecObjects myObjects;
    std::shared_ptr<CATRM_SpecAttributeStore> myStore = std::make_shared<CATRM_SpecAttributeStore>();
    //! Those of the object being read, gathered here so that its own list is allocated once.
    std::vector<std::shared_ptr<CATSchema_SpecAttributeBase>> myAttributes;
};

} // namespace

CATSchema_SpecObjects CATRM_ReadSpecObjects(CATRM_OSMReadersContext& context)
{
    return ObjectsReader(context).Read();
}

} // namespace tovan::internal

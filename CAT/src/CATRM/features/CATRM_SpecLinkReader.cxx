/*
 * Resolves the coded links of a feature stream to pointers at objects of the same stream or at
 * document entries. External links are numbered from 1 in myExternalLinks, which
 * ReadExternalLinkTable fills from version 35 on and which older streams fill as ReadOldHeaderLink
 * meets spelled-out links. Object links are looked up in what IndexObjects has built, so it must
 * run before such links are read; until then they come back empty. A number that leads nowhere
 * gives an empty link or a null document and does not fail the stream.
 */
#include "CATRM/features/CATRM_SpecLinkReader.hxx"

namespace tovan::internal {
namespace {

//! The first bytes that announce a form of link.
namespace Lead {
constexpr std::uint8_t External = CATRM_SpecDecoder::LongBytes;
constexpr std::uint8_t ObjectAfterOneByte = 0x05;
constexpr std::uint8_t ObjectAfterTwoBytes = 0x3E;
constexpr std::uint8_t Path = 0x7F;
constexpr std::uint8_t NumberAfterOneByte = 0xFD;
constexpr std::uint8_t NumberAfterTwoBytes = 0x4D;
constexpr std::uint8_t OtherNumberAfterTwoBytes = 0x38;
constexpr std::uint8_t FirstNumber = 0x80;
constexpr std::uint8_t SelectsNumber = 0x01;
} // namespace Lead

template <typename Index>
void SortByNumber(Index& index)
{
    std::ranges::stable_sort(index, {}, &Index::value_type::first);
}

template <typename Index>
auto Find(const Index& index, std::uint32_t number)
{
    // The search lands on the first of equal numbers, so with the stable sort the target stored
    // first wins.
    const auto found = std::ranges::lower_bound(index, number, {}, &Index::value_type::first);
    return found != index.end() && found->first == number ? found->second : nullptr;
}

//! A label names an object: a counted prefix, a byte that is 0 when it is the stream as a whole, six more bytes and the
//! object's identifier.
std::uint32_t ObjectNumberOf(Base_ByteView label)
{
    constexpr std::size_t GapSize = 6;
    if (label.AtEnd())
        return 0;
    const std::size_t prefixSize = label.Read<std::uint8_t>();
    // A label too short for its fields means no object, the same answer as 0. With a prefix of 4
    // bytes, 4 + 1 + 6 + 4 = 15 more must follow the count.
    if (label.Remaining() < prefixSize + 1 + GapSize + sizeof(std::uint32_t))
        return 0;
    label.Skip(prefixSize);
    if (label.Read<std::uint8_t>() == 0)
        return 0;
    label.Skip(GapSize);
    return label.Read<std::uint32_t>();
}

} // namespace

CATRM_SpecLinkReader::CATRM_SpecLinkReader(CATRM_SpecDecoder& decoder, const CATSchema_DocumentProperty& documents)
    : myDecoder(decoder)
{
    for (const CATSchema_SymbolProperty& document : documents.myEntries)
        myDocuments.emplace_back(document.myDocumentNumber, &document);
    SortByNumber(myDocuments);
}

void CATRM_SpecLinkReader::IndexObjects(const CATSchema_SpecObjects& objects)
{
    myObjects.reserve(objects.size());
    for (const auto& object : objects)
        myObjects.emplace_back(object->myHeader.myIdentifier, object.get());
    SortByNumber(myObjects);

    // Streams number their objects from 1, most with few gaps and some with five numbers for each object; a table by
    // number serves them fastest.
    constexpr std::size_t MostNumbersPerObject = 16;
    const std::uint32_t largest = myObjects.empty() ? 0 : myObjects.back().first;
    // The table is built only while it stays in proportion to the objects: 100 of them allow
    // numbers up to 1615, and from 1616 on the sorted index is searched instead.
    if (largest / MostNumbersPerObject > myObjects.size())
        return;
    myObjectsByNumber.assign(std::size_t{largest} + 1, nullptr);
    for (const auto& [number, object] : myObjects) {
        if (!myObjectsByNumber[number])
            myObjectsByNumber[number] = object;
    }
}

const CATSchema_SpecObject* CATRM_SpecLinkReader::FindObject(std::uint32_t number) const
{
    if (myObjectsByNumber.empty())
        return Find(myObjects, number);
    return number < myObjectsByNumber.size() ? myObjectsByNumber[number] : nullptr;
}

void CATRM_SpecLinkReader::ReadExternalLinkTable()
{
    if (!HasExternalLinkTable())
        return SkipOldExternalLinkTable();
    for (std::size_t count = myDecoder.ReadCount(); count > 0; --count) {
        // An absent link still takes its place, since links are found by position. The byte string
        // and the integer follow it as well.
        myExternalLinks.push_back(myDecoder.Accept(CATRM_SpecDecoder::Absent) ? CATSchema_SpecLink()
                                                                              : ReadExternalLink());
        myDecoder.ReadBytes();
        myDecoder.SkipUnsigned();
    }
}

void CATRM_SpecLinkReader::SkipOldExternalLinkTable()
{
    while (!myDecoder.Accept(CATRM_SpecDecoder::Absent)) {
        myDecoder.SkipUnsigned();
        for (std::size_t count = myDecoder.ReadCount(); count > 0; --count) {
            myDecoder.ReadBytes();
            myDecoder.ReadBytes();
        }
    }
}

CATSchema_SpecExternalLink CATRM_SpecLinkReader::ReadExternalLink()
{
    // The lead of a long byte string shows that the label precedes the document number; otherwise
    // the number comes first.
    const bool labelComesFirst = myDecoder.Peek() == Lead::External;
    std::uint32_t document = labelComesFirst ? 0 : myDecoder.ReadUnsigned();
    const Base_ByteView label = myDecoder.ReadBytes();
    if (labelComesFirst)
        document = myDecoder.ReadUnsigned();
    // Document 0 makes the label's object number count; for any other document the label is read
    // just to get past it.
    return {document == 0 ? ObjectNumberOf(label) : 0, Find(myDocuments, document)};
}

CATSchema_SpecLink CATRM_SpecLinkReader::ReadLink()
{
    // The external lead is left unread because it also opens the label's byte string.
    switch (myDecoder.Peek()) {
    case Lead::External:
        return ReadExternalLink();
    case Lead::Path:
        SkipPathLink();
        return {};
    case Lead::ObjectAfterOneByte:
        myDecoder.SkipBytes(1);
        break;
    case Lead::ObjectAfterTwoBytes:
        myDecoder.SkipBytes(2);
        break;
    default:
        break;
    }
    return ReadObjectLink();
}

CATSchema_SpecLink CATRM_SpecLinkReader::ReadHeaderLink()
{
    return HasExternalLinkTable() ? ReadLinkByNumber() : ReadOldHeaderLink();
}

//! Old streams spell an external link out where it first occurs, and refer to it by number after that.
CATSchema_SpecLink CATRM_SpecLinkReader::ReadOldHeaderLink()
{
    // The order of the tests matters: 0x4D and 0x38 lie below the range of numbers, and 0xFD
    // within that of spelled-out links. What remains is 0x80 to 0xE4 for a number, 0xE5 to 0xFC
    // for a spelled-out link, and a single byte for no link.
    const std::uint8_t lead = myDecoder.Peek();
    if (lead == Lead::NumberAfterTwoBytes || lead == Lead::OtherNumberAfterTwoBytes) {
        myDecoder.SkipBytes(2);
    } else if (lead == Lead::NumberAfterOneByte) {
        myDecoder.SkipBytes(1);
    } else if (lead < Lead::FirstNumber || lead >= CATRM_SpecDecoder::Absent) {
        myDecoder.SkipBytes(1);
        return {};
    } else if (lead >= Lead::External) {
        return myExternalLinks.emplace_back(ReadExternalLink());
    }
    return ReadLinkByNumber();
}

CATSchema_SpecLink CATRM_SpecLinkReader::ReadReferenceLink()
{
    // The selector byte is consumed even when it does not pick a number; ReadLink then starts at
    // the byte after it.
    const bool hasSelector = HasExternalLinkTable() && myDecoder.Peek() != Lead::External;
    return hasSelector && myDecoder.ReadByte() == Lead::SelectsNumber ? ReadLinkByNumber() : ReadLink();
}

CATSchema_SpecLink CATRM_SpecLinkReader::ReadLinkByNumber()
{
    const std::uint32_t number = myDecoder.ReadUnsigned();
    return number >= 1 && number <= myExternalLinks.size() ? myExternalLinks[number - 1] : CATSchema_SpecLink();
}

CATSchema_SpecLink CATRM_SpecLinkReader::ReadObjectLink()
{
    if (myDecoder.Accept(CATRM_SpecDecoder::Absent))
        return {};
    const CATSchema_SpecObject* target = FindObject(myDecoder.ReadUnsigned());
    return target ? CATSchema_SpecObjectLink{target} : CATSchema_SpecLink();
}

void CATRM_SpecLinkReader::SkipPathLink()
{
    myDecoder.SkipBytes(1);
    myDecoder.SkipUnsigned();
    // Each list opens with its count, and a negative count skips nothing.
    for (int list = 0; list < 2; ++list)
        myDecoder.SkipUnsigned(myDecoder.ReadSigned());
}

} // namespace tovan::internal

/*
 * Checks the reader of feature streams, and the decoder of numbers and strings beneath it, on
 * streams that the tests write themselves. A test chooses a layout, adds objects to a writer,
 * takes the finished bytes and compares what the reader returns. Links are compared by the address
 * of the object or document entry they lead to, so the objects read must stay alive during the
 * comparison. Many tests put an ordinary object or link after the unusual part: in a plain stream
 * it reads correctly only if the reader took the right number of bytes before it.
 */
#include "CATRM/features/CATRM_SpecDecoder.hxx"
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/LogCapture.hxx"
#include "support/Matchers.hxx"

namespace tovan::test {
namespace {

using namespace internal;

//! The documents that the external links of the fixtures refer to.
const CATSchema_DocumentProperty& Documents()
{
    // The list is static because links point into it: tests compare a link's myDocument with the
    // address of an entry here. Number 4 is at index 0 and number 7 at index 1; number 9 serves as
    // one that the list lacks.
    static const CATSchema_DocumentProperty documents{
        {{.myDocumentNumber = 4, .myStoredPath = "self"}, {.myDocumentNumber = 7, .myStoredPath = "D:\\Bolt.CATPart"}}};
    return documents;
}

CATSchema_SpecObjects Read(const Bytes& stream, CATRM_SpecSelection selection = CATRM_SpecSelection::Everything)
{
    return CATRM_ReadSpecStream(stream, selection, Documents());
}

template <typename T>
T ValueOf(const CATSchema_SpecObject& object, std::string_view name)
{
    // A null result fails the test but still gives a default T, so that the caller can go on and
    // report its other comparisons.
    const T* value = CATRM_FindSpecValue<T>(object, name);
    EXPECT_TRUE(value) << name;
    return value ? *value : T();
}

template <typename T>
T NamedValueOf(const CATSchema_SpecObject& object, std::string_view name)
{
    // Two things can be missing: the name itself, and a value of type T under it. Both are checked
    // before the pointer is followed, so a value of another kind fails the test instead of
    // crashing it.
    const CATSchema_SpecValue* value = CATRM_FindNamedValue(object, name);
    EXPECT_TRUE(value && value->As<T>()) << name;
    return value && value->As<T>() ? *value->As<T>() : T();
}

std::vector<std::string> Texts(const std::vector<CATSchema_SharedString>& strings)
{
    std::vector<std::string> texts;
    texts.reserve(strings.size());
    for (const CATSchema_SharedString& text : strings)
        texts.emplace_back(text.View());
    return texts;
}

const CATSchema_SpecObject* Target(const CATSchema_SpecLink& link)
{
    return link.Object();
}

//! Plain as release 16 writes it and framed as from release 18, with the old headers up to version 30 and the old
//! external-link table up to 34; versions 26 to 28 change early attributes and contents too. Big-endian numbers and a
//! plain layout of a late version occur in no document at hand.
const auto Layouts = std::to_array<FeatureLayout>({
    {.myVersion = 25, .myIsFramed = false},
    {.myVersion = 26, .myIsFramed = false},
    {.myVersion = 27, .myIsFramed = false},
    {.myVersion = 28, .myIsFramed = false, .myOptions = "UpdateVersion"},
    {.myVersion = 28},
    {.myVersion = 30},
    {.myVersion = 34},
    {.myVersion = 38},
    {.myVersion = 38, .myOrder = std::endian::big},
    {.myVersion = 38, .myIsFramed = false},
});

TEST(SpecStream, ReadsEveryKindOfObjectInEveryLayout)
{
    for (const FeatureLayout& layout : Layouts) {
        SCOPED_TRACE(testing::Message() << "version " << layout.myVersion << (layout.myIsFramed ? " framed" : " plain")
                                        << (layout.myOrder == std::endian::big ? " big-endian" : ""));
        FeatureStreamWriter writer(layout);
        FeatureObject& part = writer.AddFeature("Part1", "MechanicalPart").Key(9).Number(3);
        FeatureObject& length = writer.AddLiteral("Length.1", 12.5, "LENGTH");
        FeatureObject& body = writer.AddFeature("PartBody", "MechanicalTool").Owner(part);
        // The part is filled only now because it links to length and body, which have to exist
        // first. The writer must therefore keep its objects in place as it grows: part is still
        // used after two more were added.
        part.Value("Real", 2.5)
            .Value("Integer", -3, 11)
            .Value("Text", std::string("Housing"))
            .Value("Flag", true)
            .Value("Reals", std::vector<double>{1.0, 0.0, 1e300})
            .Value("Texts", std::vector<std::string>{"Housing", "", "Bolt"})
            .Link("Parameter", length)
            .Links("Bodies", {body, part})
            .NamedValue("Shown", 5);
        body.Reference(part);
        EarlyAttribute early{.myFirstIntegers = {4, -1}, .myFirstLinks = {part, body}, .myNumber = 6};
        // Version 25 leaves these four fields empty. The comparisons further down take early
        // itself as the expected value, so the same lines check that the fields are read from
        // version 26 on and come out empty before.
        if (layout.myVersion >= 26)
            early.myReals = {0.25}, early.myStrings = {"Housing"}, early.mySecondIntegers = {8},
            early.mySecondLinks = {length};
        writer.AddEarly("CATDrwDimLinesEarly", "Lines").Early("Lines", early);

        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), 4U);
        const CATSchema_SpecObject& partObject = *objects[0];
        EXPECT_EQ(partObject.myHeader.myTypeName, "Part1");
        // The writer numbers objects from 1 in the order they are added, unless a test sets an
        // identifier. Links built by hand rely on this: FeatureLink{2} leads to objects[1].
        EXPECT_EQ(partObject.myHeader.myIdentifier, 1U);
        EXPECT_EQ(partObject.myHeader.myKey, 9U);
        // Up to version 30 the header of a feature yields no second name and the number 0. In the
        // later layouts an object written without a number, such as PartBody, gives NoNumber
        // instead.
        if (layout.myVersion > 30) {
            EXPECT_EQ(partObject.myHeader.mySecondName, "MechanicalPart");
            EXPECT_EQ(partObject.myHeader.myNumber, 3U);
            EXPECT_EQ(objects[2]->myHeader.myNumber, CATSchema_SpecHeader::NoNumber);
        } else {
            EXPECT_TRUE(partObject.myHeader.mySecondName.IsNull());
            EXPECT_EQ(partObject.myHeader.myNumber, 0U);
        }
        EXPECT_EQ(ValueOf<double>(partObject, "Real"), 2.5);
        EXPECT_EQ(ValueOf<int>(partObject, "Integer"), -3);
        const CATSchema_SpecAttributeBase* integer = CATRM_FindSpecAttributeByName(partObject, "Integer");
        ASSERT_TRUE(integer);
        EXPECT_EQ(integer->myNumber, 11U);
        EXPECT_EQ(ValueOf<CATSchema_SharedString>(partObject, "Text"), "Housing");
        EXPECT_TRUE(ValueOf<bool>(partObject, "Flag"));
        EXPECT_EQ(ValueOf<std::vector<double>>(partObject, "Reals"), (std::vector<double>{1.0, 0.0, 1e300}));
        EXPECT_THAT(Texts(ValueOf<std::vector<CATSchema_SharedString>>(partObject, "Texts")),
                    testing::ElementsAre("Housing", "", "Bolt"));
        EXPECT_EQ(CATRM_FindLinkedObject(partObject, "Parameter"), objects[1].get());
        EXPECT_THAT(CATRM_FindSpecLinks(partObject, "Bodies"),
                    testing::ElementsAre(testing::ResultOf(Target, objects[2].get()),
                                         testing::ResultOf(Target, objects[0].get())));
        EXPECT_EQ(NamedValueOf<int>(partObject, "Shown"), 5);

        const auto& literal = dynamic_cast<const CATSchema_SpecLiteral&>(*objects[1]);
        EXPECT_EQ(*literal.myValue.As<double>(), 12.5);
        EXPECT_EQ(literal.myLiteralText, "LENGTH");

        // Reference fills the first content link and Owner the second. Both lead to the part here;
        // the tests of content headers give them different targets.
        EXPECT_EQ(objects[2]->myFirstContentLink.Object(), objects[0].get());
        EXPECT_EQ(objects[2]->mySecondContentLink.Object(), objects[0].get());

        const auto& earlyObject = dynamic_cast<const CATSchema_SpecEarly&>(*objects[3]);
        EXPECT_EQ(earlyObject.myHeader.myTypeName, "CATDrwDimLinesEarly");
        EXPECT_EQ(earlyObject.myHeader.mySecondName, "Lines");
        const auto* lines = CATRM_FindSpecAttribute<CATSchema_SpecAttributeEarly>(earlyObject, "Lines");
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->myFirstIntegers, (std::vector<int>{4, -1}));
        EXPECT_EQ(lines->myReals, early.myReals);
        EXPECT_EQ(Texts(lines->myStrings), early.myStrings);
        EXPECT_EQ(lines->mySecondIntegers, early.mySecondIntegers);
        EXPECT_EQ(lines->myNumber, 6U);
        EXPECT_THAT(lines->myFirstLinks, testing::ElementsAre(testing::ResultOf(Target, objects[0].get()),
                                                              testing::ResultOf(Target, objects[2].get())));
        EXPECT_EQ(lines->mySecondLinks.size(), early.mySecondLinks.size());
    }
}

//! A decoder past the header of a plain stream of version 38, which holds \a body after it.
CATRM_SpecDecoder PlainDecoder(const Bytes& body, Bytes& stream)
{
    // The caller owns the stream, as the decoder goes on reading these bytes after the function
    // has returned. They must not change or be destroyed before the decoder is done.
    stream = FeatureEncoder({.myIsFramed = false}).Raw(body).Finish();
    return CATRM_SpecDecoder(CATRM_MakeView(stream, "feature stream"));
}

TEST(SpecDecoder, ReadsEachFormOfTheIntegers)
{
    struct Case
    {
        Bytes myBytes;
        std::uint32_t myUnsigned;
        // The coding used for the numbers of strings. 0x33 stands for 0, so 0x81 gives 78. 0xFE is
        // followed by a one-byte value and 0x32 by four bytes; 0x00, 0x31 and 0xFF open two-byte
        // numbers whose high part is the first byte plus 2, modulo 256. So 0xFF 0x01 gives 1 * 256
        // + 1 = 257.
        std::uint32_t myIndex;
    };
    // As an unsigned, 0x81 gives 0 and 0xD0 gives 79 in one byte, 0xD1 is followed by a one-byte
    // value and 0x80 by four bytes, lowest first. The other rows make a two-byte number whose high
    // part is the first byte plus 0x2F, modulo 256: 0xFE 0x07 gives 0x2D * 256 + 7 = 11527.
    const auto cases = std::to_array<Case>({
        {{0x81}, 0, 0x81 - 0x33},
        {{0xD0}, 79, 0xD0 - 0x33},
        {{0x33}, (0x33 + 0x2F) * 256 + 0x81, 0},
        {{0xD1, 0x07}, 7, 0xD1 - 0x33},
        {{0x00, 0x01}, 47 * 256 + 1, 2 * 256 + 1},
        {{0x7F, 0xFF}, 0xAE * 256 + 0xFF, 0x7F - 0x33},
        {{0xFE, 0x07}, 0x2D * 256 + 7, 7},
        {{0xFF, 0x01}, 0x2E * 256 + 1, 256 + 1},
        {{0x80, 0x01, 0x02, 0x03, 0x04}, 0x04030201, 0x80 - 0x33},
        {{0x31, 0x01}, (0x31 + 0x2F) * 256 + 1, 0x33 * 256 + 1},
        {{0x32, 0x01, 0x02, 0x03, 0x04}, 0x61 * 256 + 0x01, 0x04030201},
    });
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.myBytes));
        Bytes body = test.myBytes;
        // The filling also takes part in a result: 0x33 alone is a whole index, but as an unsigned
        // it takes the first 0x81 after it, which gives 0x62 * 256 + 0x81 = 25217.
        body.resize(body.size() + 4, 0x81); // Room for the longest form of either reading.
        Bytes stream;
        CATRM_SpecDecoder unsignedReader = PlainDecoder(body, stream);
        EXPECT_EQ(unsignedReader.ReadUnsigned(), test.myUnsigned);
        CATRM_SpecDecoder indexReader = PlainDecoder(body, stream);
        EXPECT_EQ(indexReader.ReadIndex(), test.myIndex);
    }
}

TEST(SpecDecoder, ReadsRealsByTheirMarker)
{
    Bytes stream;
    // 0xE6 is followed by the eight bytes of the number, while 0xE7, 0xE8 and 0xE9 stand for 1, 0
    // and -1 by themselves. 0x12 is none of these and reads as 0. The final 0x81 is an unsigned 0,
    // which comes out right only if 0x12 took a single byte.
    CATRM_SpecDecoder decoder =
        PlainDecoder(ByteWriter().U8(0xE6).F64(-2.5).U8(0xE7).U8(0xE8).U8(0xE9).U8(0x12).U8(0x81).Data(), stream);
    for (const double expected : {-2.5, 1.0, 0.0, -1.0, 0.0})
        EXPECT_EQ(decoder.ReadReal(), expected);
    EXPECT_EQ(decoder.ReadUnsigned(), 0U) << "a marker without a value takes one byte";
}

TEST(SpecDecoder, NumbersTheNewStringsOfAPlainStreamAsTheyCome)
{
    // A small first byte is the length of a new string plus one: 0x02 opens "A" and 0x01 the empty
    // string. 0x00 is followed by the length in four bytes, and 0xFE means no string. 0x34 to 0x37
    // refer to earlier strings: 0x36 - 0x33 = 3, the first after the header's two, which is "A".
    const Bytes body = {0x02, 'A', 0x01, 0x03, 'B', 'C', 0x34, 0x35, 0xFE, 0x00, 0x01, 0, 0, 0, 'D', 0x36, 0x37};
    Bytes stream;
    CATRM_SpecDecoder decoder = PlainDecoder(body, stream);
    EXPECT_EQ(decoder.ReadString(), "A");
    const CATSchema_SharedString empty = decoder.ReadString();
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(empty, "");
    EXPECT_EQ(decoder.ReadString(), "BC");
    // The header's two strings are the first two of the table, and the empty one has no number.
    EXPECT_EQ(decoder.ReadString(), "NOTHING-CNEXTINFOS");
    EXPECT_EQ(decoder.ReadString(), "Test build");
    EXPECT_TRUE(decoder.ReadString().IsNull());
    EXPECT_EQ(decoder.ReadString(), "D");
    EXPECT_EQ(decoder.ReadString(), "A");
    EXPECT_EQ(decoder.ReadString(), "BC");
    EXPECT_THAT([&] { decoder.ReadString(); }, IsRefused("expected 1 more bytes"));
}

TEST(SpecDecoder, TakesTheStringsOfAFramedStreamFromItsTable)
{
    ByteWriter stream;
    // The header is written by hand: 0x81 + 38 is the version in the one-byte form of an unsigned.
    // The offset of the string table is not known yet, so its place is noted and filled in later.
    stream.Text("OSMX").U8(0x81 + 38).U8(0x82).U8(0xFE).U8(0xFE).U8(0xE6).U32(0);
    const std::size_t offsetPosition = stream.Size();
    stream.U32(0).Raw(std::array<std::uint8_t, 4>{0x34, 0x35, 0x36, 0x02}).U8('N');
    Bytes bytes = stream.Data();
    // Setting the lowest byte is enough, because the stream is far shorter than 256 bytes. This
    // has to come before the table is appended, since the size at this point is where the table
    // begins.
    bytes[offsetPosition] = static_cast<std::uint8_t>(bytes.size());
    // The table: a frame, a count and the entries, of which one is absent and one refers to another.
    bytes.insert(bytes.end(), {0x7C, 0x05, 0, 0, 0, 0, 0x84, 0x02, 'A', 0xFE, 0x34});

    CATRM_SpecDecoder decoder(CATRM_MakeView(bytes, "feature stream"));
    EXPECT_TRUE(decoder.IsFramed());
    EXPECT_FALSE(decoder.HasUpdateVersions());
    // The bytes 0x34, 0x35 and 0x36 are the numbers 1, 2 and 3, counted from the first entry of
    // the table: "A" itself, the absent entry, and the entry that refers back to number 1.
    EXPECT_EQ(decoder.ReadString(), "A");
    EXPECT_TRUE(decoder.ReadString().IsNull());
    EXPECT_EQ(decoder.ReadString(), "A");
    EXPECT_EQ(decoder.ReadString(), "N") << "a new string of a framed stream takes no number";
    // After "N" the decoder has reached the table's own first byte, 0x7C, and takes it for the
    // number 0x7C - 0x33 = 73, which a table of three entries does not have.
    EXPECT_THAT([&] { decoder.ReadString(); }, IsRefused("there is no string 73"));
}

TEST(SpecDecoder, FindsOptionsRunTogether)
{
    Bytes stream = FeatureEncoder({.myVersion = 28, .myOptions = "StreamBlockUpdateVersionStrongEarly"}).Finish();
    EXPECT_TRUE(CATRM_SpecDecoder(CATRM_MakeView(stream, "feature stream")).HasUpdateVersions());
    stream = FeatureEncoder({.myVersion = 28, .myOptions = "UpdateVersio"}).Finish();
    EXPECT_FALSE(CATRM_SpecDecoder(CATRM_MakeView(stream, "feature stream")).HasUpdateVersions());
}

FeatureStreamWriter WriterWithEverything(const FeatureLayout& layout)
{
    FeatureStreamWriter writer(layout);
    // Between them the four objects hold a literal, lists, a named value, an external link and an
    // early attribute, so that the cuts fall into many kinds of field.
    FeatureObject& part = writer.AddFeature("Part1", "MechanicalPart");
    FeatureObject& length = writer.AddLiteral("Length.1", 12.5, "LENGTH");
    part.Value("Reals", std::vector<double>{1.0, 2.5}).Links("Parameters", {length, part}).NamedValue("Shown", 5);
    writer.AddFeature("PartBody", "MechanicalTool").Owner(part).Reference(FeatureLink::ToDocument(7));
    writer.AddEarly("CATDrwDimLinesEarly", "Lines").Early("Lines", {.myFirstIntegers = {4}, .myFirstLinks = {part}});
    return writer;
}

TEST(SpecStream, RefusesAStreamCutShortAnywhere)
{
    for (const FeatureLayout& layout : Layouts) {
        SCOPED_TRACE(layout.myVersion);
        const Bytes stream = WriterWithEverything(layout).Data();
        // The whole stream is read first: if it were refused too, the exceptions below would say
        // nothing about the cuts. The loop then tries each shorter length, from the empty stream
        // to one byte less than the whole.
        ASSERT_EQ(Read(stream).size(), 4U);
        for (std::size_t size = 0; size < stream.size(); ++size) {
            const LogCapture log;
            EXPECT_THROW(Read({stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(size)}),
                         CATRM_InvalidSource)
                << size;
        }
    }
}

TEST(SpecStream, RefusesNumbersThatTheStreamCannotHold)
{
    // RawAttribute takes two writers, one for the attribute's definition and one for its item in
    // the object's content. The item claims count links, and none follows.
    const auto withBodies = [](FeatureLayout layout, std::uint32_t count) {
        FeatureStreamWriter writer(std::move(layout));
        writer.AddFeature("Part1")
            .Value("Reals", std::vector<double>{})
            .RawAttribute(
                [](FeatureEncoder& out) {
                    // The second byte of a descriptor is the type, and 0x20 in the first asks for
                    // a list where the type has both forms: the descriptor test below reads {0,
                    // 10} as one byte and {0x20, 10} as a vector of bytes. {0x20, 23} is a list of
                    // links.
                    out.String("Bodies").Unsigned(0).ByteString({0x20, 23}).Absent().Absent().Absent();
                },
                [=](FeatureEncoder& out) { out.String("Bodies").Unsigned(count).Unsigned(count); });
        return writer.Data();
    };
    // The first two are the largest unsigned and signed 32-bit numbers, where a size computed from
    // the count could overflow. 5000 is harmless as a number, so it is refused only by comparing
    // it with the bytes that are left.
    for (const std::uint32_t count : {0xFFFFFFFFU, 0x7FFFFFFFU, 5000U}) {
        EXPECT_THAT([&] { Read(withBodies({.myVersion = 25, .myIsFramed = false}, count)); },
                    IsRefused("items cannot lie in the remaining"));
    }

    FeatureStreamWriter writer({.myVersion = 25, .myIsFramed = false});
    writer.AddFeature("Part1").RawAttribute([](FeatureEncoder& out) { out.Raw({0x33 + 9}); });
    EXPECT_THAT([&] { Read(writer.Data()); }, IsRefused("there is no string 9"));
}

// In the framed layout every entry states its end, so that a fault in one costs only what follows it in the entry.
TEST(SpecStream, KeepsTheRestOfAFramedStreamWhenAContentCannotBeRead)
{
    for (const bool isFramed : {true, false}) {
        FeatureStreamWriter writer({.myIsFramed = isFramed});
        FeatureObject& part = writer.AddFeature("Part1");
        // First stands before the faulty item and must survive it. Bodies keeps its definition but
        // loses its content, so it gives an empty list.
        part.Link("First", part)
            .RawAttribute(
                [](FeatureEncoder& out) {
                    out.String("Bodies").Unsigned(0).ByteString({0x20, 23}).Absent().Absent().Absent();
                },
                [](FeatureEncoder& out) { out.String("Bodies").Unsigned(5000).Unsigned(5000); });
        writer.AddFeature("PartBody").Owner(part).NamedValue("Shown", 1);
        const Bytes stream = writer.Data();
        // A plain entry does not say where it ends, so the reader has no place to go on from after
        // a fault and the whole stream is refused.
        if (!isFramed) {
            EXPECT_THAT([&] { Read(stream); }, IsRefused("5000 items"));
            continue;
        }
        const LogCapture log;
        const CATSchema_SpecObjects objects = Read(stream);
        ASSERT_EQ(objects.size(), 2U);
        EXPECT_EQ(CATRM_FindLinkedObject(*objects[0], "First"), objects[0].get());
        EXPECT_TRUE(CATRM_FindSpecLinks(*objects[0], "Bodies").empty());
        EXPECT_EQ(objects[1]->mySecondContentLink.Object(), objects[0].get());
        EXPECT_TRUE(CATRM_FindNamedValue(*objects[1], "Shown"));
        // A fault inside a framed entry raises no exception, only this one line. The corpus test
        // relies on such lines to find streams that were not read in full.
        EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("read only in part: 1")));
    }
}

TEST(SpecStream, FindsTheDocumentsOfExternalLinks)
{
    for (const FeatureLayout& layout : Layouts) {
        SCOPED_TRACE(layout.myVersion);
        FeatureStreamWriter writer(layout);
        // Three links: to a document on the list, to number 9, which the list lacks and which
        // gives a null document, and to object 321 of another stream, which has no document but
        // keeps its object number.
        writer.AddFeature("Part1").Value("Documents", std::vector<FeatureLink>{FeatureLink::ToDocument(7),
                                                                               FeatureLink::ToDocument(9),
                                                                               FeatureLink::ToOtherStream(321)});
        writer.AddFeature("Instance").Reference(FeatureLink::ToDocument(7)).Owner(FeatureLink::ToDocument(4));
        const CATSchema_SpecObjects objects = Read(writer.Data());

        const auto& links = ValueOf<std::vector<CATSchema_SpecExternalLink>>(*objects[0], "Documents");
        ASSERT_EQ(links.size(), 3U);
        EXPECT_EQ(links[0].myDocument, &Documents().myEntries[1]);
        EXPECT_EQ(links[0].myObjectNumber, 0U);
        EXPECT_EQ(links[1].myDocument, nullptr);
        EXPECT_EQ(links[2].myDocument, nullptr);
        EXPECT_EQ(links[2].myObjectNumber, 321U);
        ASSERT_TRUE(objects[1]->myFirstContentLink.External() && objects[1]->mySecondContentLink.External());
        EXPECT_EQ(objects[1]->myFirstContentLink.External()->myDocument, &Documents().myEntries[1]);
        EXPECT_EQ(objects[1]->mySecondContentLink.External()->myDocument, &Documents().myEntries[0]);
    }
}

TEST(SpecStream, ReadsAnExternalLinkWithItsDocumentNumberFirst)
{
    FeatureStreamWriter writer;
    writer.AddFeature("Part1").RawAttribute([](FeatureEncoder& out) {
        out.String("Document").Unsigned(0).ByteString({0, 24}).Absent();
        out.Unsigned(7).ByteString({2, 1, 1, 0}).Absent(); // A label too short to name an object.
    });
    const CATSchema_SpecObjects objects = Read(writer.Data());
    const auto link = ValueOf<CATSchema_SpecExternalLink>(*objects.front(), "Document");
    EXPECT_EQ(link.myDocument, &Documents().myEntries[1]);
}

// From version 35 on a header link refers to the external-link table by number; before, the first header link to a
// document spells it out and adds it to the table.
TEST(SpecStream, TakesHeaderLinksFromTheExternalLinkTable)
{
    // Writes one feature for each header link and returns the document each leads to, or null, in
    // the same order. The pointers outlive the objects read here because they lead into the static
    // list of documents.
    const auto headerLinks = [](const FeatureLayout& layout, const std::vector<FeatureEncoder::Write>& links) {
        FeatureStreamWriter writer(layout);
        writer.AddExternalLink(FeatureLink::ToDocument(7));
        writer.AddExternalLink({});
        for (const FeatureEncoder::Write& link : links)
            writer.AddFeature("Part1").RawHeaderLink(link);
        std::vector<const CATSchema_SymbolProperty*> documents;
        for (const auto& object : Read(writer.Data())) {
            const CATSchema_SpecExternalLink* link = object->myHeaderLink.External();
            documents.push_back(link ? link->myDocument : nullptr);
        }
        return documents;
    };
    const CATSchema_SymbolProperty* bolt = &Documents().myEntries[1];
    const auto number = [](std::uint32_t value) { return [=](FeatureEncoder& out) { out.Unsigned(value); }; };
    // Numbers count from 1: 1 is document 7, 0 means no link, 2 is the empty entry and 3 lies past
    // the end of the table. The last three give no document and raise no error.
    EXPECT_THAT(headerLinks({}, {number(1), number(0), number(2), number(3)}),
                testing::ElementsAre(bolt, nullptr, nullptr, nullptr));

    const auto raw = [](const Bytes& bytes) { return [=](FeatureEncoder& out) { out.Raw(bytes); }; };
    const auto external = [](FeatureEncoder& out) { out.Link(FeatureLink::ToDocument(7)); };
    // The first number 1 finds nothing, as no link has been spelled out yet. The second feature
    // spells one out and so makes entry 1, which the third then finds. 'M', 0xFD and 0x38 open
    // three more forms that end in 0x82, the number 1. 0x12 and 0xFF give no link.
    EXPECT_THAT(headerLinks({.myVersion = 34}, {number(1), external, number(1), raw({'M', 0, 0x82}), raw({0xFD, 0x82}),
                                                raw({0x38, 0, 0x82}), raw({0x12}), raw({0xFF})}),
                testing::ElementsAre(nullptr, bolt, bolt, bolt, bolt, bolt, nullptr, nullptr));
}

using Write = FeatureEncoder::Write;

//! An attribute's definition: its name, number 0, its descriptor, a string that is skipped, then \a value and, unless
//! the name is the one without it, the last string.
Write Definition(const std::string& name, const Bytes& descriptor, const Write& value = {})
{
    return [=](FeatureEncoder& out) {
        out.String(name).Unsigned(0).ByteString(descriptor).Absent();
        // An empty Write adds no value, which suits an attribute whose value lies in the object's
        // content, such as a list of links.
        if (value)
            value(out);
        if (name != "catalogLinks")
            out.String("last"); // Not absent, which an unknown type would take for an absent value.
    };
}

TEST(SpecStream, ReadsOnlyWhatTheSelectionAsksFor)
{
    struct Case
    {
        FeatureLayout myLayout;
        CATRM_SpecSelection mySelection;
        bool myHasListedLinks;
        bool myHasUnlistedLinks;
        bool myHasEarlyAttributes;
        bool myHasNamedValues;
    };
    using enum CATRM_SpecSelection;
    // Annotations covers DrwText and CATDrwDimLinesEarly but not Pad and Unlisted. What a
    // selection leaves out is still read where the layout gives no way to jump over it, so the
    // flags of a row depend on both. Definitions leaves contents unread, and links and named
    // values with them.
    const auto cases = std::to_array<Case>({
        {{}, Everything, true, true, true, true},
        {{}, Annotations, true, false, false, true},
        {{}, Definitions, false, false, false, false},
        // Up to version 25 an early object has no attribute count, so its attributes cannot be jumped over.
        {{.myVersion = 25}, Annotations, true, false, true, true},
        {{.myVersion = 25}, Definitions, false, false, true, false},
        // Nothing of a plain stream can be jumped over, but its contents can be left unread at its end.
        {{.myVersion = 28, .myIsFramed = false}, Annotations, true, true, true, true},
        {{.myVersion = 28, .myIsFramed = false}, Definitions, false, false, true, false},
    });
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "version " << test.myLayout.myVersion << " selection "
                                        << static_cast<int>(test.mySelection));
        FeatureStreamWriter writer(test.myLayout);
        FeatureObject& text = writer.AddFeature("DrwText");
        text.Link("Leader", text);
        writer.AddFeature("Pad").Link("Sketch", text).Value("Length", 2.5).NamedValue("Shown", 1);
        writer.AddEarly("CATDrwDimLinesEarly").Early("Lines", {.myFirstIntegers = {1}, .myFirstLinks = {text}});
        writer.AddEarly("Unlisted").Early("Lines", {.myFirstIntegers = {1}, .myFirstLinks = {text}});

        const CATSchema_SpecObjects objects = Read(writer.Data(), test.mySelection);
        ASSERT_EQ(objects.size(), 4U);
        EXPECT_EQ(CATRM_FindLinkedObject(*objects[0], "Leader") != nullptr, test.myHasListedLinks);
        EXPECT_EQ(CATRM_FindLinkedObject(*objects[1], "Sketch") != nullptr, test.myHasUnlistedLinks);
        // This value stands in the attribute's definition, so it is read under each selection,
        // even for Pad, which Annotations does not cover.
        EXPECT_EQ(ValueOf<double>(*objects[1], "Length"), 2.5);
        EXPECT_EQ(objects[3]->myAttributes.empty(), !test.myHasEarlyAttributes);
        EXPECT_EQ(objects[1]->myNamedValues.empty(), !test.myHasNamedValues);
        const auto* lines = CATRM_FindSpecAttribute<CATSchema_SpecAttributeEarly>(*objects[2], "Lines");
        if (test.mySelection == Everything || test.mySelection == Annotations) {
            ASSERT_TRUE(lines);
            EXPECT_EQ(lines->myFirstLinks.size(), 1U);
        }
    }
}

TEST(SpecStream, ReadsTheValuesOfEachDescriptor)
{
    for (const FeatureLayout& layout : {FeatureLayout{.myVersion = 25, .myIsFramed = false}, FeatureLayout{}}) {
        FeatureStreamWriter writer(layout);
        // In a plain stream each value is followed directly by the next definition, so one byte
        // too many or too few would spoil what comes after. The attribute After stands last to
        // show that the reader is still in step.
        writer.AddFeature("Part1")
            .RawAttribute(Definition("Absent", {0, 7, 1},
                                     [](FeatureEncoder& out) {
                                         // The value is absent, yet the block that the descriptor
                                         // announces still follows and has to be read past. The
                                         // result is an attribute without a value, not a missing
                                         // attribute.
                                         out.Absent().Unsigned(3).Signed(2).Real(2.5).Real(1.0).Signed(0);
                                         out.Signed(-1).String("skipped");
                                     }))
            .RawAttribute(Definition("Flag", {0x20, 17}, [](FeatureEncoder& out) { out.Unsigned(1); }))
            .RawAttribute(Definition("Negative", {0, 17}, [](FeatureEncoder& out) { out.Signed(-1); }))
            .RawAttribute(Definition("Empty", {0x20, 7}, [](FeatureEncoder& out) { out.Unsigned(0); }))
            .RawAttribute(Definition("Sparse", {0x20, 21},
                                     [](FeatureEncoder& out) { out.ListSize(3).Real(1.0).Absent().Real(-1.0); }))
            .RawAttribute(Definition("Unknown", {0, 99}))
            .RawAttribute(Definition("catalogLinks", {0, 28}, [](FeatureEncoder& out) { out.Signed(-4); }))
            .RawAttribute(Definition("Octet", {0, 10}, [](FeatureEncoder& out) { out.Raw({0x81}); }))
            .RawAttribute(Definition("Octets", {0x20, 10},
                                     [](FeatureEncoder& out) {
                                         // The marker for an absent item takes the place of a
                                         // byte, so three items give the two values 7 and 9.
                                         // Sparse works the same way: 1.0, absent and -1.0 give
                                         // two reals.
                                         out.ListSize(3).Raw({7, CATRM_SpecDecoder::Absent, 9});
                                     }))
            .RawAttribute(Definition("Names", {0x20, 29, 0}, [](FeatureEncoder& out) { out.ListSize(1).String("N"); }))
            .Value("After", 5);

        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), 1U);
        const CATSchema_SpecObject& part = *objects.front();
        const auto* absent = CATRM_FindSpecAttribute<CATSchema_SpecAttribute>(part, "Absent");
        ASSERT_TRUE(absent);
        EXPECT_FALSE(dynamic_cast<const CATSchema_SpecAttributeWithValue*>(absent));
        EXPECT_TRUE(absent->myDescriptor.HasTrailingBlock());
        EXPECT_TRUE(ValueOf<bool>(part, "Flag"));
        // -1 reads as false although it is not zero, so a plain conversion to bool would be wrong.
        EXPECT_FALSE(ValueOf<bool>(part, "Negative"));
        EXPECT_TRUE(ValueOf<std::vector<double>>(part, "Empty").empty());
        EXPECT_EQ(ValueOf<std::vector<double>>(part, "Sparse"), (std::vector<double>{1.0, -1.0}));
        EXPECT_FALSE(CATRM_FindSpecAttribute<CATSchema_SpecAttributeWithValue>(part, "Unknown"));
        EXPECT_EQ(ValueOf<int>(part, "catalogLinks"), -4);
        // A byte value is taken as it stands: 0x81 stays 0x81 and is not decoded as the unsigned
        // 0.
        EXPECT_EQ(ValueOf<std::uint8_t>(part, "Octet"), 0x81);
        EXPECT_EQ(ValueOf<std::vector<std::uint8_t>>(part, "Octets"), (std::vector<std::uint8_t>{7, 9}));
        EXPECT_THAT(Texts(ValueOf<std::vector<CATSchema_SharedString>>(part, "Names")), testing::ElementsAre("N"));
        EXPECT_EQ(ValueOf<int>(part, "After"), 5);
    }

    FeatureStreamWriter writer({.myVersion = 25, .myIsFramed = false});
    writer.AddFeature("Part1").RawAttribute(
        [](FeatureEncoder& out) { out.String("Short").Unsigned(0).ByteString({0x20}); });
    EXPECT_THAT([&] { Read(writer.Data()); }, IsRefused("expected 1 more bytes, found 0"));
}

// The attributes of a stream share their memory: each object must have its own, in stream order, and an attribute
// must stay readable for as long as it is held.
TEST(SpecStream, GivesEachObjectItsOwnAttributesInOrder)
{
    // The end of the test depends on this count. The last object is number 30, and 30 % 3 = 0
    // makes it a feature, whose last attribute is Text. With 30 objects the last would be number
    // 29, an early object, and the attribute kept would be Early29.
    constexpr int ObjectCount = 31;
    for (const FeatureLayout& layout : {FeatureLayout{.myVersion = 25, .myIsFramed = false}, FeatureLayout{}}) {
        SCOPED_TRACE(layout.myVersion);
        FeatureStreamWriter writer(layout);
        for (int i = 0; i < ObjectCount; ++i) {
            const std::string tag = std::to_string(i);
            if (i % 3 == 2) {
                writer.AddEarly("CATDrwDimLinesEarly").Early("Early" + tag, {.myFirstIntegers = {i}});
                continue;
            }
            // Identifiers start at 1 and i at 0, so i + 1 is the object's own identifier. The
            // early objects in between take identifiers as well, which keeps this true throughout.
            writer.AddFeature("Feature" + tag)
                .Value("Number", i)
                .Link("Self", FeatureLink{static_cast<std::uint32_t>(i + 1)})
                .Value("Text", "T" + tag);
        }

        CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), std::size_t{ObjectCount});
        for (int i = 0; i < ObjectCount; ++i) {
            SCOPED_TRACE(i);
            const CATSchema_SpecObject& object = *objects[i];
            std::vector<std::string> names;
            for (const auto& attribute : object.myAttributes)
                names.emplace_back(attribute->myName.View());
            if (i % 3 == 2) {
                EXPECT_THAT(names, testing::ElementsAre("Early" + std::to_string(i)));
                const auto* early = CATRM_FindSpecAttribute<CATSchema_SpecAttributeEarly>(object, names.front());
                ASSERT_TRUE(early);
                EXPECT_THAT(early->myFirstIntegers, testing::ElementsAre(i));
                continue;
            }
            EXPECT_THAT(names, testing::ElementsAre("Number", "Self", "Text"));
            EXPECT_EQ(ValueOf<int>(object, "Number"), i);
            EXPECT_EQ(CATRM_FindLinkedObject(object, "Self"), &object);
            EXPECT_EQ(ValueOf<CATSchema_SharedString>(object, "Text").View(), "T" + std::to_string(i));
        }

        // Once the objects are cleared, the test holds nothing else from the stream. The attribute
        // and its name must still be readable, so the memory that attributes share has to last as
        // long as one of them is held.
        const std::shared_ptr<CATSchema_SpecAttributeBase> kept = objects.back()->myAttributes.back();
        objects.clear();
        EXPECT_EQ(kept->myName.View(), "Text");
    }
}

TEST(SpecStream, ReadsNamedValuesOfEveryKind)
{
    for (const FeatureLayout& layout :
         {FeatureLayout{.myVersion = 26, .myIsFramed = false}, FeatureLayout{.myVersion = 27}}) {
        SCOPED_TRACE(layout.myVersion);
        const auto named = [](const std::string& name, std::uint32_t kind, const Write& value = {}) {
            return [=](FeatureEncoder& out) {
                out.String(name).Unsigned(kind);
                if (value)
                    value(out);
            };
        };
        FeatureStreamWriter writer(layout);
        // The kind of Integer is written as 4 with 0x100 added and still reads as an integer, so
        // that bit must not change the kind.
        writer.AddFeature("Part1")
            .RawNamedValue(named("Negative", 2, [](FeatureEncoder& out) { out.Signed(-1); }))
            .RawNamedValue(named("Integer", 4 + 0x100, [](FeatureEncoder& out) { out.Signed(-7); }))
            .RawNamedValue(named("Real", 6, [](FeatureEncoder& out) { out.Real(0.5); }))
            .RawNamedValue(named("Null", 11, [](FeatureEncoder& out) { out.Absent(); }))
            .RawNamedValue(named("List", 12,
                                 [](FeatureEncoder& out) {
                                     // A count of 3, then a kind for each item with its value:
                                     // kind 3 with 1, kind 99 with none, kind 5 with 2. The
                                     // unknown kind leaves an empty item, so the others keep their
                                     // places; as a named value of its own it is dropped.
                                     out.Unsigned(3).Unsigned(3).Unsigned(1).Unsigned(99).Unsigned(5).Unsigned(2);
                                 }))
            .RawNamedValue(named("Unknown", 99))
            .RawNamedValue(named("VPGlobal", 13,
                                 [](FeatureEncoder& out) {
                                     out.ByteString({0, 0x08});
                                 }))
            .RawNamedValue(named("Late", 14, [&](FeatureEncoder& out) {
                // At version 26 this kind has no string after it and gives no value; at 27 it has
                // both. Next, in the following object, shows that the reader stayed in step either
                // way.
                if (layout.myVersion >= 27)
                    out.String("late");
            }));
        writer.AddFeature("PartBody").NamedValue("Next", 1);

        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), 2U);
        const CATSchema_SpecObject& part = *objects[0];
        EXPECT_FALSE(NamedValueOf<bool>(part, "Negative"));
        EXPECT_EQ(NamedValueOf<int>(part, "Integer"), -7);
        EXPECT_EQ(NamedValueOf<double>(part, "Real"), 0.5);
        EXPECT_TRUE(NamedValueOf<CATSchema_SharedString>(part, "Null").IsNull());
        const auto list = NamedValueOf<std::vector<CATSchema_SpecValue>>(part, "List");
        ASSERT_EQ(list.size(), 3U);
        EXPECT_EQ(*list[0].As<int>(), 1);
        EXPECT_TRUE(list[1].IsEmpty());
        EXPECT_EQ(*list[2].As<int>(), 2);
        EXPECT_FALSE(CATRM_FindNamedValue(part, "Unknown"));
        EXPECT_FALSE(NamedValueOf<bool>(part, "VPGlobal"));
        EXPECT_EQ(CATRM_FindNamedValue(part, "Late") != nullptr, layout.myVersion >= 27);
        EXPECT_EQ(NamedValueOf<int>(*objects[1], "Next"), 1);
    }
}

//! The two content links that each header of \a headers gives an object, as the indices of the objects linked to, or
//! -1 for none. Object 0 links to object 1 and 1 to 0; each holds a link to itself after its header.
std::vector<std::pair<int, int>> ContentLinks(const FeatureLayout& layout, const std::vector<Write>& headers)
{
    FeatureStreamWriter writer(layout);
    writer.AddExternalLink(FeatureLink::ToDocument(7));
    // All objects are added before a header is written, so that object 0 can link forward to
    // object 1.
    std::vector<FeatureObject*> objects;
    for (std::size_t i = 0; i < headers.size(); ++i)
        objects.push_back(&writer.AddFeature("Part" + std::to_string(i)));
    for (std::size_t i = 0; i < headers.size(); ++i)
        objects[i]->RawContentHeader(headers[i]).Link("Self", *objects[i]);

    const CATSchema_SpecObjects read = Read(writer.Data());
    // External links have no index among the objects: 7 stands for a link to document 7 and -7 for
    // one to anything else, which no test expects.
    const auto indexOf = [&](const CATSchema_SpecLink& link) {
        if (link.External())
            return link.External()->myDocument == &Documents().myEntries[1] ? 7 : -7;
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (read[i].get() == link.Object())
                return static_cast<int>(i);
        }
        return -1;
    };
    std::vector<std::pair<int, int>> links;
    for (const auto& object : read) {
        // This link stands right behind the header, so in a plain stream it is found only if the
        // header was read to its exact end.
        EXPECT_EQ(CATRM_FindLinkedObject(*object, "Self"), object.get()) << links.size();
        links.emplace_back(indexOf(object->myFirstContentLink), indexOf(object->mySecondContentLink));
    }
    return links;
}

TEST(SpecContents, ReadsEachFormOfTheOldContentHeader)
{
    const FeatureLink part0{1};
    const FeatureLink part1{2};
    // The first byte holds flags that decide which links are present. 0x1B gives a first link
    // only, with three integers after it, and 0x2D gives both, so the last two rows expect (0, -1)
    // and (1, 0).
    const std::vector<Write> headers = {
        // Flags up to 15: two links and a string, all dropped, and a marker after the owner's flag.
        [=](FeatureEncoder& out) { out.Raw({0x04}).Link(part0).Link(part1).String("dropped").Absent().Absent(); },
        // Announced by 0xFD: a link that is dropped, then the links that the flags name.
        [=](FeatureEncoder& out) {
            // Four links are written: the first is dropped, the next two give the pair (1, 0), and
            // the last is read past without showing in the result.
            out.Raw({0x05, 0xFD}).Link(part1).Link(part1).Link(part0).Link(part1);
        },
        [=](FeatureEncoder& out) { out.Raw({0x1B}).Link(part0).Unsigned(5).Unsigned(1).Unsigned(2).Absent(); },
        [=](FeatureEncoder& out) { out.Raw({0x2D}).Link(part1).Link(part0).Absent(); },
    };
    for (const FeatureLayout& layout :
         {FeatureLayout{.myVersion = 25, .myIsFramed = false}, FeatureLayout{.myVersion = 28}}) {
        SCOPED_TRACE(layout.myVersion);
        EXPECT_THAT(ContentLinks(layout, headers),
                    testing::ElementsAre(std::pair(-1, -1), std::pair(1, 0), std::pair(0, -1), std::pair(1, 0)));
    }
}

TEST(SpecContents, ReadsEachFieldOfTheContentHeader)
{
    const FeatureLink part0{1};
    const FeatureLink part1{2};
    // All fields: a string, an integer, the reference, a string and an integer, an integer, the owner and a link.
    const auto everything = [=](const Bytes& reference) {
        return [=](FeatureEncoder& out) {
            // 0x7F sets all seven low flags. As the reference, 0x83 is the identifier 2 and so
            // leads to object 1, while the owner is object 0; hence the expected pair (1, 0).
            out.Raw({0x7F}).Absent().Unsigned(3).Raw(reference).Absent().Unsigned(2).Unsigned(4).Link(part0);
            out.Link(part0);
        };
    };
    // Before version 35 a header without the string has a link in its place, and no integer after it.
    const auto withoutString = [=](FeatureEncoder& out) {
        out.Raw({0x16});
        // The forms differ in length as well as in meaning. The older one has a link here, which
        // does not show in the result; the newer one has an integer, followed by the selector 0
        // for a reference within this stream.
        if (out.Version() < 35)
            out.Link(part0);
        else
            out.Unsigned(8);
        if (out.Version() >= 35)
            out.Raw({0});
        out.Link(part1).Absent();
    };
    // At version 31 the reference has no selector before it. In version 38, {0, 0x83} leads to
    // object 1 just as 0x83 does here, while {1, 0x82} takes entry 1 of the table, which
    // ContentLinks fills with document 7; hence the pair (7, 0).
    EXPECT_THAT(ContentLinks({.myVersion = 31}, {everything({0x83}), withoutString}),
                testing::ElementsAre(std::pair(1, 0), std::pair(1, -1)));
    // From version 35 on a selector comes before the reference; 1 takes it from the external-link table by number.
    EXPECT_THAT(ContentLinks({.myVersion = 38}, {everything({1, 0x81 + 1}), everything({0, 0x83}), withoutString}),
                testing::ElementsAre(std::pair(7, 0), std::pair(1, 0), std::pair(1, -1)));
}

// Early objects of old streams open their content with an absent link, then give their owner.
TEST(SpecContents, ReadsTheOldContentOfEarlyObjects)
{
    for (const std::uint32_t version : {25, 26, 28}) {
        SCOPED_TRACE(version);
        FeatureStreamWriter writer({.myVersion = version, .myIsFramed = false});
        FeatureObject& part = writer.AddFeature("Part1");
        FeatureObject& early = writer.AddEarly("CATDrwDimLinesEarly").Early("Lines", {.myFirstIntegers = {1}});
        // The content is written whole by hand, so a link found in Lines can come only from here:
        // the attribute itself was given just an integer.
        early.RawContent([&](FeatureEncoder& out) {
            out.Absent().Link(part);
            // The two integers use the index coding: 0x33 is 0, and 0xFF 0x07 is 1 * 256 + 7 =
            // 263. One link follows the first and none the second. As no attribute is named, the
            // link is dropped and Lines stays without links.
            if (version == 25) {
                // Two lists of links that name no attribute, each after an integer in the coding of string numbers.
                out.Raw({0x33}).Unsigned(1).Link(part).Raw({0xFF, 0x07}).Unsigned(0);
                return;
            }
            out.Unsigned(1).String("Lines").Absent().Unsigned(1).Link(part).Unsigned(0).Raw({0});
        });
        writer.AddFeature("After").Link("Self", part);

        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), 3U);
        EXPECT_EQ(objects[1]->mySecondContentLink.Object(), objects[0].get());
        const auto* lines = CATRM_FindSpecAttribute<CATSchema_SpecAttributeEarly>(*objects[1], "Lines");
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->myFirstLinks.size(), version == 25 ? 0U : 1U);
        EXPECT_EQ(CATRM_FindLinkedObject(*objects[2], "Self"), objects[0].get());
    }
}

TEST(SpecContents, ReadsEachFormOfContentItem)
{
    for (const FeatureLayout& layout : {FeatureLayout{.myVersion = 25, .myIsFramed = false}, FeatureLayout{}}) {
        SCOPED_TRACE(layout.myVersion);
        FeatureStreamWriter writer(layout);
        FeatureObject& part = writer.AddFeature("Part1");
        FeatureObject& body = writer.AddFeature("PartBody");
        part.RawAttribute(Definition("Extended", {0x20, 23}), [&](FeatureEncoder& out) {
            // In an item, 0xFD comes before a link that is kept and a string that is dropped. In
            // the old content header it is the link after this same byte that is dropped.
            out.String("Extended").Raw({0xFD}).Link(body).String("dropped");
        });
        part.RawAttribute(Definition("Links", {0x20, 23}), [&](FeatureEncoder& out) {
            // The absent item has no suffix and leaves no gap, so three items give two links, to
            // objects 1 and 0.
            out.String("Links").ListSize(3).Link(body).LinkSuffix().Absent().Link(part).LinkSuffix();
        });
        part.RawAttribute(Definition("Replaced", {0x20, 23}),
                          [&](FeatureEncoder& out) { out.String("Replaced").ListSize(0); });
        // An item for an attribute without a definition, hence the empty first writer. It must not
        // disturb the items after it, which Single shows by still finding its link.
        part.RawAttribute({}, [](FeatureEncoder& out) { out.String("Missing"); });
        part.Link("Single", body);
        // An early object's item of an attribute that it lacks.
        writer.AddEarly("CATDrwDimLinesEarly")
            .Early("Lines", {.myFirstLinks = {part}})
            .RawAttribute({}, [&](FeatureEncoder& out) {
                // Both lists of this item hold a link. They have to be read past and must not end
                // up in Lines, whose own single link is counted below.
                out.String("Missing").Absent().Unsigned(1).Link(part).Unsigned(1).Link(body).Raw({0});
            });
        writer.AddFeature("After").Link("Self", part);

        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), 4U);
        const auto targets = [&](std::string_view name) {
            std::vector<const CATSchema_SpecObject*> found;
            for (const CATSchema_SpecLink& link : CATRM_FindSpecLinks(*objects[0], name))
                found.push_back(link.Object());
            return found;
        };
        EXPECT_THAT(targets("Extended"), testing::ElementsAre(objects[1].get()));
        EXPECT_THAT(targets("Links"), testing::ElementsAre(objects[1].get(), objects[0].get()));
        EXPECT_THAT(targets("Replaced"), testing::IsEmpty());
        EXPECT_THAT(targets("Single"), testing::ElementsAre(objects[1].get()));
        const auto* lines = CATRM_FindSpecAttribute<CATSchema_SpecAttributeEarly>(*objects[2], "Lines");
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->myFirstLinks.size(), 1U);
        EXPECT_EQ(CATRM_FindLinkedObject(*objects[3], "Self"), objects[0].get());
    }
}

// The items of a list of named links (type 11) may carry a name or an index. The plain layout knows only two forms.
TEST(SpecContents, ReadsTheItemsOfNamedLinkLists)
{
    struct Case
    {
        FeatureLayout myLayout;
        Write myItems;
        std::vector<int> myTargets;
    };
    const FeatureLink part{1};
    const FeatureLink body{2};
    const auto cases = std::to_array<Case>({
        {{},
         [=](FeatureEncoder& out) {
             out.ListSize(6).Raw({0x05}).Link(part).LinkSuffix();
             out.Raw({0x07, 0x85}).Link(body);
             out.Raw({0x09}).Link(part).Raw({0x33}).LinkSuffix();
             out.Raw({0xFB}).Link(body);
             // 0x07 opens this item and the second one as well. There a single 0x85 stands before
             // the link, here six characters and a zero, so the reader has to tell the two apart
             // by what follows.
             out.Raw({0x07, '0', 'N', 'a', 'm', 'e', '1', 0}).Link(part);
             out.Absent();
         },
         {0, 1, 0, 1, 0}},
        {{.myVersion = 25, .myIsFramed = false},
         [=](FeatureEncoder& out) {
             out.ListSize(5).Raw({0xFB}).Link(body);
             // A new string of a plain stream opens with its length plus one, so these names of
             // four, six and eight characters begin with 0x05, 0x07 and 0x09, the bytes that open
             // other item forms in the framed case above. Here they must be read as names.
             out.String("four").Raw({0}).Link(part);
             out.String("sixsix").Raw({0}).Link(body);
             out.Absent();
             out.String("eighteen").Raw({0}).Link(part);
         },
         {1, 0, 1, 0}},
    });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.myLayout.myVersion);
        FeatureStreamWriter writer(test.myLayout);
        writer.AddFeature("Part1").RawAttribute(Definition("paramin", {0x20, 11}),
                                                [&](FeatureEncoder& out) { test.myItems(out.String("paramin")); });
        writer.AddFeature("PartBody").Link("Self", part);
        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), 2U);
        std::vector<int> targets;
        for (const CATSchema_SpecLink& link : CATRM_FindSpecLinks(*objects[0], "paramin"))
            targets.push_back(link.Object() == objects[0].get() ? 0 : link.Object() == objects[1].get() ? 1 : -1);
        EXPECT_EQ(targets, test.myTargets);
        EXPECT_EQ(CATRM_FindLinkedObject(*objects[1], "Self"), objects[0].get());
    }
}

// Links find their targets by identifier, whether the identifiers follow closely or lie far apart; of two objects with
// the same identifier, the first.
TEST(SpecContents, FindsTheTargetsOfLinksByIdentifier)
{
    // The first list is dense but out of order, the second has a wide gap, the third a duplicate
    // and a 0, and the last the largest 32-bit number. The largest one rules out a table with a
    // place for each number up to it.
    const auto identifierLists = std::to_array<std::vector<std::uint32_t>>({
        {3, 1, 2},
        {1, 1000000, 7},
        {5, 5, 0},
        {0xFFFFFFFF, 2, 1},
    });
    for (const auto& identifiers : identifierLists) {
        SCOPED_TRACE(testing::PrintToString(identifiers));
        FeatureStreamWriter writer;
        std::vector<FeatureObject*> targets;
        for (const std::uint32_t identifier : identifiers)
            targets.push_back(&writer.AddFeature("Target").Identifier(identifier));
        FeatureObject& source = writer.AddFeature("Source");
        for (std::size_t i = 0; i < targets.size(); ++i)
            source.Link("To" + std::to_string(i), *targets[i]);
        source.Link("ToNone", FeatureLink{6});

        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), identifiers.size() + 1);
        for (std::size_t i = 0; i < identifiers.size(); ++i) {
            // For {5, 5, 0} the links To0 and To1 both lead to objects[0], and neither reaches
            // objects[1]. To2 goes by the identifier 0, which counts like another and leads to
            // objects[2].
            const std::size_t first = std::ranges::find(identifiers, identifiers[i]) - identifiers.begin();
            EXPECT_EQ(CATRM_FindLinkedObject(*objects.back(), "To" + std::to_string(i)), objects[first].get()) << i;
        }
        EXPECT_EQ(CATRM_FindLinkedObject(*objects.back(), "ToNone"), nullptr);
    }
}

TEST(SpecStream, PassesOverAFramedEntryWhoseHeaderIsMalformed)
{
    for (const bool isFramed : {true, false}) {
        SCOPED_TRACE(isFramed);
        FeatureStreamWriter writer({.myIsFramed = isFramed});
        writer.AddFeature("Part1");
        writer.AddUnknownEntry([](FeatureEncoder& out) { out.Raw({0, 0xFF}); });
        writer.AddFeature("PartBody");
        if (!isFramed) {
            EXPECT_THAT([&] { Read(writer.Data()); }, IsRefused(""));
            continue;
        }
        const LogCapture log;
        const CATSchema_SpecObjects objects = Read(writer.Data());
        // The malformed entry makes no object, so PartBody is at index 1, and the fault shows in
        // the log alone.
        ASSERT_EQ(objects.size(), 2U);
        EXPECT_EQ(objects[1]->myHeader.myTypeName, "PartBody");
        EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("read only in part: 1")));
    }
}

// Product streams hold entries of kind 8, which make no object.
TEST(SpecStream, MovesPastEntriesOfUnknownKinds)
{
    for (const FeatureLayout& layout : Layouts) {
        SCOPED_TRACE(layout.myVersion);
        FeatureStreamWriter writer(layout);
        FeatureObject& part = writer.AddFeature("Part1");
        writer.AddUnknownEntry([&](FeatureEncoder& out) {
            out.Raw({8});
            // A framed entry can be jumped over whatever it holds, so some contents are added to
            // prove it. A plain entry does not state its length, so here it is the kind byte and
            // nothing more.
            if (layout.myIsFramed)
                out.String("held").Raw({1, 2, 3});
        });
        writer.AddFeature("PartBody").Owner(part);
        const CATSchema_SpecObjects objects = Read(writer.Data());
        ASSERT_EQ(objects.size(), 2U);
        EXPECT_EQ(objects[1]->myHeader.myTypeName, "PartBody");
        EXPECT_EQ(objects[1]->mySecondContentLink.Object(), objects[0].get());
    }
}

TEST(SpecStream, RefusesNamedValuesNestedTooDeeply)
{
    for (const std::size_t depth : {30, 40}) {
        FeatureStreamWriter writer({.myVersion = 28, .myIsFramed = false});
        writer.AddFeature("Part1").RawNamedValue([=](FeatureEncoder& out) {
            out.String("Nested");
            // Each turn opens a list of one item, kind 12 with the count 1, and the next turn lies
            // inside it. The innermost item is the integer 1, of kind 3.
            for (std::size_t i = 0; i < depth; ++i)
                out.Unsigned(12).Unsigned(1);
            out.Unsigned(3).Unsigned(1);
        });
        // Thirty levels are read and forty refused, so the limit lies between the two; the test
        // does not fix it more closely.
        if (depth < 32)
            EXPECT_EQ(Read(writer.Data()).front()->myNamedValues.size(), 1U);
        else
            EXPECT_THAT([&] { Read(writer.Data()); }, IsRefused("nested too deeply"));
    }
}

} // namespace
} // namespace tovan::test

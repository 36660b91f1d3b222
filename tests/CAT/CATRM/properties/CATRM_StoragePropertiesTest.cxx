/*
 * Writes property streams with MarshalWriter, reads them back through CATRM_ReadStorageProperties
 * and compares the decoded fields, then decodes single named values from raw bytes. The reader's
 * result can hold different property types; std::get picks the expected one and throws, failing
 * the test, if the stream was read as another.
 */
#include "CATRM/properties/CATRM_NamedValue.hxx"
#include "CATRM/properties/CATRM_StorageProperties.hxx"
#include "support/MarshalWriter.hxx"
#include "support/Matchers.hxx"

namespace tovan::test {
namespace {

using namespace internal;

MarshalWriter StorageWriter(std::endian order = std::endian::little)
{
    return MarshalWriter("CATStorageProperty", order);
}

TEST(StorageProperties, ReadsAStoragePropertyOfEitherVersionAndByteOrder)
{
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        MarshalWriter objects = StorageWriter(order);
        objects.Integer(1).Integer(2).StringObject("CATMFBRP").StringObject("x");
        objects.BeginObject("Empty").ByteVector({7, 8});
        MarshalWriter arrays = StorageWriter(order);
        arrays.Integer(12).ByteArray({3}).StringObject("CATMFBRP").StringObject("x").ByteArray({7, 8});

        // Versions 1 and 12 lay out the same names and UUID bytes differently, so one set of
        // expectations serves both.
        for (const Bytes& stream : {objects.Finish(), arrays.Finish()}) {
            const auto property = std::get<CATSchema_StorageProperty>(CATRM_ReadStorageProperties(stream));
            EXPECT_EQ(property.myName, "CATMFBRP");
            EXPECT_EQ(property.mySecondText, "x");
            EXPECT_EQ(property.myUUID, CATSchema_StorageProperty::UUID({7, 8}));
        }
    }
}

TEST(StorageProperties, ReadsReferencesOfWhichOneEndsEarly)
{
    MarshalWriter writer("CATDocumentProperty");
    // The stored count is one less than the number of entries: 2 here stands for three.
    writer.Integer(0).Integer(2).Symbol(SymbolRecord({"self"}));
    // The numbers 5 and 9 come after all the symbols and go to the second and third entries in
    // turn. The 11-byte symbol ends early, yet it costs only its own entry's details, not the
    // entries after it.
    writer.Symbol(Bytes(11)).Symbol(SymbolRecord({"D:\\é.cgr", "cgr", "TeamPDM"})).Integer(5).Integer(9);

    const auto entries = std::get<CATSchema_DocumentProperty>(CATRM_ReadStorageProperties(writer.Finish())).myEntries;
    using Kind = CATSchema_DocumentKind;
    using Link = CATSchema_LinkKind;
    using testing::FieldsAre;
    EXPECT_THAT(entries, testing::ElementsAre(FieldsAre(0, Kind::Part, "self", Link::File),
                                              FieldsAre(5, Kind::Unknown, "", Link::Unknown),
                                              FieldsAre(9, Kind::CGR, "D:\\é.cgr", Link::TeamPDM)));
}

TEST(StorageProperties, RefusesMalformedStreams)
{
    // Each stream is paired with a piece of the message it must cause. A stored count of -2 is
    // reported as -1 items, and for INT32_MAX the added one no longer fits a signed 32-bit
    // integer.
    const std::pair<Bytes, const char*> cases[] = {
        {{0x50}, "byte order"},
        {StorageWriter().Integer(2).Finish(), "unknown version"},
        {StorageWriter().Integer(1).Integer(4).Finish(), "unknown kind"},
        {StorageWriter().Integer(12).ByteArray({}).Finish(), "more bytes"},
        {StorageWriter().Integer(12).ByteArray({3}).StringObject("").StringObject("").ByteArray(Bytes(17)).Finish(),
         "UUID has 17 bytes"},
        {MarshalWriter("CATDocumentProperty").Integer(0).Integer(-2).Finish(), "-1 items"},
        {MarshalWriter("CATDocumentProperty").Integer(0).Integer(INT32_MAX).Finish(), "items cannot lie"},
    };
    for (const auto& [stream, problem] : cases)
        EXPECT_THAT([&bytes = stream] { CATRM_ReadStorageProperties(bytes); }, IsRefused(problem));
}

TEST(NamedValue, DecodesAppearanceAndVisibility)
{
    const auto decode = [](const Bytes& bytes, std::string_view name) {
        return CATRM_DecodeNamedValue(CATRM_MakeView(bytes, "value"), name);
    };
    // The colour is taken from the third to fifth bytes and the 4 from the last; the two nines
    // must not turn up in any field.
    const CATSchema_SpecValue appearance = decode({0, 0x2D, 255, 128, 0, 9, 9, 4}, "VPAsm");
    EXPECT_THAT(appearance.As<CATSchema_VisualProperty>(),
                testing::Pointee(testing::FieldsAre(std::array<std::uint8_t, 3>{255, 128, 0}, std::nullopt, 4)));
    // 0x08 sets a single bit and 0xF7 all the others, so an answer based on the byte being
    // non-zero would fail here.
    EXPECT_THAT(decode({0, 0x08}, "VPGlobal").As<bool>(), testing::Pointee(false));
    EXPECT_THAT(decode({0, 0xF7}, "VPGlobal").As<bool>(), testing::Pointee(true));
    EXPECT_TRUE(decode({}, "Other").IsEmpty());
}

} // namespace
} // namespace tovan::test

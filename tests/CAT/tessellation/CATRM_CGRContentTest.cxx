/*
 * Builds small tessellation documents in memory, reads them back through the container reader and
 * the file parser, and checks what each does when the tessellation is good, absent or refused. A
 * bare read gives null when there is nothing to read, a graphics file is then refused, and a part
 * keeps its other content and logs a failure. The last test turns to a corpus of real documents,
 * where a visitor compares the indices of the meshes with their vertex counts.
 */
#include "CAT/tessellation/TessellationFixture.hxx"
#include "CATBase/models/CATBase_CGRModel.hxx"
#include "CATBase/models/CATBase_PartModel.hxx"
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/container/CATRM_StorageMap.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "CATRM/parsers/CATRM_ParseFile.hxx"
#include "support/ContainerWriter.hxx"
#include "support/Corpus.hxx"
#include "support/DocumentWriter.hxx"
#include "support/LogCapture.hxx"
#include "support/TemporaryFolder.hxx"

namespace tovan::test {
namespace {

using testing::ElementsAre;

// One mesh with identifier 9, three vertices and a single face. Mesh and face have different
// colours, so a test can tell which of the two it got: the face's 0x0000FFFF reads as {0, 0, 1,
// 1}, with red in the highest byte and alpha in the lowest.
Bytes OneTriangle(std::endian order = std::endian::little)
{
    TessellationWriter writer(order);
    writer.Mesh({.myHeader = {.myIdentifier = 9, .myAttributes = {ValidColorFlags, 0x00FF00FF}},
                 .myVertices = VertexBuffer{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                 .myFaces = {{{.myTriangles = {0, 1, 2}}, {ValidColorFlags, 0x0000FFFF}}}});
    return writer.Data();
}

CATCGRSchema_Handle<> ReadDocument(const Bytes& document)
{
    return CATRM_ReadCGRContent(CATRM_MakeView(document, "document"));
}

TEST(CGRContent, ReadsAContainerOfEitherByteOrder)
{
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        // The order goes both to the records and to the container around them, and the two have to
        // agree.
        const auto content = ReadDocument(TessellationDocument(OneTriangle(order), 1101430, order));
        ASSERT_THAT(content, IsRecord<CATCGRSchema_PolygonalRep>());
        const auto& rep = As<CATCGRSchema_PolygonalRep>(content);
        EXPECT_EQ(rep.myHeader.myIdentifier, 9U);
        EXPECT_EQ(rep.myVertexBuffer->Positions().at(1), (CATCGRSchema_Point{1, 0, 0}));
        const auto& set = As<CATCGRSchema_ExtendedPrimitiveSet>(rep.myPrimitiveSets.at(0));
        EXPECT_THAT(As<CATCGRSchema_Face>(set.myChildren.at(0)).myIndices, ElementsAre(0, 1, 2));
        // The colour of a face is kept by its set, at the same position as the face, and not by
        // the face itself.
        EXPECT_EQ(set.myChildAttributes.at(0).ValidColor(), (CATCGRSchema_RGBAColor{0, 0, 1, 1}));
    }
}

TEST(CGRContent, FindsNoTessellationWhereThereIsNone)
{
    ContainerWriter withoutHeader;
    const auto scene = withoutHeader.AddStorage(ContainerWriter::Root, "SceneGraph");
    withoutHeader.AddStream(scene, "MainDataStream", OneTriangle());

    ContainerWriter shortLevel;
    const auto header = shortLevel.AddStorage(ContainerWriter::Root, "Describe");
    shortLevel.AddStream(header, "Describe", {1});
    shortLevel.AddStream(header, "MainDataStream", {1, 2, 3});
    shortLevel.AddStream(shortLevel.AddStorage(ContainerWriter::Root, "SceneGraph"), "MainDataStream", OneTriangle());

    // Six ways of having nothing to read: no bytes, bytes without structure, no Describe storage,
    // three bytes where a 32-bit level is due, level 0, and no records. Each has to give null and
    // not an exception.
    for (const Bytes& document : {Bytes{}, Bytes(600, 0x07), withoutHeader.Finish(), shortLevel.Finish(),
                                  TessellationDocument(OneTriangle(), 0), TessellationDocument({})})
        EXPECT_EQ(ReadDocument(document), nullptr);
}

TEST(CGRContent, RefusesTheLevelsOfDynamicTessellation)
{
    // 1101429 is the last level refused, as 1101430 is read above. Level 0 is no part of this
    // range: it stands for no tessellation and gives null.
    for (const std::uint32_t level : {1U, 1101429U}) {
        EXPECT_THAT([&] { ReadDocument(TessellationDocument(OneTriangle(), level)); },
                    testing::ThrowsMessage<CATRM_DynamicTessellationException>(
                        testing::StrEq("Unsupported Dynamic Tesselation")));
    }
}

TEST(CGRContent, RefusesAGraphicsFileWithoutTessellation)
{
    const TemporaryFolder folder;
    const auto parse = [&](const Bytes& document) {
        return CATRM_ParseFile(folder.Save("model.cgr", document), Base_ProgressStatus());
    };
    // The bare read answers level 0 with null, but a graphics file has nothing else to offer, so
    // parsing it is refused.
    EXPECT_THAT([&] { parse(TessellationDocument(OneTriangle(), 0)); }, IsRefused("Invalid source"));
    // Here the error comes from a record, a child with tag 0x67, and it has to pass through the
    // parser with its own type.
    EXPECT_THAT([&] { parse(TessellationDocument(TessellationWriter().Bag(1).Inline().U8(0x67).Data())); },
                testing::Throws<CATRM_DynamicTessellationException>());

    const auto model = parse(TessellationDocument(OneTriangle()));
    EXPECT_THAT(dynamic_cast<const CATBase_CGRModel&>(*model).myContent, IsRecord<CATCGRSchema_PolygonalRep>());
}

TEST(CGRContent, LetsAPartWhoseTessellationFailsKeepTheRest)
{
    const TemporaryFolder folder;
    const auto parse = [&](const Bytes& tessellation) {
        PartDocument part;
        part.myStreams["CATCGRCont"] = tessellation;
        const auto model = CATRM_ParseFile(folder.Save("Part.CATPart", part.Write()), Base_ProgressStatus());
        // The lambda returns a copy of the handle, so the record can be examined after the model
        // is gone. The cast throws if the parser made another kind of model.
        return dynamic_cast<const CATBase_PartModel&>(*model).myTessellation;
    };
    EXPECT_THAT(parse(TessellationDocument(OneTriangle())), IsRecord<CATCGRSchema_PolygonalRep>());

    const Bytes dynamic = TessellationDocument(TessellationWriter().Bag(1).Inline().U8(0x67).Data());
    const Bytes damaged = TessellationDocument(TessellationWriter().Bag(1).Inline().U8(0x04).Data());
    // A dynamic record, the unknown tag 4 and a level below 1101430 all end alike: null and
    // exactly one log line. The capture is made anew in each round, so that lines of an earlier
    // round do not count.
    for (const Bytes& tessellation : {dynamic, damaged, TessellationDocument(OneTriangle(), 1101000)}) {
        const LogCapture log;
        EXPECT_EQ(parse(tessellation), nullptr);
        EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("Failed to read the tessellation of")));
    }

    const LogCapture log;
    const auto plain = CATRM_ParseFile(folder.Save("Plain.CATPart", PartDocument().Write()), Base_ProgressStatus());
    EXPECT_EQ(dynamic_cast<const CATBase_PartModel&>(*plain).myTessellation, nullptr);
    EXPECT_THAT(log.Lines(), testing::IsEmpty()) << "a part without tessellation is no failure";
}

//! Checks that every index of a face or an edge lies inside the vertex buffer of its mesh.
class IndexChecker : public CATBase_CGRVoidEntityVisitor
{
public:
    using CATBase_CGRVoidEntityVisitor::Leave;
    using CATBase_CGRVoidEntityVisitor::Visit;

    // Has to run before the faces and edges of the mesh are visited, as they are measured against
    // this count. Without a vertex buffer the count is 0, and any index is then outside.
    bool Visit(const CATCGRSchema_PolygonalRep& rep) override
    {
        myVertexCount = rep.myVertexBuffer ? rep.myVertexBuffer->Positions().size() : 0;
        return true;
    }
    // Keeps the count of a finished mesh from being applied to faces or edges that follow outside
    // it.
    void Leave(const CATCGRSchema_PolygonalRep&) override { myVertexCount = 0; }

    bool Visit(const CATCGRSchema_Face& face) override { return Check(face.myIndices); }
    bool Visit(const CATCGRSchema_Edge3D& edge) override { return Check(edge.myIndices); }

    std::size_t myOutside = 0;

private:
    // With 3 vertices, the indices 0, 1 and 2 pass and 3 is counted. The result is true even after
    // a bad index, so that myOutside becomes a total over the whole walk.
    bool Check(const CATCGRSchema_Indices& indices)
    {
        myOutside += std::ranges::count_if(indices, [this](std::uint32_t index) { return index >= myVertexCount; });
        return true;
    }

    std::size_t myVertexCount = 0;
};

//! Reads the records of a real tessellation, which must end on the stream's last byte.
void ExpectToReadExactly(const Base_ByteView& document)
{
    const auto container = CATRM_ReadCGRContainer(document);
    ASSERT_TRUE(container);
    const auto& [format, records] = *container;
    // An empty stream or level 0 means a document without tessellation, which leaves nothing to
    // walk.
    if (records.empty() || format.myLevel == 0)
        return;
    if (format.myLevel < 1101430) {
        EXPECT_THROW(CATRM_ReadCGRRecords(records, format), CATRM_DynamicTessellationException);
        return;
    }
    IndexChecker checker;
    // ReadRecords itself checks that no bytes are left over. The temporary handle lives until the
    // walk has ended, and the checker keeps only counts.
    ReadRecords(records, format.myLevel, format.myIsSwapped)->Accept(checker);
    EXPECT_EQ(checker.myOutside, 0U) << "indices lie outside their vertex buffers";
}

TEST(CGRContent, ReadsEveryRealTessellationToItsLastByteAndInsideItsVertices)
{
    SKIP_WITHOUT_CORPUS();
    for (const CorpusDocument& document : CorpusDocuments("cgr")) {
        SCOPED_TRACE(document.myPath);
        // The mapped file is a temporary that lasts until the call has returned, which is as long
        // as its view is used.
        if (document.IsReadable())
            ExpectToReadExactly(CATRM_MapFile(document.myPath).myView);
    }
    namespace Names = CATRM_DocumentNames;
    for (const CorpusDocument& document : CorpusDocuments("CATPart")) {
        SCOPED_TRACE(document.myPath);
        if (!document.IsReadable())
            continue;
        const CATRM_MappedDocument file = CATRM_MapFile(document.myPath);
        const CATRM_StorageMap storages = CATRM_MapStorages(file);
        // Unlike a graphics file, a part may lack the tessellation storage, and is then passed
        // over.
        if (storages.myIndex.contains(Names::TessellationStorage)) {
            const CATRM_StreamBytes container = CATRM_ReadNamedStream(storages, Names::TessellationStorage);
            ExpectToReadExactly(CATRM_MakeView(container, "tessellation"));
        }
    }
}

} // namespace
} // namespace tovan::test

/*
 * Puts together the bytes of two documents, a part that holds the box and a product that places
 * this part twice. The part is a set of named streams that refer to each other by identifiers: the
 * main features link to the annotation in the drawing stream, and the record index ties the pad to
 * the body of the solid. The product names the part by its saved path and gives each instance a
 * position. The bytes depend on constants alone, so that the test can compare them with the files
 * on disk.
 */
#include "SampleDocuments.hxx"

#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/RecordIndexWriter.hxx"
#include "support/TypeDefinitionWriter.hxx"

namespace tovan::test::Sample {
namespace {

// Both instances link to the part by this number, and the product lists a single document in
// myReferences.
constexpr std::uint32_t PartDocumentNumber = 1;
constexpr std::uint32_t Release = 22; //!< That of the solid-modeller stream.
constexpr std::uint32_t SolidRecordID = 10;
constexpr std::int32_t ArrowEnd = 16;

//! Where the files were saved, as documents record it.
std::string SavedPath(std::string_view file)
{
    // The folder is fixed, not the one given to tovan-sample, so the bytes are the same wherever
    // the files are written.
    return R"(C:\designs\sample\)" + std::string(file);
}

std::vector<double> Translation(const std::array<double, 3>& offset)
{
    // Nine numbers of an identity rotation, then the offset: SecondPlace ends the list with 60, 0,
    // 0.
    return {1, 0, 0, 0, 1, 0, 0, 0, 1, offset[0], offset[1], offset[2]};
}

//! Adds a view on the top of the box, and in it a text with a leader to the middle of the top. Answers the text.
const FeatureObject& AddAnnotation(FeatureStreamWriter& stream, const SampleBox& box)
{
    const auto [x, y, z] = box.mySize;
    // The references that AddFeature answers stay in use while further features are added, so this
    // function relies on the stream not moving its objects. Each feature is made before the one
    // that links to it.
    FeatureObject& leader = stream.AddFeature("DrwLeader")
                                .Value("XList", std::vector<double>{x / 2})
                                .Value("YList", std::vector<double>{y / 2})
                                .Value("SymbolType", ArrowEnd);
    // The text goes into the RTF as it is, so it must hold no backslash or brace, which RTF reads
    // as markup.
    const std::string rtf = "{{\\fonttbl{\\f1 Arial;}}{\\ql\\fs350 " + std::string(AnnotationText) + "\\par}}";
    FeatureObject& text = stream.AddFeature("DrwText")
                              .Value("RTFString", rtf)
                              .Value("AnnPositionX", x + 5)
                              .Value("AnnPositionY", y + 10)
                              .Links("LeaderList", {leader});
    FeatureObject& dressUp = stream.AddFeature("DrwDressUp").Links("DrwTextList", {text});
    // Two directions in the plane of the view, then its origin at (0, 0, 20). The positions of
    // text and leader are thus measured on the top: the leader at (20, 15), the text at (45, 40),
    // beyond the far corner.
    FeatureObject& axis =
        stream.AddFeature("SketchSupport").Value("DataBloc", std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, z});
    stream.AddFeature("View").Links("DrwDressUp", {dressUp}).Links("AbsoluteAxis", {axis});
    return text;
}

Bytes BoxPart()
{
    const SampleBox box;
    FeatureStreamWriter drawing;
    const FeatureObject& text = AddAnnotation(drawing, box);

    FeatureStreamWriter main;
    const FeatureObject& pad = main.AddFeature("Pad.1", "Pad");
    const FeatureObject& body =
        main.AddFeature("HybridBody", "HybridBody").Value("MMAlias", "PartBody").Links("_FtrList", {pad});
    main.AddFeature("Part1", "MechanicalPart").Links("_FtrList", {body});
    // The text is in the drawing stream, so the link carries its identifier across streams. This
    // is why the drawing is built before the main stream.
    main.AddEarly("CATTPSText", "f4a2d3943ddc11d3a929006094b99c4b.1")
        .Early("AnnotBloc", {.myReals = {0, 0}, .myFirstLinks = {FeatureLink::ToOtherStream(text.Identifier())}});

    FeatureStreamWriter product;
    // The size is spelled out here, in PartNumber and in AnnotationText, so a change of
    // SampleBox::mySize has to be repeated in all three.
    product.AddFeature("Part1", "MechanicalPart")
        .Value("_PartNumber", std::string(PartNumber))
        .Value("_DescriptionRef", "A box of 40 x 30 x 20 mm");

    PartDocument part{.myRelease = Release, .mySavedPath = SavedPath(PartFile)};
    // BodyID has to agree in four streams: the solid, the record index, CATSeeBodyCont and the
    // mesh.
    part.myStreams = {
        {"CGMGeom", box.Solid().Write()},
        {"CATMFBRP",
         RecordIndexStream{
             .myEntries = {{.myID = SolidRecordID, .myOwner = pad.Identifier(), .myEntities = {SampleBox::BodyID}}}}
             .Write()},
        {"CATSeeBodyCont", ByteWriter().U32(1).U32(SampleBox::BodyID).Zeros(4 * sizeof(std::uint32_t)).Data()},
        {"CATPrtCont", main.Data()},
        {"CATProdCont", product.Data()},
        {"CATCGRCont", box.Mesh(TopColor)},
        {"CATDrwCont", drawing.Data()},
        {"CATStdCont", TypeDefinitionWriter().Data()},
    };
    return part.Write();
}

//! Two option bytes, the second of which makes the colour count, and the colour.
Bytes VisualProperty(const std::array<std::uint8_t, 3>& color)
{
    return {0, 1, color[0], color[1], color[2]};
}

FeatureObject& AddInstance(FeatureStreamWriter& stream, const std::string& name, const std::array<double, 3>& offset)
{
    // The position is a feature of its own, made first so that the instance can link to it. The
    // instance is answered for the caller to add further values.
    FeatureObject& bag = stream.AddFeature("3DIC", "PRDBAGREP").Value("_Position", Translation(offset));
    return stream.AddFeature("Box", "ASMPRODUCT")
        .Reference(FeatureLink::ToDocument(PartDocumentNumber))
        .Value("_InstanceName", name)
        .Link("_BagRepsList", bag);
}

Bytes Product()
{
    FeatureStreamWriter stream;
    const FeatureObject& first = AddInstance(stream, "Box.1", {0, 0, 0});
    // The colour is set on the instance and not in the part, so the first place of the same part
    // stays without one.
    const FeatureObject& second =
        AddInstance(stream, "Box.2", SecondPlace).NamedValue("VPAsm", VisualProperty(InstanceColor));
    stream.AddFeature("Sample", "ASMPRODUCT")
        .Links("_Component", {first, second})
        .NamedValue("IsRoot", true)
        .Value("_PartNumber", "Sample");
    return ProductDocument{.myFeatureStream = stream.Data(),
                           .myReferences = {{SavedPath(PartFile)}},
                           .mySavedPath = SavedPath(ProductFile),
                           .myRelease = Release}
        .Write();
}

} // namespace

std::map<std::string, Bytes> Files()
{
    return {{std::string(ProductFile), Product()}, {std::string(PartFile), BoxPart()}};
}

} // namespace tovan::test::Sample

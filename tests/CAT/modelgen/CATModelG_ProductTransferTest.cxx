/*
 * Writes small product documents to a temporary folder, reads them with CAT_Reader and checks the
 * assembly that results: names, placements, appearances, properties and the files that were not
 * found. ProductStream is filled from the bottom up, since an instance must exist before the
 * product that lists it, and an inner product before the instance that refers to it. The fixture's
 * Transfer saves the document beside Bolt.CATProduct, reads it and returns the root, which belongs
 * to myModel. The documents name their components by paths under C:\designs, while the test's
 * files lie in the temporary folder.
 */
#include "sample/SampleBox.hxx"
#include "support/DocumentWriter.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/LogCapture.hxx"
#include "support/TemporaryFolder.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/mesh/ModelData_PolyRepresentation.hxx>
#include <tovan/model/ModelData_Model.hxx>

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Links to documents count from 1, in the order of the list given to ProductDocument. In the
// fixture's usual list 1 is Bolt.CATProduct and 2 is Nut.CATPart; a test that passes its own list
// gives these numbers another meaning.
constexpr std::uint32_t BoltDocument = 1;
constexpr std::uint32_t NutDocument = 2;

//! Describes the objects of a product document as real ones have them.
class ProductStream
{
public:
    //! An instance named \a name + ".1", unless \a instanceName says otherwise.
    FeatureObject& AddInstance(const std::string& name, FeatureLink reference, const std::vector<double>& position = {},
                               const FeatureValue& instanceName = {})
    {
        // Each instance takes two objects of the stream, first its bag and then itself, and the
        // bag is there even when no position is given. The reference to the bag is used after the
        // next AddFeature, so the writer must keep its objects in place as it grows.
        FeatureObject& bag = myStream.AddFeature("3DIC", "PRDBAGREP");
        if (!position.empty())
            bag.Value("_Position", position);
        // A default FeatureValue has index 0, which counts here as no name given: "Bolt" then
        // becomes "Bolt.1". A value of another type is written as it is, so a test can store a
        // number where a name belongs.
        return myStream.AddFeature(name, "ASMPRODUCT")
            .Reference(reference)
            .Value("_InstanceName", instanceName.index() == 0 ? name + ".1" : instanceName)
            .Link("_BagRepsList", bag);
    }

    //! A product whose instances are \a instances, defined in the document. The first marked as root is the root.
    FeatureObject& AddProduct(const std::string& name, const std::vector<FeatureLink>& instances, bool isRoot = false)
    {
        // Only the root gets a part number. An inner product has just the name of its feature, and
        // that is what its assembly is expected to be called.
        FeatureObject& product = myStream.AddFeature(name, "ASMPRODUCT").Links("_Component", instances);
        return isRoot ? product.NamedValue("IsRoot", true).Value("_PartNumber", name) : product;
    }

    Bytes Data() const { return myStream.Data(); }

private:
    FeatureStreamWriter myStream;
};

std::vector<double> Translation(double x, double y, double z)
{
    // Nine numbers of the rotation, here the identity, come before the three of the translation.
    return {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
}

//! A product of no instances, which stands for a component that the reader can read.
Bytes BoltProduct()
{
    ProductStream stream;
    stream.AddProduct("Bolt", {}, true);
    return ProductDocument{stream.Data()}.Write();
}

class ProductTransfer : public testing::Test
{
protected:
    // Runs anew for each test, as each has its own fixture and folder. Nut.CATPart is not written,
    // which is what makes it the missing file.
    ProductTransfer() { myFolder.Save("Bolt.CATProduct", BoltProduct()); }

    //! The root assembly of the product, saved as C:\designs\Product.CATProduct; its Nut.CATPart is missing.
    const ModelData_Assembly& Transfer(const ProductStream& stream)
    {
        return Transfer(ProductDocument{
            stream.Data(), {{R"(C:\designs\Bolt.CATProduct)", "CATProduct"}, {R"(C:\designs\Nut.CATPart)"}}});
    }

    //! The root assembly of \a product, saved as Product.CATProduct.
    const ModelData_Assembly& Transfer(const ProductDocument& product)
    {
        myPath = myFolder.Save("Product.CATProduct", product.Write());
        EXPECT_TRUE(myReader.ReadFile(myPath));
        EXPECT_TRUE(myReader.Transfer(myModel));
        // The root is fetched with at() and cast as a reference, so a model without roots or with
        // a root of another kind throws and fails the test instead of giving a wrong object. The
        // result is valid only until myModel is replaced.
        EXPECT_EQ(myModel.Roots().size(), 1U);
        return dynamic_cast<const ModelData_Assembly&>(*myModel.Roots().at(0));
    }

    static std::vector<std::string> NamesOf(const ModelData_Assembly& assembly)
    {
        std::vector<std::string> names;
        for (const auto& instance : assembly.Instances())
            names.push_back(instance->Name().ToUTF8());
        return names;
    }

    static std::vector<ModelData_Property> PropertiesOf(const ModelData_SceneGraphElement& element)
    {
        // No table and an empty table look the same to the tests.
        return element.Properties() ? element.Properties()->Properties() : std::vector<ModelData_Property>();
    }

    TemporaryFolder myFolder;
    std::string myPath;
    CAT_Reader myReader;
    ModelData_Model myModel;
};

TEST_F(ProductTransfer, PlacesOneElementForEachFileHoweverOftenItIsPlaced)
{
    ProductStream stream;
    const FeatureLink bolt = FeatureLink::ToDocument(BoltDocument);
    const FeatureLink first = stream.AddInstance("Bolt", bolt);
    // The same document as the first instance, but with a name and position of its own, so what
    // belongs to the instance can be told from what belongs to the shared element.
    const FeatureLink second = stream.AddInstance("OtherBolt", bolt, Translation(10, 20, 30));
    const FeatureLink nut = stream.AddInstance("Nut", FeatureLink::ToDocument(NutDocument));
    stream.AddProduct("Frame", {first, second, nut}, true);

    const ModelData_Assembly& root = Transfer(stream);

    // The root is named after the file, Product.CATProduct, while the part number "Frame" becomes
    // its Name property.
    EXPECT_EQ(root.Name().ToUTF8(), "Product");
    EXPECT_THAT(PropertiesOf(root), ElementsAre(ModelData_Property{"Name", Base_UTF16String("Frame")}));
    EXPECT_THAT(NamesOf(root), ElementsAre("Bolt.1", "OtherBolt.1", "Nut.1"));
    const auto& instances = root.Instances();
    // Compares the handles, not the contents: both instances must point to one and the same
    // element.
    EXPECT_EQ(instances[0]->Reference(), instances[1]->Reference());
    EXPECT_EQ(instances[0]->Reference()->Name().ToUTF8(), "Bolt");
    EXPECT_THAT(PropertiesOf(*instances[0]->Reference()),
                ElementsAre(ModelData_Property{"Name", Base_UTF16String("Bolt")}));
    EXPECT_EQ(instances[0]->Transformation().Form(), gp_Identity);
    EXPECT_TRUE(instances[1]->Transformation().TranslationPart().IsEqual(gp_XYZ(10, 20, 30), 0.0));

    // The missing part still has its element, with no name, and is reported under its instance.
    EXPECT_TRUE(dynamic_cast<const ModelData_Part&>(*instances[2]->Reference()).Name().IsEmpty());
    EXPECT_THAT(
        myReader.UnresolvedComponents(),
        ElementsAre(Pair(Base_Handle(instances[2]), ElementsAre(Base_UTF16String(R"(C:\designs\Nut.CATPart)")))));

    const auto analytics = Base_AnalyticsCollector::GlobalInstance().ParamsOf(myReader.AnalyticsToken());
    // The bolt's file is read as well, yet the size may be recorded only once for the whole
    // reading.
    EXPECT_EQ(std::ranges::count(analytics, "file_size", [](const auto& param) { return param.first; }), 1);
}

TEST_F(ProductTransfer, LeavesOutHiddenInstancesUnlessAsked)
{
    ProductStream stream;
    const FeatureLink shown = stream.AddInstance("Bolt", FeatureLink::ToDocument(BoltDocument));
    FeatureObject& hidden = stream.AddInstance("Nut", FeatureLink::ToDocument(NutDocument));
    // These bytes make the instance hidden. The other instance has no such value and counts as
    // visible.
    hidden.NamedValue("VPGlobal", Bytes{0, 0x08});
    stream.AddProduct("Frame", {shown, hidden}, true);

    EXPECT_THAT(NamesOf(Transfer(stream)), ElementsAre("Bolt.1"));
    EXPECT_TRUE(myReader.UnresolvedComponents().empty()) << "The hidden instance's file is not even looked for";

    myReader.Parameters().ImportHiddenObjects() = true;
    // Transfer expects exactly one root, so the result of the first call must go before the same
    // reader transfers again.
    myModel = ModelData_Model();
    const ModelData_Assembly& root = Transfer(stream);
    ASSERT_THAT(NamesOf(root), ElementsAre("Bolt.1", "Nut.1"));
    const Base_UTF16String isHidden = ModelData_PropertyTable::IsHiddenElementPropertyName();
    // With the option on, visible instances carry the property too, with the value 0.
    EXPECT_THAT(PropertiesOf(*root.Instances()[0]), ElementsAre(ModelData_Property{isHidden, 0}));
    EXPECT_THAT(PropertiesOf(*root.Instances()[1]), ElementsAre(ModelData_Property{isHidden, 1}));
}

TEST_F(ProductTransfer, AProductDefinedInsideTakesThePositionsAndAppearanceOfItsInstance)
{
    ProductStream stream;
    const FeatureLink inner = stream.AddInstance("Bolt", FeatureLink::ToDocument(BoltDocument), Translation(1, 0, 0));
    // Has the name and reference of the inner instance but lies at x = 5 instead of 1. Listed by
    // the placed instance below, it replaces the position from the definition, so the bolt inside
    // Sub ends at (5, 0, 0), while Sub itself stays at (0, 7, 0).
    const FeatureLink context = stream.AddInstance("Bolt", FeatureLink::ToDocument(BoltDocument), Translation(5, 0, 0));
    const FeatureLink subProduct = stream.AddProduct("Sub", {inner});
    FeatureObject& placed = stream.AddInstance("Sub", subProduct, Translation(0, 7, 0));
    // The last three bytes are red, green and blue, as the colour expected below shows.
    placed.Links("_Component", {context}).NamedValue("VPAsm", Bytes{0, 0x01, 255, 128, 0});
    stream.AddProduct("Frame", {placed}, true);

    const ModelData_Assembly& root = Transfer(stream);

    ASSERT_EQ(root.Instances().size(), 1U);
    const ModelData_Instance& instance = *root.Instances()[0];
    ASSERT_TRUE(instance.Appearance());
    EXPECT_EQ(instance.Appearance()->myColor, ModelData_Color::FromBytes(255, 128, 0));
    EXPECT_TRUE(instance.Transformation().TranslationPart().IsEqual(gp_XYZ(0, 7, 0), 0.0));
    const auto& sub = dynamic_cast<const ModelData_Assembly&>(*instance.Reference());
    EXPECT_EQ(sub.Name().ToUTF8(), "Sub");
    ASSERT_EQ(sub.Instances().size(), 1U);
    EXPECT_TRUE(sub.Instances()[0]->Transformation().TranslationPart().IsEqual(gp_XYZ(5, 0, 0), 0.0));
}

TEST_F(ProductTransfer, AProductThatContainsItselfEndsTheLoop)
{
    ProductStream stream;
    // In this test document 1 is Product.CATProduct itself, because of the list passed to Transfer
    // below.
    const FeatureLink itself = stream.AddInstance("Itself", FeatureLink::ToDocument(BoltDocument));
    // The root product, linked before it is added. The two instances take two objects each, 0 to 3
    // when counted from zero, so the product that follows is object 4. Another object added before
    // it would shift this number.
    const FeatureLink rootObject = FeatureLink{4};
    const FeatureLink inside = stream.AddInstance("Inside", rootObject);
    stream.AddProduct("Frame", {itself, inside}, true);

    const LogCapture log;
    const ModelData_Assembly& root =
        Transfer(ProductDocument{stream.Data(), {{R"(C:\designs\Product.CATProduct)", "CATProduct"}}});

    // Both instances stay in the assembly. The one that leads back to the file just has no element
    // and is reported as unresolved.
    ASSERT_THAT(NamesOf(root), ElementsAre("Itself.1", "Inside.1"));
    EXPECT_FALSE(root.Instances()[0]->Reference());
    EXPECT_TRUE(myReader.UnresolvedComponents().contains(root.Instances()[0]));
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("contains itself")));
}

TEST_F(ProductTransfer, ProductsNestedTooDeeplyAreLeftOut)
{
    ProductStream stream;
    FeatureLink inner = stream.AddInstance("Bolt", FeatureLink::ToDocument(BoltDocument));
    constexpr int levels = 100;
    // Wraps the bolt from the inside out: Level0 holds the bolt, Level1 holds Level0, and so on,
    // with Frame around Level99.
    for (int level = 0; level < levels; ++level)
        inner = stream.AddInstance("Level", stream.AddProduct("Level" + std::to_string(level), {inner}));
    stream.AddProduct("Frame", {inner}, true);

    const LogCapture log;
    const ModelData_Assembly* assembly = &Transfer(stream);
    int depth = 0;
    // Follows the first instance down until one has no element or the assembly is empty. Were
    // nothing cut off, this would pass 100 levels and the bolt and count 101, so a depth below 100
    // proves that the reader stopped early.
    while (!assembly->Instances().empty() && assembly->Instances()[0]->Reference()) {
        assembly = dynamic_cast<const ModelData_Assembly*>(assembly->Instances()[0]->Reference().get());
        ASSERT_TRUE(assembly);
        ++depth;
    }
    EXPECT_LT(depth, levels);
    EXPECT_EQ(myReader.UnresolvedComponents().size(), 1U);
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("lies too deep")));
}

TEST_F(ProductTransfer, AValueOfAnotherTypeCostsOnlyThatValue)
{
    ProductStream stream;
    // Three values are wrong at once: eleven numbers in the position instead of twelve, the number
    // 12 as the name and, below, a number where the visibility is expected as bytes.
    FeatureObject& odd =
        stream.AddInstance("Bolt", FeatureLink::ToDocument(BoltDocument), {1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5}, 12);
    odd.NamedValue("VPGlobal", 3);
    // Twelve numbers, but the last of the rotation's diagonal is 0, so the matrix has no inverse.
    FeatureObject& singular =
        stream.AddInstance("Flat", FeatureLink::ToDocument(BoltDocument), {1, 0, 0, 0, 1, 0, 0, 0, 0, 4, 5, 6});
    stream.AddProduct("Frame", {odd, singular}, true);

    const LogCapture log;
    const ModelData_Assembly& root = Transfer(stream);

    EXPECT_THAT(NamesOf(root), ElementsAre("", "Flat.1"));
    for (const auto& instance : root.Instances()) {
        // A bad position is dropped as a whole: the translation (4, 5, 6) of the flat instance
        // goes along with its rotation.
        EXPECT_EQ(instance->Transformation().Form(), gp_Identity);
        EXPECT_EQ(instance->Reference()->Name().ToUTF8(), "Bolt");
    }
    using testing::HasSubstr;
    EXPECT_THAT(log.Lines(), testing::IsSupersetOf({HasSubstr("name of the instance Bolt"),
                                                    HasSubstr("visibility of the instance Bolt"),
                                                    HasSubstr("instance Bolt is left out: it is not a list"),
                                                    HasSubstr("instance Flat is left out: its rotation is singular")}));
}

//! A box whose mesh colours its top, and whose body has a material of another colour, kept in a storage of its own.
Bytes BoxWithMaterial(std::uint32_t topColor)
{
    // The materials are built first, because the main stream refers to the positioned material by
    // the identifier it gets here.
    FeatureStreamWriter materials;
    const FeatureObject& rendering =
        materials.AddFeature("RenderingMaterial").Value("DiffuseColor", std::vector<double>{0, 0, 1});
    const FeatureObject& steel = materials.AddFeature("Steel", "MaterialFeature").Link("Rendering", rendering);
    const FeatureObject& placed = materials.AddFeature("PositionedMaterial").Link("MaterialLink", steel);

    FeatureStreamWriter main;
    const FeatureObject& body = main.AddFeature("HybridBody", "HybridBody").Value("MMAlias", "PartBody");
    main.AddFeature("Part1", "MechanicalPart").Links("_FtrList", {body});
    // The extension ties the two streams together: it belongs to the body and points to the
    // material in the other stream.
    main.AddFeature("PositionedMaterialExtension")
        .Owner(body)
        .Link("PositionedMaterialLink", FeatureLink::ToOtherStream(placed.Identifier()));

    PartDocument part{.mySavedPath = R"(C:\designs\Box.CATPart)"};
    part.myStreams["CATPrtCont"] = main.Data();
    part.myStreams["CATMaterialCont"] = materials.Data();
    part.myStreams["CATCGRCont"] = SampleBox().Mesh(topColor);
    return part.Write();
}

TEST_F(ProductTransfer, ColoursThatComeFromAMaterialAreNotRead)
{
    constexpr std::uint32_t topColor = 0xCC3333FF;
    myFolder.Save("Box.CATPart", BoxWithMaterial(topColor));
    // A document that the reader could read, were it to open it.
    myFolder.Save("Steel.CATMaterial", PartDocument{.mySavedPath = R"(C:\designs\Steel.CATMaterial)"}.Write());

    ProductStream stream;
    const FeatureLink box = stream.AddInstance("Box", FeatureLink::ToDocument(1));
    const FeatureLink steel = stream.AddInstance("Steel", FeatureLink::ToDocument(2));
    stream.AddProduct("Frame", {box, steel}, true);
    const LogCapture log;
    const ModelData_Assembly& root = Transfer(ProductDocument{
        stream.Data(), {{R"(C:\designs\Box.CATPart)"}, {R"(C:\designs\Steel.CATMaterial)", "CATMaterial"}}});

    ASSERT_THAT(NamesOf(root), ElementsAre("Box.1", "Steel.1"));
    for (const auto& instance : root.Instances())
        EXPECT_FALSE(instance->Appearance()) << instance->Name().ToUTF8();
    EXPECT_FALSE(root.Instances()[1]->Reference()) << "the material document is not opened";
    // An unopened material counts as left out on purpose, not as a missing file.
    EXPECT_TRUE(myReader.UnresolvedComponents().empty()) << "nor looked for";

    const auto& part = dynamic_cast<const ModelData_Part&>(*root.Instances()[0]->Reference());
    ASSERT_TRUE(part.PolyRepresentation());
    std::vector<ModelData_Color> colours;
    // Shapes without an appearance are passed over, so the check below means that just one shape
    // has a colour. It is that of the mesh, 0xCC3333FF giving CC, 33, 33; the blue of the
    // material, (0, 0, 1), must appear nowhere.
    for (const ModelData_PolyVertexSet& shape : part.PolyRepresentation()->Shapes()) {
        if (shape.myAppearance)
            colours.push_back(shape.myAppearance->myColor);
    }
    EXPECT_THAT(colours, ElementsAre(ModelData_Color::FromBytes(0xCC, 0x33, 0x33)));
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

} // namespace
} // namespace tovan::test

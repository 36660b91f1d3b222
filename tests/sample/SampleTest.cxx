/*
 * Checks the sample from two sides: the files on disk must equal what the writers make now, and
 * the reader must find in them what the writers put in. The fixture reads the product from disk
 * and follows its first instance to the part, so the tests that use it also cover how the part is
 * found from the product. Expected values come mostly from the constants that the writers use.
 */
#include "SampleDocuments.hxx"
#include "support/TemporaryFolder.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/mesh/ModelData_PolyRepresentation.hxx>
#include <tovan/model/ModelData_Model.hxx>
#include <tovan/model/ModelData_SceneGraph.hxx>
#include <tovan/pmi/ModelData_PMI.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

const std::filesystem::path Folder = TOVAN_SAMPLE_FOLDER;

// EXPECT_TRUE on the comparison keeps a failure short, where EXPECT_EQ would print the contents of
// both byte vectors.
TEST(Sample, TheCommittedFilesAreWhatTheWritersMakeNow)
{
    for (const auto& [name, bytes] : Sample::Files())
        EXPECT_TRUE(LoadFile(Folder / name) == bytes) << name << " is out of date: run tovan-sample " << Folder;
}

// Each test reads the product anew. A failed ASSERT in SetUp keeps GoogleTest from running the
// test body, so the tests may use myRoot and myPart without checking them.
class SampleRead : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myReader.ReadFile(Base_UTF16String((Folder / Sample::ProductFile).string())));
        ASSERT_TRUE(myReader.Transfer(myModel));
        ASSERT_EQ(myModel.Roots().size(), 1U);
        myRoot = dynamic_cast<const ModelData_Assembly*>(myModel.Roots().front().get());
        ASSERT_TRUE(myRoot);
        ASSERT_EQ(myRoot->Instances().size(), 2U);
        myPart = dynamic_cast<const ModelData_Part*>(myRoot->Instances().front()->Reference().get());
        ASSERT_TRUE(myPart);
    }

    CAT_Reader myReader;
    ModelData_Model myModel;
    // Both pointers look into myModel, which owns the objects and must outlive their use.
    const ModelData_Assembly* myRoot = nullptr;
    const ModelData_Part* myPart = nullptr;
};

TEST_F(SampleRead, PlacesTheBoxTwiceAndColoursTheSecondPlace)
{
    EXPECT_EQ(myRoot->Name().ToUTF8(), "Sample");
    EXPECT_TRUE(myReader.UnresolvedComponents().empty());
    const auto& first = *myRoot->Instances()[0];
    const auto& second = *myRoot->Instances()[1];
    EXPECT_EQ(first.Name().ToUTF8(), "Box.1");
    EXPECT_EQ(second.Name().ToUTF8(), "Box.2");
    // Both instances must share one part object, not hold equal copies.
    EXPECT_EQ(second.Reference(), first.Reference());
    EXPECT_EQ(first.Transformation().Form(), gp_Identity);
    const auto [x, y, z] = Sample::SecondPlace;
    // A tolerance of zero asks for the exact offset, which is fair because 60 and 0 have exact
    // values as doubles.
    EXPECT_TRUE(second.Transformation().TranslationPart().IsEqual(gp_XYZ(x, y, z), 0.0));
    // The colour of the second instance must not spread to the first through the part they share.
    EXPECT_FALSE(first.Appearance());
    ASSERT_TRUE(second.Appearance());
    const auto [red, green, blue] = Sample::InstanceColor;
    EXPECT_EQ(second.Appearance()->myColor, ModelData_Color::FromBytes(red, green, blue));
}

TEST_F(SampleRead, ThePartHasItsBoxMeshPartNumberAndAnnotation)
{
    ASSERT_TRUE(myPart->Properties());
    EXPECT_THAT(myPart->Properties()->Properties(),
                Contains(ModelData_Property{"Name", Base_UTF16String(std::string(Sample::PartNumber))}));

    const std::vector<TopoDS_Shape>& bodies = myPart->BRepRepresentation()->Bodies();
    ASSERT_EQ(bodies.size(), 1U);
    GProp_GProps properties;
    BRepGProp::VolumeProperties(bodies.front(), properties);
    // Without a density, the mass is the volume: 40 x 30 x 20 = 24000. A missing or misplaced face
    // would change it.
    EXPECT_NEAR(properties.Mass(), SampleBox().Volume(), 1e-6);

    ASSERT_TRUE(myPart->PolyRepresentation());
    // Triangles are summed over the shapes, so the test does not depend on how many shapes the
    // reader makes of the mesh.
    std::size_t triangles = 0;
    std::vector<ModelData_Color> colours;
    for (const ModelData_PolyVertexSet& shape : myPart->PolyRepresentation()->Shapes()) {
        triangles += shape.myFaceSet.myTriangles.size();
        if (shape.myAppearance)
            colours.push_back(shape.myAppearance->myColor);
    }
    EXPECT_EQ(triangles, 2 * SampleBox::SideCount);
    // ElementsAre allows one coloured shape only, so the other five sides must come without an
    // appearance. 0xCC3333FF gives red 204, green 51 and blue 51; the alpha is not compared.
    EXPECT_THAT(colours, ElementsAre(ModelData_Color::FromBytes(Sample::TopColor >> 24, (Sample::TopColor >> 16) & 0xFF,
                                                                (Sample::TopColor >> 8) & 0xFF)));

    ASSERT_TRUE(myPart->PMI());
    const auto& records = myPart->PMI()->Records();
    // The leader belongs to the text and must not appear as a second record.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front().Name().ToUTF8(), "Text.1");
    ASSERT_TRUE(records.front().GraphicalElement());
    const auto& texts = records.front().GraphicalElement()->myTexts;
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts.front().myText, Sample::AnnotationText);
    EXPECT_NEAR(texts.front().myOrigin.Z(), SampleBox().mySize[2], 1e-9) << "the view lies on the top of the box";
    EXPECT_FALSE(records.front().GraphicalElement()->myPolylines.empty()) << "the leader";
}

} // namespace
} // namespace tovan::test

/*
 * Checks that the builder derives the assembly tree from how VisitEnter and VisitLeave calls nest,
 * not from the order in which elements are made. Each enter needs its own leave, since the element
 * still open is the parent of the next.
 */
#include <tovan/model/ModelG_ModelBuilder.hxx>

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

TEST(ModelBuilder, PlacesTheElementsAsTheCallsNest)
{
    ModelData_Model model;
    ModelG_ModelBuilder builder(model);
    const auto root = builder.MakeAssembly("Root");
    const auto first = builder.MakeInstance("Bolt.1");
    const auto second = builder.MakeInstance("Bolt.2");
    const auto bolt = builder.MakePart("Bolt");
    const auto loose = builder.MakePart("Loose");

    builder.VisitEnter(root, true);
    builder.VisitEnter(first, true);
    builder.VisitEnter(bolt, true);
    builder.VisitLeave();
    builder.VisitLeave();
    builder.VisitEnter(second, true);
    // The flag is false when an element entered before comes up again; the part is then referenced
    // a second time without its content being visited anew.
    builder.VisitEnter(bolt, false);
    builder.VisitLeave();
    builder.VisitLeave();
    builder.VisitEnter(loose, true);
    builder.VisitLeave();
    builder.VisitLeave();
    // Entering the root again must not list it twice among the roots.
    builder.VisitEnter(root, false);
    builder.VisitLeave();

    EXPECT_THAT(model.Roots(), testing::ElementsAre(root));
    ASSERT_EQ(root->Instances().size(), 3U);
    EXPECT_EQ(root->Instances()[0], first);
    EXPECT_EQ(root->Instances()[1], second);
    EXPECT_EQ(first->Reference(), bolt);
    EXPECT_EQ(second->Reference(), bolt);
    EXPECT_EQ(root->Instances()[2]->Reference(), loose) << "A part placed in an assembly gets an instance";
    EXPECT_EQ(root->Instances()[2]->Name().ToUTF8(), "Loose");
}

} // namespace
} // namespace tovan::test

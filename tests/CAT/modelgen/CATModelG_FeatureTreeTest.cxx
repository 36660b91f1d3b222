/*
 * Checks the folder paths and names that are collected for the bodies of a part. A test writes
 * features to a stream, calls Read to turn them into spec objects, then calls AddBody to tie
 * bodies to those objects by identifier, and finally compares the maps from FolderPaths and
 * BodyNames. That order matters, because bodies can only be tied to objects that have been read.
 */
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "modelgen/CATModelG_BodyNames.hxx"
#include "modelgen/CATModelG_FolderPaths.hxx"
#include "schema/CATSchema_Entities.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/SmallStack.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;
using testing::Pair;
using testing::UnorderedElementsAre;

//! A part whose feature stream is written first, and whose bodies are then related to its features.
class FeatureTree : public testing::Test
{
protected:
    FeatureObject& Folder(const std::string& type, const std::vector<FeatureLink>& features,
                          const std::string& name = {})
    {
        // The type also serves as the first argument, and an empty name leaves the alias
        // unwritten, so such a folder has to be named by other means.
        FeatureObject& folder = myStream.AddFeature(type, type).Links("_FtrList", features);
        return name.empty() ? folder : folder.Value("MMAlias", name);
    }

    // Replaces the list that owns the objects, so pointers obtained from Object earlier would
    // dangle. Before this call Object finds nothing and AddBody would record a null owner.
    void Read() { myPart.myObjects = CATRM_ReadSpecStream(myStream.Data(), CATRM_SpecSelection::Everything, {}); }

    //! A body of \a lumps lumps, which the feature made. Call it after Read.
    void AddBody(std::uint64_t identifier, const FeatureObject& feature, std::size_t lumps = 1)
    {
        CATSchema_Body& body = myBodies.emplace_back();
        body.myID = identifier;
        for (std::size_t i = 0; i < lumps; ++i) {
            CATSchema_Lump& lump = myLumps.emplace_back();
            // Lumps are numbered on from their body: body 100 with three lumps gets 101, 102 and
            // 103. Identifiers of bodies must therefore lie far enough apart.
            lump.myID = identifier + 1 + i;
            body.myReferences.push_back(&lump);
        }
        myPart.myBodies.push_back(&body);
        // The feature is recorded as owner in the entry only; the object record added next names
        // the same body without an owner.
        myPart.myBrpEntries.push_back(
            {.myOwner = Object(feature), .myEntities = {&body}, .myObjects = {}, .myEntries = {}});
        myPart.myBrpObjects.push_back({.myOwner = nullptr, .myEntities = {&body}, .myObjects = {}});
    }

    const CATSchema_SpecObject* Object(const FeatureObject& feature) const
    {
        for (const auto& object : myPart.myObjects) {
            if (object->myHeader.myIdentifier == feature.Identifier())
                return object.get();
        }
        return nullptr;
    }

    CATModelG_FolderPathMap FolderPaths() const
    {
        // The graph is built anew on each call, so a test may change the part between two calls
        // and see the effect.
        return CATModelG_CollectFolderPaths(myPart, CATModelG_MappedBrpGraph(myPart));
    }
    CATModelG_BodyNameMap BodyNames() const
    {
        return CATModelG_CollectBodyNames(myPart, CATModelG_MappedBrpGraph(myPart));
    }

    FeatureStreamWriter myStream;
    CATBase_PartModel myPart;
    // Deques keep their elements in place when they grow at the end, which the pointers held by
    // the part and by the bodies rely on.
    std::deque<CATSchema_Body> myBodies;
    std::deque<CATSchema_Lump> myLumps;
};

TEST_F(FeatureTree, AFolderPathNamesTheFoldersAroundTheFeatureOutermostFirst)
{
    const FeatureObject& nested = myStream.AddFeature("Pad.1", "Pad");
    const FeatureObject& direct = myStream.AddFeature("Pad.2", "Pad");
    const FeatureObject& welded = myStream.AddFeature("Pad.3", "Pad");
    const FeatureObject& unnamed = myStream.AddFeature("Pad.4", "Pad");
    FeatureObject& inner = Folder("Open_body", {nested}, "B");
    const FeatureObject& holder = Folder("Sketch", {inner});
    FeatureObject& outer = Folder("Open_body", {holder}, "A");
    // Links the inner folder back to the outer one, so that the tree holds a loop from outer over
    // holder and inner to outer. The walk has to end all the same.
    inner.Links("_FtrList", {nested, outer});
    const FeatureObject& weld = Folder("WELD-Frame", {welded});
    const FeatureObject& notWeld = Folder("X-WELD-Frame", {Folder("HybridBody", {unnamed}).Number(3)});
    myStream.AddFeature("Part1", "MechanicalPart").Links("_FtrList", {outer, direct, weld, notWeld});
    Read();
    AddBody(100, nested);
    AddBody(200, direct);
    AddBody(300, welded);
    AddBody(400, unnamed);

    // The sketch between the two folders adds nothing, hence "A/B". A feature directly under the
    // part gets an empty path, not a missing one. The unnamed weld folder shows as "Feature", and
    // the unnamed body folder numbered 3 as "Body.3", with nothing from the type that merely
    // contains "WELD".
    EXPECT_THAT(FolderPaths(),
                UnorderedElementsAre(Pair(100, "A/B"), Pair(200, ""), Pair(300, "Feature"), Pair(400, "Body.3")));
}

// Every level counts towards the depth of a tree, folder or not, and no depth costs the walk stack.
TEST_F(FeatureTree, ATreeOfTensOfThousandsOfLevelsIsWalkedOnASmallStack)
{
    constexpr int Levels = 45000;
    const FeatureObject& shallow = myStream.AddFeature("Pad.1", "Pad");
    const FeatureObject& deep = myStream.AddFeature("Pad.2", "Pad");
    std::vector<FeatureLink> inner = {deep};
    // Builds from the innermost level outwards. The named folder joins the list at level 200, so
    // it hangs below 199 sketches, while the deep feature lies below all 45000.
    for (int level = Levels; level > 0; --level) {
        FeatureObject& feature = myStream.AddFeature("Sketch", "Sketch").Links("_FtrList", inner);
        inner = {feature};
        if (level == 200)
            inner.push_back(Folder("Open_body", {shallow}, "Set"));
    }
    myStream.AddFeature("Part1", "MechanicalPart").Links("_FtrList", inner);
    Read();
    AddBody(100, shallow);
    AddBody(200, deep);

    CATModelG_FolderPathMap paths;
    CATModelG_BodyNameMap names;
    // Both walks run on the small stack; the maps are declared outside so that the result can be
    // checked afterwards.
    RunOnStackOf(WindowsThreadStack, [&] {
        paths = FolderPaths();
        names = BodyNames();
    });
    // The deep feature's body has no entry at all, unlike a body directly under the part, whose
    // path is empty.
    EXPECT_THAT(paths, UnorderedElementsAre(Pair(100, "Set")));
}

TEST_F(FeatureTree, LumpsOfABodyInALumpContainerTakeTheContainersNames)
{
    const FeatureObject& first = Folder("HybridBody", {}, "Left");
    const FeatureObject& second = Folder("HybridBody", {}, "Right");
    FeatureObject& lumps = Folder("Assemble", {first, second});
    FeatureObject& feature = myStream.AddFeature("Assemble.1", "Assemble");
    FeatureObject& container = myStream.AddFeature("Assemble", "Assemble").Links("_FtrList", {feature}).Number(4);
    const FeatureObject& owner = Folder("HybridBody", {lumps, container}, "Frame");
    // The owner links lead upwards from the feature over the container to the frame, beside the
    // lists that lead down.
    feature.Owner(container);
    container.Owner(owner);
    myStream.AddFeature("Part1", "MechanicalPart").Links("_FtrList", {owner});
    Read();
    AddBody(100, feature, 3);

    // Paths are keyed by lump here, and body 100 gets none. The first lump's path ends without a
    // number, the other two with the container's 4.
    EXPECT_THAT(FolderPaths(), UnorderedElementsAre(Pair(101, "Frame/Assemble"), Pair(102, "Frame/Assemble.4"),
                                                    Pair(103, "Frame/Assemble.4")));
    // There are two names for three lumps, so the third takes the last one, "Right", again.
    EXPECT_THAT(BodyNames(),
                UnorderedElementsAre(Pair(100, "Frame"), Pair(101, "Left"), Pair(102, "Right"), Pair(103, "Right")));
}

TEST_F(FeatureTree, ABodyIsNamedByItsFeatureItsOwnerOrWhatRefersToIt)
{
    FeatureObject& owned = myStream.AddFeature("Pocket", "Pocket").Key(600);
    const FeatureObject& typed = myStream.AddFeature("Thick.1", "Solid").Key(650);
    const FeatureObject& referred = myStream.AddFeature("Result", "ThickSurface").Key(700);
    // Refers to its own key, 800, so following the reference leads back to the same feature.
    const FeatureObject& looping = myStream.AddFeature("Loop", "ThickSurface").Key(800).Value("ResultOUT", 0, 800);
    myStream.AddFeature("MechanicalTool", "MechanicalTool").Value("MMAlias", "Cutter").Value("ResultIN", 0, 700);
    owned.Owner(Folder("HybridBody", {owned}, "Housing"));
    Read();
    AddBody(100, owned);
    AddBody(200, typed);
    AddBody(300, referred);
    AddBody(400, looping);

    // The pocket takes its owner's alias, the solid its own name, and the surface with key 700 the
    // alias of the tool that refers to it. The self-referring one yields no name and so no entry.
    EXPECT_THAT(BodyNames(), UnorderedElementsAre(Pair(100, "Housing"), Pair(200, "Thick.1"), Pair(300, "Cutter")));

    // The entries with their owners stay in place; clearing the object records alone is enough to
    // empty the map.
    myPart.myBrpObjects.clear();
    EXPECT_TRUE(BodyNames().empty()) << "Without geometry records, no body is named";
}

} // namespace
} // namespace tovan::test

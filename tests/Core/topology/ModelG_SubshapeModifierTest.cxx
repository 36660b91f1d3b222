/*
 * Checks which subshapes receive a name set through ModelG_SubshapeModifier, once when a repair
 * has replaced a face and once when the body is unchanged. The fixture converts entities with a
 * generator whose applier hands back the shape each entity holds. A test converts its entities,
 * builds the modifier from the body before and after the repair, picks a source, sets a name and
 * reads the names back from myTarget.
 */
#include <tovan/topology/ModelG_SubshapeModifier.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>

namespace tovan::test {
namespace {

//! An entity that converts to the shape it holds.
struct Made : Base_HandledObject
{
    explicit Made(TopoDS_Shape shape) : myShape(std::move(shape)) {}
    TopoDS_Shape myShape;
};

class MadeApplier : public Base_GDriverApplier
{
    Handle(Standard_Transient) Apply(const Base_HandledObject& entity, Base_GDriverContext&) const override
    {
        // The cast is unchecked, so only Made entities may be pasted through this generator.
        return new TopoDS_HShape(static_cast<const Made&>(entity).myShape);
    }

    std::string Describe(const Base_HandledObject&) const override { return "a shape"; }
};

TopoDS_Shape Copied(const TopoDS_Shape& shape)
{
    // The copy has the same geometry but is a different shape to IsSame, which lets it stand for a
    // replacement or a stranger.
    return BRepBuilderAPI_Copy(shape).Shape();
}

//! Two squares side by side.
TopoDS_Shape TwoFaces()
{
    TopoDS_Compound body;
    const BRep_Builder builder;
    builder.MakeCompound(body);
    builder.Add(body, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 1, 0, 1).Face());
    builder.Add(body, BRepBuilderAPI_MakeFace(gp_Pln(), 1, 2, 0, 1).Face());
    return body;
}

class SubshapeModifierTest : public testing::Test
{
protected:
    //! Converts \a entity, so that the modifier finds what the generator made of it.
    void Convert(const Made& entity) { myGenerator.Paste(entity, myContext); }

    const TopoDS_Shape myBody = TwoFaces();
    ModelData_BRepRepresentation myTarget;
    // Must stay declared before myContext, which is constructed from it.
    Base_GeneratorV2 myGenerator{std::make_unique<MadeApplier>(), std::make_unique<Base_GeneratorContext>()};
    Base_GDriverContext myContext{myGenerator};
};

TEST_F(SubshapeModifierTest, AFaceReplacedTwiceAndSplitPassesItsNameToEachPart)
{
    const TopoDS_Shape face = TopExp_Explorer(myBody, TopAbs_FACE).Current();
    const TopoDS_Shape once = Copied(face);
    TopoDS_Compound split;
    const BRep_Builder builder;
    builder.MakeCompound(split);
    builder.Add(split, Copied(face));
    builder.Add(split, Copied(face));

    const Handle(ShapeBuild_ReShape) history = new ShapeBuild_ReShape;
    // The replacements form a chain, face to once to split, so the name has to follow two steps
    // before it reaches the parts.
    history->Replace(face, once);
    history->Replace(once, split);
    const TopoDS_Shape repaired = history->Apply(history->Apply(myBody));

    // The entity holds the face as it was before the repair, which is no longer in the repaired
    // body.
    const Made entity(face);
    Convert(entity);
    ModelG_SubshapeModifier modifier(myTarget, myGenerator, myBody, repaired, history);
    ASSERT_TRUE(modifier.SetSource(entity));
    modifier.SetName(Base_UTF16String("Top"));

    for (TopoDS_Iterator parts(split); parts.More(); parts.Next())
        EXPECT_EQ(myTarget.Attributes(parts.Value()).myName, Base_UTF16String("Top"));
    // Two entries mean that only the parts were named, not the replaced faces or the second
    // square.
    EXPECT_EQ(myTarget.SubshapeAttributes().size(), 2U);
}

TEST_F(SubshapeModifierTest, TheBodyAndItsUnchangedFacesAreTheirOwnSources)
{
    const Made body(myBody);
    const Made face(TopExp_Explorer(myBody, TopAbs_FACE).Current());
    // It coincides with the first face in space but is not part of the body, so a match by
    // geometry alone would wrongly accept it.
    const Made stranger(Copied(face.myShape));
    for (const Made* entity : {&body, &face, &stranger})
        Convert(*entity);
    ModelG_SubshapeModifier modifier(myTarget, myGenerator, myBody, myBody, nullptr);

    EXPECT_TRUE(modifier.SetSource(body));
    EXPECT_TRUE(modifier.SetSource(face));
    modifier.SetName(Base_UTF16String("Side"));
    // After a refused source the next name must go nowhere: it may neither add an entry nor
    // overwrite "Side" on the face chosen before.
    EXPECT_FALSE(modifier.SetSource(stranger));
    modifier.SetName(Base_UTF16String("Lost"));

    ASSERT_EQ(myTarget.SubshapeAttributes().size(), 1U);
    EXPECT_EQ(myTarget.Attributes(face.myShape).myName, Base_UTF16String("Side"));
}

} // namespace
} // namespace tovan::test

/*
 * Checks how the generator converts a graph of entities, using an applier that calls the generator
 * again for each child. Within a test, all pastes share one generator, context and log, so a
 * second paste of a node meets what the first left behind. Failures show as null handles and log
 * lines.
 */
#include "support/LogCapture.hxx"

#include <tovan/base/Base_Exception.hxx>
#include <tovan/generation/Base_GeneratorV2.hxx>

#include <Standard_ConstructionError.hxx>
#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using testing::ElementsAre;

//! Converts when its action does not throw and all its children convert.
struct Node : Base_HandledObject
{
    std::vector<const Node*> myChildren;
    std::function<void()> myAction = [] {};
};

class NodeApplier : public Base_GDriverApplier
{
    Handle(Standard_Transient) Apply(const Base_HandledObject& entity, Base_GDriverContext& context) const override
    {
        const auto& node = static_cast<const Node&>(entity);
        node.myAction();
        bool isComplete = true;
        // The &= does not short-circuit, so children after a failed one are still pasted;
        // otherwise the second exception in the next test would go unseen.
        for (const Node* child : node.myChildren)
            isComplete &= !context.Generator().Paste(*child, context).IsNull();
        return isComplete ? new Standard_Transient : nullptr;
    }

    std::string Describe(const Base_HandledObject&) const override { return "a node"; }
};

class GeneratorTest : public testing::Test
{
protected:
    Handle(Standard_Transient) Paste(const Node& node) { return myGenerator.Paste(node, myContext); }

    LogCapture myLog;
    Base_GeneratorV2 myGenerator{std::make_unique<NodeApplier>(), std::make_unique<Base_GeneratorContext>()};
    // Built from myGenerator, so it must be declared after it.
    Base_GDriverContext myContext{myGenerator};
};

TEST_F(GeneratorTest, ConvertsAnEntityOnce)
{
    Node node;
    EXPECT_FALSE(myGenerator.Find(node));
    const Handle(Standard_Transient) object = Paste(node);
    ASSERT_TRUE(object);
    EXPECT_EQ(Paste(node), object);
    EXPECT_EQ(myGenerator.Find(node), object);
}

TEST_F(GeneratorTest, AnExceptionIsOneFailureOfItsEntity)
{
    Node first, second, parent;
    first.myAction = [] { throw Standard_ConstructionError("no axis"); };
    second.myAction = [] { throw Base_Exception("no knots"); };
    // The repeated child logs one line, not two, and the parent fails without a line of its own.
    parent.myChildren = {&first, &second, &first};

    EXPECT_FALSE(Paste(parent));
    EXPECT_THAT(myLog.Lines(), ElementsAre("Standard_ConstructionError: no axis (a node)", "no knots (a node)"));
    EXPECT_EQ(myGenerator.Failures().at(1).myEntity, &second);
}

TEST_F(GeneratorTest, CyclesAndEndlessChainsFail)
{
    Node cycle;
    cycle.myChildren = {&cycle};
    EXPECT_FALSE(Paste(cycle));

    // Each node lists its successor twice, so without remembered results the work would double at
    // every level. The last node has no children and must still convert after the chain fails.
    std::vector<Node> chain(100'000);
    for (std::size_t i = 1; i < chain.size(); ++i)
        chain[i - 1].myChildren = {&chain[i], &chain[i]};
    EXPECT_FALSE(Paste(chain.front()));
    EXPECT_THAT(myLog.Lines(), ElementsAre("Entities are nested too deeply (a node)"));
    EXPECT_TRUE(Paste(chain.back()));
}

} // namespace
} // namespace tovan::test

#include "schema/CATSchema_SpecValue.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;

// Texts share blocks: each must keep its own bytes, also across a block's end and after the pool is gone.
TEST(SharedStringPool, KeepsEveryTextIntactAfterThePoolIsGone)
{
    const std::vector<std::string> texts = {"abc", "", "defgh", "ijklmnopqrstuvwxyz", "", "z"};
    std::vector<CATSchema_SharedString> kept;
    {
        CATSchema_SharedStringPool pool(8);
        for (const std::string& text : texts) {
            std::string source = text;
            kept.push_back(pool.Keep(source));
            source.assign(source.size(), '#');
        }
    }
    ASSERT_EQ(kept.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].View(), texts[i]);
        EXPECT_FALSE(kept[i].IsNull()) << "a kept text is present even when it is empty";
        EXPECT_TRUE(kept[i] == texts[i]);
    }
    EXPECT_FALSE(CATSchema_SharedString() == "");
    EXPECT_TRUE(CATSchema_SharedString("") == "");
}

} // namespace
} // namespace tovan::test

/*
 * Records the values an observer receives while progress scopes are nested and follow one another.
 */
#include <tovan/base/Base_Progress.hxx>

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

TEST(Progress, ScopesTakeTheirShareOfTheScopeAroundThem)
{
    std::vector<float> values;
    Base_ProgressStatus status;
    status.SetObserver([&](float value) { values.push_back(value); });
    {
        Base_ProgressScope read(status, 20.0f);
        read.SetRange(0.0f, 4.0f);
        // The range of 4 maps to 20: weight 1 gives 5, weight 2 gives 15, and 9 is cut off at 20.
        for (const float weight : {1.0f, 2.0f, 9.0f})
            const Base_ProgressScope step(read, weight);
    }
    for (const float weight : {Base_ProgressScope::Rest, 30.0f})
        const Base_ProgressScope later(status, weight);

    EXPECT_THAT(values, testing::ElementsAre(5.0f, 15.0f, 20.0f, 100.0f, 30.0f));
}

} // namespace
} // namespace tovan::test

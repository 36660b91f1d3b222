/*
 * Asks the repository for component files that cannot be opened and checks two separate results:
 * the log, which shows how often a file was tried, and the report, which shows the instances that
 * miss it. An instance's scope is opened, models are requested, and the scope is closed again. The
 * report belongs to the test and is handed to the repository by its constructor.
 */
#include "CATBase/references/CATBase_ExternalReferencesRepository.hxx"
#include "support/LogCapture.hxx"
#include "support/TemporaryFolder.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(ExternalReferencesRepository, ReadsEachFileOnceAndReportsTheMissingOnesUnderEachInstance)
{
    const TemporaryFolder folder;
    // The three files fail in different ways: one holds only three bytes, one is never created and
    // one is empty.
    const Base_UTF16String damaged = folder.Save("Damaged.CATPart", Bytes{1, 2, 3});
    const Base_UTF16String missing = (folder.Path() / "Missing.CATPart").string();
    const Base_UTF16String graphics = folder.Save("Empty.cgr", {});
    const Base_Handle first = Base_MakeHandle<Base_HandledObject>();
    const Base_Handle second = Base_MakeHandle<Base_HandledObject>();
    Base_UnresolvedComponents report;
    const Base_AnalyticsEventToken token;
    CATBase_ExternalReferencesRepository repository(report, &token);

    const LogCapture log;
    repository.OpenScope(first);
    EXPECT_FALSE(repository.GetModel(damaged));
    EXPECT_FALSE(repository.GetModel(missing));
    repository.CloseScope();
    repository.OpenScope(second);
    // The second request for this file gives null again and is charged to the second instance, but
    // adds no log line: four requests, three lines.
    EXPECT_FALSE(repository.GetModel(missing));
    EXPECT_FALSE(repository.GetModel(graphics));
    repository.CloseScope();

    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Failed to open the component file " + damaged.ToUTF8() + " : "),
                                         HasSubstr("Failed to open the component file " + missing.ToUTF8() + " : "),
                                         HasSubstr("Failed to open the component file " + graphics.ToUTF8() + " : ")));
    EXPECT_THAT(report, UnorderedElementsAre(Pair(first, ElementsAre(damaged, missing)),
                                             Pair(second, ElementsAre(missing, graphics))));
    EXPECT_TRUE(Base_AnalyticsCollector::GlobalInstance().ParamsOf(token).empty());
}

TEST(ExternalReferencesRepository, AnInstanceWithoutMissingFilesIsNotReported)
{
    Base_UnresolvedComponents report;
    CATBase_ExternalReferencesRepository repository(report, nullptr);
    repository.OpenScope(Base_MakeHandle<Base_HandledObject>());
    repository.CloseScope();
    // The report must have no entry at all, not an entry with an empty list.
    EXPECT_TRUE(report.empty());
}

} // namespace
} // namespace tovan::test

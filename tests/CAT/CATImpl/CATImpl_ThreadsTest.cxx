/*
 * Reads up to 24 corpus documents on one thread, then the same ones on four threads at once, and
 * expects equal results from each. Every document gets a reader and a model of its own, so the
 * threads share just the constant list and whatever is global to the process, such as the logger.
 */
#include "support/Corpus.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/base/Base_Logger.hxx>
#include <tovan/model/ModelData_Model.hxx>

#include <gtest/gtest.h>

#include <future>

namespace tovan::test {
namespace {

//! Whether each document was read, and how many roots its transfer made.
std::vector<std::pair<bool, std::size_t>> ReadAll(const std::vector<CorpusDocument>& documents)
{
    std::vector<std::pair<bool, std::size_t>> results;
    for (const CorpusDocument& document : documents) {
        CAT_Reader reader;
        ModelData_Model model;
        // A failed read skips the transfer, so the model stays empty and the result is false with
        // 0 roots.
        const bool read = reader.ReadFile(document.myPath) && reader.Transfer(model);
        results.emplace_back(read, model.Roots().size());
    }
    return results;
}

// Run under the thread sanitizer: readers that share nothing may read at the same time.
TEST(Threads, SeparateReadersReadAtOnce)
{
    SKIP_WITHOUT_CORPUS();
    constexpr std::size_t ThreadCount = 4;
    constexpr std::size_t DocumentCount = 24;
    std::vector<CorpusDocument> documents;
    for (const CorpusDocument& document : CorpusDocuments()) {
        if (document.IsReadable() && documents.size() < DocumentCount)
            documents.push_back(document);
    }
    // The former sink is kept, and is put back only after every thread has been waited for.
    const Base_Logger::Sink log = Base_Logger::GlobalInstance().Redirect(nullptr);
    const auto expected = ReadAll(documents);

    std::vector<std::future<std::vector<std::pair<bool, std::size_t>>>> threads;
    // Without the async policy a task could be deferred until get and the reads would follow one
    // another. The list is passed by reference, so it must outlive the threads.
    for (std::size_t i = 0; i < ThreadCount; ++i)
        threads.push_back(std::async(std::launch::async, ReadAll, std::cref(documents)));
    for (auto& thread : threads)
        EXPECT_EQ(thread.get(), expected);
    Base_Logger::GlobalInstance().Redirect(log);
}

} // namespace
} // namespace tovan::test

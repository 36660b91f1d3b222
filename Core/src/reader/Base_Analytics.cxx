/*
 * Keeps name and value pairs for each live event token in one collector shared by the whole
 * process. A token's constructor opens its entry and its destructor closes it, so the parameters
 * last as long as the token. Entries are keyed by the token's address, and one mutex guards them.
 */
#include <tovan/base/Base_FileSystemHelper.hxx>
#include <tovan/reader/Base_Analytics.hxx>
#include <tovan/reader/Base_ReaderParameters.hxx>

#include <boost/filesystem/operations.hpp>

namespace tovan {

Base_AnalyticsEventToken::Base_AnalyticsEventToken()
{
    Base_AnalyticsCollector::GlobalInstance().Open(*this);
}

Base_AnalyticsEventToken::~Base_AnalyticsEventToken()
{
    Base_AnalyticsCollector::GlobalInstance().Close(*this);
}

Base_AnalyticsCollector& Base_AnalyticsCollector::GlobalInstance()
{
    // Built on first use, within the first token's constructor if not before, so even a static
    // token is destroyed before the collector.
    static Base_AnalyticsCollector collector;
    return collector;
}

void Base_AnalyticsCollector::AddParam(const Base_AnalyticsEventToken& token, std::string name, std::string value)
{
    const std::lock_guard lock(myMutex);
    // A token without an entry makes at() throw std::out_of_range; a repeated name is appended,
    // not replaced.
    myEvents.at(&token).emplace_back(std::move(name), std::move(value));
}

void Base_AnalyticsCollector::AddReaderParameters(const Base_AnalyticsEventToken& token,
                                                  const Base_ReaderParameters& parameters)
{
    AddParam(token, "delayed_conversion", parameters.DelayedConversion() ? "true" : "false");
    AddParam(token, "read_pmi", parameters.ReadPMI() ? "true" : "false");
}

void Base_AnalyticsCollector::AddFileSize(const Base_AnalyticsEventToken& token, const Base_UTF16String& path)
{
    boost::system::error_code error;
    // With an error code the call does not throw, so a missing file is recorded as "unknown".
    const auto size = boost::filesystem::file_size(Base_FileSystemHelper::ToBoostPath(path), error);
    AddParam(token, "file_size", error ? "unknown" : std::to_string(size));
}

Base_AnalyticsCollector::Params Base_AnalyticsCollector::ParamsOf(const Base_AnalyticsEventToken& token) const
{
    const std::lock_guard lock(myMutex);
    // The result is copied before the lock is released.
    return myEvents.at(&token);
}

void Base_AnalyticsCollector::Open(const Base_AnalyticsEventToken& token)
{
    const std::lock_guard lock(myMutex);
    myEvents.try_emplace(&token);
}

void Base_AnalyticsCollector::Close(const Base_AnalyticsEventToken& token)
{
    const std::lock_guard lock(myMutex);
    myEvents.erase(&token);
}

} // namespace tovan

#pragma once

#include <tovan/base/Base_UTF16String.hxx>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace tovan {

class Base_ReaderParameters;

//! Stands for one use of a reader. What was recorded under it is forgotten when it is destroyed.
class TOVAN_CORE_API Base_AnalyticsEventToken
{
public:
    Base_AnalyticsEventToken();
    Base_AnalyticsEventToken(const Base_AnalyticsEventToken&) = delete;
    Base_AnalyticsEventToken& operator=(const Base_AnalyticsEventToken&) = delete;
    ~Base_AnalyticsEventToken();
};

//! Keeps facts about the use of readers, in memory only. Any thread may use it.
class TOVAN_CORE_API Base_AnalyticsCollector
{
public:
    //! Names and values, in the order in which they were added.
    using Params = std::vector<std::pair<std::string, std::string>>;

    static Base_AnalyticsCollector& GlobalInstance();

    void AddParam(const Base_AnalyticsEventToken& token, std::string name, std::string value);
    void AddReaderParameters(const Base_AnalyticsEventToken& token, const Base_ReaderParameters& parameters);
    void AddFileSize(const Base_AnalyticsEventToken& token, const Base_UTF16String& path);

    Params ParamsOf(const Base_AnalyticsEventToken& token) const;

private:
    friend class Base_AnalyticsEventToken;

    void Open(const Base_AnalyticsEventToken& token);
    void Close(const Base_AnalyticsEventToken& token);

    mutable std::mutex myMutex;
    std::unordered_map<const Base_AnalyticsEventToken*, Params> myEvents;
};

} // namespace tovan

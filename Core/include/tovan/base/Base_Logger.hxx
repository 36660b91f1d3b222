#pragma once

#include <tovan/base/Base_UTF16String.hxx>

#include <functional>
#include <mutex>

namespace tovan {

//! The place of a logging statement.
struct Base_SourceLocation
{
    //! As a default argument, this is the place of the call.
    static constexpr Base_SourceLocation Current(const char* file = __builtin_FILE(),
                                                 const char* function = __builtin_FUNCTION(),
                                                 int line = __builtin_LINE())
    {
        return {file, function, line};
    }

    const char* myFile;
    const char* myFunction;
    int myLine;
};

//! Where the SDK and its plug-ins report what went wrong. Any thread may use it.
class TOVAN_CORE_API Base_Logger
{
public:
    enum Level
    {
        Error = 4
    };

    using Sink = std::function<void(Level level, const Base_UTF16String& text, const Base_SourceLocation& location)>;

    static Base_Logger& GlobalInstance();

    //! Sends the messages to \a sink, one at a time, and answers the sink that had them: at first, standard error.
    //! An empty sink turns logging off.
    Sink Redirect(Sink sink);

    bool CanAccept(Level level) const;
    void ForcedLog(Level level, const Base_UTF16String& text, const Base_SourceLocation& location);

private:
    Base_Logger();

    mutable std::mutex myMutex;
    Sink mySink;
};

//! Reports a failure to the global logger.
TOVAN_CORE_API void Base_LogError(const Base_UTF16String& text,
                                  const Base_SourceLocation& location = Base_SourceLocation::Current());

} // namespace tovan

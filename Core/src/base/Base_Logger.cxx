/*
 * Passes messages to one replaceable sink, which is standard error at first. A mutex guards the
 * sink, and Base_LogError asks whether an error is wanted before it sends one.
 */
#include <tovan/base/Base_Logger.hxx>

#include <iostream>
#include <utility>

namespace tovan {
namespace {

void WriteToStandardError(Base_Logger::Level, const Base_UTF16String& text, const Base_SourceLocation&)
{
    std::cerr << text.ToUTF8() + '\n';
}

} // namespace

Base_Logger::Base_Logger() : mySink(WriteToStandardError) {}

Base_Logger& Base_Logger::GlobalInstance()
{
    static Base_Logger logger;
    return logger;
}

Base_Logger::Sink Base_Logger::Redirect(Sink sink)
{
    const std::lock_guard lock(myMutex);
    // The caller gets the former sink and can put it back later; an empty sink silences the log.
    return std::exchange(mySink, std::move(sink));
}

bool Base_Logger::CanAccept(Level level) const
{
    const std::lock_guard lock(myMutex);
    return mySink && level >= Error;
}

void Base_Logger::ForcedLog(Level level, const Base_UTF16String& text, const Base_SourceLocation& location)
{
    const std::lock_guard lock(myMutex);
    // Tested again, since Redirect may have emptied the sink after CanAccept released the lock.
    if (mySink)
        mySink(level, text, location);
}

void Base_LogError(const Base_UTF16String& text, const Base_SourceLocation& location)
{
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(Base_Logger::Error))
        logger.ForcedLog(Base_Logger::Error, text, location);
}

} // namespace tovan

/*
 * Swaps the global logger's sink for one that stores lines as UTF-8, and puts the old one back on
 * destruction.
 */
#pragma once

#include <tovan/base/Base_Logger.hxx>

#include <string>
#include <vector>

namespace tovan::test {

//! Keeps the log lines of its lifetime, instead of printing them.
class LogCapture
{
public:
    LogCapture()
        : myPreviousSink(Base_Logger::GlobalInstance().Redirect(
              [this](auto, const Base_UTF16String& text, const auto&) { myLines.push_back(text.ToUTF8()); }))
    {}

    // The installed sink holds this object's address, so a copy is ruled out.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Base_Logger::GlobalInstance().Redirect(std::move(myPreviousSink)); }

    const std::vector<std::string>& Lines() const { return myLines; }

private:
    // Stands before myPreviousSink, whose initializer installs the sink that fills it.
    std::vector<std::string> myLines;
    Base_Logger::Sink myPreviousSink;
};

} // namespace tovan::test

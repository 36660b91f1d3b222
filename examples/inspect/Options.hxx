#pragma once

#include <tovan/CAT_ReaderParameters.hxx>

#include <optional>
#include <span>
#include <string>

namespace tovan::inspect {

struct Options
{
    std::string myPath;
    CAT_ReaderParameters myParameters;
    bool myWantsHelp = false;
};

extern const char* const Usage;

//! Nothing when the arguments are wrong.
std::optional<Options> ParseOptions(std::span<char* const> arguments);

} // namespace tovan::inspect

#include "ResidentMemory.hxx"

#include <malloc.h>

#include <fstream>
#include <string>
#include <string_view>

namespace tovan::bench {
namespace {

constexpr std::string_view CurrentSize = "VmRSS:";
constexpr std::string_view PeakSize = "VmHWM:";
//! What, written to clear_refs, makes the peak resident size the current one.
constexpr std::string_view ResetPeak = "5";

//! A size from /proc/self/status, which gives it in kB.
std::size_t StatusSize(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key))
            return std::stoul(line.substr(key.size())) * 1024;
    }
    return 0;
}

} // namespace

std::size_t StartPeakResidentSize()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
    return StatusSize(CurrentSize);
}

std::size_t PeakResidentSize()
{
    return StatusSize(PeakSize);
}

} // namespace tovan::bench

/*
 * Measures the seconds since its construction on a steady clock, which changes to the system time
 * do not affect.
 */
#pragma once

#include <chrono>

namespace tovan::inspect {

class Stopwatch
{
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - myStart).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point myStart = Clock::now();
};

} // namespace tovan::inspect

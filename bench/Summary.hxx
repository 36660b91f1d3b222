#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tovan::bench {

//! Names the benchmarks by what they measure, then the document: "BRep/CAT/Lid".
namespace Family {
constexpr const char* ReadCAT = "Read/CAT";
constexpr const char* BRepCAT = "BRep/CAT";
constexpr const char* ReadSTEP = "Read/STEP";
constexpr const char* Memory = "Memory/CAT";
constexpr const char* LargeParts = "Faces/1000";
constexpr const char* SmallParts = "Faces/100";
} // namespace Family

//! The counters that the benchmarks set.
namespace Counter {
constexpr const char* PeakPerSize = "read_per_size";
constexpr const char* BRepPeakPerSize = "brep_per_size";
constexpr const char* SecondsPerFace = "per_face";
} // namespace Counter

//! Reports as the console does, and ends with one line of the figures that the reader is held to: the times of the
//! families against STEP's, the largest peak memory for the size of the file, and how the time for a face grows with
//! the faces of a part. A benchmark that runs more than once counts with its median.
class Summary final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Measures
    {
        std::vector<double> mySeconds;
        std::map<std::string, std::vector<double>> myCounters;
    };

    double Seconds(const std::string& family) const;
    std::vector<double> Counters(const std::string& family, const std::string& counter) const;

    std::map<std::string, std::map<std::int64_t, Measures>> myFamilies; //!< By family, then by benchmark.
};

} // namespace tovan::bench

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tovan::bench {

//! Names the benchmarks by what they measure, then the document: "BRep/CAT/Lid".
namespace Family {
constexpr std::string_view ReadCAT = "Read/CAT";
constexpr std::string_view BRepCAT = "BRep/CAT";
constexpr std::string_view ReadSTEP = "Read/STEP";
constexpr std::string_view Memory = "Memory/CAT";
constexpr std::string_view LargeParts = "Faces/1000";
constexpr std::string_view SmallParts = "Faces/100";
} // namespace Family

//! The counters that the benchmarks set.
namespace Counter {
constexpr std::string_view PeakPerSize = "read_per_size";
constexpr std::string_view BRepPeakPerSize = "brep_per_size";
constexpr std::string_view SecondsPerFace = "per_face";
} // namespace Counter

//! Reports as the console does, and ends with one line of the figures that the reader is held to: the times of the
//! families against STEP's, the largest peak memory for the size of the file, and how the time for a face grows with
//! the faces of a part. A benchmark that is repeated, or that runs more than once, counts with its median.
class Summary final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Measures
    {
        std::vector<double> mySeconds;
        std::map<std::string, std::vector<double>, std::less<>> myCounters;
    };

    //! By family, then by benchmark.
    using Families = std::map<std::string, std::map<std::int64_t, Measures>, std::less<>>;

    //! The medians of repetitions, if the runs were repeated; otherwise the runs.
    const Families& Measured() const;
    double Seconds(std::string_view family) const;
    std::vector<double> Counters(std::string_view family, std::string_view counter) const;

    Families myIterations;
    Families myMedians;
};

} // namespace tovan::bench

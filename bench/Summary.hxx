#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovan::bench {

//! Names the benchmarks by what they measure, then the document: "BRep/CAT/Lid".
namespace Family {
constexpr std::string_view ReadCAT = "Read/CAT";
constexpr std::string_view BRepCAT = "BRep/CAT";
constexpr std::string_view UnmendedCAT = "Unmended/CAT";
constexpr std::string_view ReadSTEP = "Read/STEP";
constexpr std::string_view Fresh = "Fresh/CAT";
constexpr std::string_view Memory = "Memory/CAT";
constexpr std::string_view LargeParts = "Faces/1000";
constexpr std::string_view SmallParts = "Faces/100";
constexpr std::string_view AllMended = "AllParts/Mended";
constexpr std::string_view AllUnmended = "AllParts/Unmended";
} // namespace Family

//! The counters that the benchmarks set.
namespace Counter {
constexpr std::string_view PeakPerSize = "read_per_size";
constexpr std::string_view BRepPeakPerSize = "brep_per_size";
constexpr std::string_view SecondsPerFace = "per_face";
constexpr std::string_view Start = "start";
constexpr std::string_view FirstRead = "first_read";
constexpr std::string_view FirstBRep = "first_brep";
constexpr std::string_view WarmRead = "warm_read";
constexpr std::string_view WarmBRep = "warm_brep";
constexpr std::string_view BRepSeconds = "brep";
constexpr std::string_view Parts = "parts";
} // namespace Counter

//! Reports as the console does, then compares each part with its STEP export, and ends with one line of the figures
//! that the reader is held to: the times of the families against STEP's, as sums and as the median and the least of
//! the parts' ratios; the first read of a fresh process against a warm one; the B-rep of all parts against the same
//! shapes with no check and no repair; the largest peak memory for the size of the file; and how the time for a face
//! grows with the faces of a part. Times are CPU times. A benchmark that is repeated, or that runs more than once,
//! counts with its median.
class Summary final : public benchmark::ConsoleReporter
{
public:
    //! Values by document, in the order of the benchmarks.
    using ByDocument = std::vector<std::pair<std::string, double>>;

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Measures
    {
        std::string myDocument;
        std::vector<double> mySeconds;
        std::map<std::string, std::vector<double>, std::less<>> myCounters;
    };

    //! By family, then by benchmark.
    using Families = std::map<std::string, std::map<std::int64_t, Measures>, std::less<>>;

    //! The medians of repetitions, if the runs were repeated; otherwise the runs.
    const Families& Measured() const;
    //! The median time of each document in the family.
    ByDocument Seconds(std::string_view family) const;
    //! The median of the counter for each benchmark of the family that has it, by document.
    ByDocument Counters(std::string_view family, std::string_view counter) const;

    void PrintParts(std::ostream& out) const;
    void PrintAgainstSTEP(std::ostream& out) const;
    void PrintFreshReads(std::ostream& out) const;
    void PrintAllParts(std::ostream& out) const;
    void PrintMemory(std::ostream& out) const;
    void PrintFaces(std::ostream& out) const;

    Families myIterations;
    Families myMedians;
};

} // namespace tovan::bench

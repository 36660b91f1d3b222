#include "Summary.hxx"

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace tovan::bench {
namespace {

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

//! The aggregate that repetitions report, which the summary takes in place of the runs themselves.
constexpr std::string_view MedianName = "median";

} // namespace

void Summary::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == MedianName;
        const std::string& name = run.run_name.function_name;
        const std::size_t split = name.rfind('/');
        if ((!isMedian && run.run_type != Run::RT_Iteration) || run.error_occurred || split == std::string::npos)
            continue;
        Measures& measures = (isMedian ? myMedians : myIterations)[name.substr(0, split)][run.family_index];
        measures.mySeconds.push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        for (const auto& [counter, value] : run.counters)
            measures.myCounters[counter].push_back(value.value);
    }
}

const Summary::Families& Summary::Measured() const
{
    return myMedians.empty() ? myIterations : myMedians;
}

double Summary::Seconds(std::string_view family) const
{
    double sum = 0;
    if (const auto found = Measured().find(family); found != Measured().end()) {
        for (const auto& [benchmark, measures] : found->second)
            sum += Median(measures.mySeconds);
    }
    return sum;
}

std::vector<double> Summary::Counters(std::string_view family, std::string_view counter) const
{
    std::vector<double> values;
    if (const auto found = Measured().find(family); found != Measured().end()) {
        for (const auto& [benchmark, measures] : found->second) {
            if (const auto stored = measures.myCounters.find(counter); stored != measures.myCounters.end())
                values.push_back(Median(stored->second));
        }
    }
    return values;
}

void Summary::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << std::setprecision(3) << "summary:";
    if (const double step = Seconds(Family::ReadSTEP); step > 0) {
        out << " STEP " << step << " s;";
        if (const double read = Seconds(Family::ReadCAT); read > 0)
            out << " read and transfer " << read << " s, " << step / read << " times as fast;";
        if (const double bodies = Seconds(Family::BRepCAT); bodies > 0)
            out << " with the B-rep " << bodies << " s, " << step / bodies << " times as fast;";
    }
    const auto reads = Counters(Family::Memory, Counter::PeakPerSize);
    const auto withBodies = Counters(Family::Memory, Counter::BRepPeakPerSize);
    if (!reads.empty() && !withBodies.empty())
        out << " peak memory over " << reads.size() << " files of 1 MB and more at most " << std::ranges::max(reads)
            << " times the file's size, with the B-rep " << std::ranges::max(withBodies) << " times;";
    const auto large = Counters(Family::LargeParts, Counter::SecondsPerFace);
    const auto small = Counters(Family::SmallParts, Counter::SecondsPerFace);
    if (!large.empty() && !small.empty())
        out << " a face takes " << Median(large) / Median(small)
            << " times as long in parts of about 1,000 faces as in parts of about 100";
    out << '\n';
}

} // namespace tovan::bench

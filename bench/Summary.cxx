/*
 * Gathers the benchmark runs as they are reported and condenses them at the end into a table of
 * parts and one summary line. ReportRuns files each run by family and benchmark, medians apart
 * from single iterations. Seconds and Counters reduce a family to one value per benchmark, and the
 * Print methods join such lists by document name. Finalize calls them in the order of the output,
 * and a section that lacks its data prints nothing.
 */
#include "Summary.hxx"

#include "Median.hxx"

#include <iomanip>
#include <iostream>
#include <limits>

namespace tovan::bench {
namespace {

//! The aggregate that repetitions report, which the summary takes in place of the runs themselves.
constexpr std::string_view MedianName = "median";

constexpr double Milliseconds = 1e3;

double Sum(const Summary::ByDocument& values)
{
    double sum = 0;
    for (const auto& [document, value] : values)
        sum += value;
    return sum;
}

// Drops the document names, for Median and std::ranges::max, which take plain numbers.
std::vector<double> Values(const Summary::ByDocument& values)
{
    std::vector<double> plain;
    for (const auto& [document, value] : values)
        plain.push_back(value);
    return plain;
}

//! Ours against theirs, for the documents that both have.
struct Comparison
{
    // Both sums cover only the documents in myRatios, so their quotient compares like with like.
    double myOurs = 0;
    double myTheirs = 0;
    Summary::ByDocument myRatios; //!< Theirs over ours.

    bool IsEmpty() const { return myRatios.empty(); }
};

// A list by document keeps its order for printing; this copy of it serves the searches by name.
std::map<std::string, double, std::less<>> Lookup(const Summary::ByDocument& values)
{
    return {values.begin(), values.end()};
}

Comparison Compare(const Summary::ByDocument& ours, const Summary::ByDocument& theirs)
{
    const auto theirsByDocument = Lookup(theirs);
    Comparison comparison;
    for (const auto& [document, value] : ours) {
        const auto found = theirsByDocument.find(document);
        // A document without a counterpart is left out of both sums. So is one where our time is
        // zero, because it becomes the divisor of the ratio.
        if (found == theirsByDocument.end() || value <= 0)
            continue;
        comparison.myOurs += value;
        comparison.myTheirs += found->second;
        // With 0.25 s for ours and 1 s for theirs the ratio is 4: ours is four times as fast.
        comparison.myRatios.emplace_back(document, found->second / value);
    }
    return comparison;
}

//! The sum of ours, the ratio of the sums, the median of the ratios and the least of them.
void PrintAsFast(std::ostream& out, std::string_view work, const Comparison& comparison)
{
    // The comparison must not be empty, as the least ratio is dereferenced and Median needs a
    // value; the callers test IsEmpty first.
    const auto slowest =
        std::ranges::min_element(comparison.myRatios, {}, [](const auto& ratio) { return ratio.second; });
    // The ratio of the sums gives long parts more weight than the median does. Ours at 1 s and 9 s
    // against 4 s and 9 s gives 13 / 10 = 1.3, while the ratios 4 and 1 have the median 2.5.
    out << ' ' << work << ' ' << comparison.myOurs << " s, " << comparison.myTheirs / comparison.myOurs
        << " times as fast, the median part " << Median(Values(comparison.myRatios)) << " times, the slowest ("
        << slowest->first << ") " << slowest->second << " times;";
}

//! The ratio of the sums of the first and the warm times, and the median of the parts' ratios.
void PrintAgainstWarm(std::ostream& out, std::string_view work, const Summary::ByDocument& first,
                      const Summary::ByDocument& warm)
{
    // The warm times go in as ours, so that they are the divisor: a first read of 0.75 s against a
    // warm one of 0.25 s gives 3.
    const Comparison comparison = Compare(warm, first);
    if (!comparison.IsEmpty())
        out << ' ' << work << ' ' << comparison.myTheirs / comparison.myOurs << " times a warm one (the median part "
            << Median(Values(comparison.myRatios)) << ");";
}

//! The sums of the values that both have for a document.
Summary::ByDocument Added(const Summary::ByDocument& left, const Summary::ByDocument& right)
{
    const auto rightByDocument = Lookup(right);
    Summary::ByDocument sums;
    for (const auto& [document, value] : left) {
        // A document that only one side has is dropped, since half a sum would distort the ratios
        // taken from it.
        if (const auto found = rightByDocument.find(document); found != rightByDocument.end())
            sums.emplace_back(document, value + found->second);
    }
    return sums;
}

} // namespace

void Summary::ReportRuns(const std::vector<Run>& runs)
{
    // The base class prints the usual console rows; what follows only collects.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == MedianName;
        const std::string& name = run.run_name.function_name;
        // The last slash separates family from document, so a family may contain slashes itself:
        // "a/b/part" splits into "a/b" and "part".
        const std::size_t split = name.rfind('/');
        // Aggregates other than the median are passed over, as are failed runs and names with no
        // slash.
        if ((!isMedian && run.run_type != Run::RT_Iteration) || run.error_occurred || split == std::string::npos)
            continue;
        // The family index keeps the repetitions of one benchmark together, and two documents of
        // the same name apart.
        Measures& measures = (isMedian ? myMedians : myIterations)[name.substr(0, split)][run.family_index];
        measures.myDocument = name.substr(split + 1);
        // The adjusted time is per iteration and in the run's own unit, and the multiplier is the
        // number of such units in a second: 250 ms / 1000 = 0.25 s.
        measures.mySeconds.push_back(run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        for (const auto& [counter, value] : run.counters)
            measures.myCounters[counter].push_back(value.value);
    }
}

const Summary::Families& Summary::Measured() const
{
    // A single median is enough to switch the whole summary to medians; the two kinds are never
    // mixed, which would count a benchmark twice.
    return myMedians.empty() ? myIterations : myMedians;
}

Summary::ByDocument Summary::Seconds(std::string_view family) const
{
    ByDocument seconds;
    if (const auto found = Measured().find(family); found != Measured().end()) {
        // Each entry received a time when it was made, so Median has at least one value here.
        for (const auto& [benchmark, measures] : found->second)
            seconds.emplace_back(measures.myDocument, Median(measures.mySeconds));
    }
    return seconds;
}

Summary::ByDocument Summary::Counters(std::string_view family, std::string_view counter) const
{
    ByDocument values;
    if (const auto found = Measured().find(family); found != Measured().end()) {
        for (const auto& [benchmark, measures] : found->second) {
            // Benchmarks that did not set the counter are left out rather than counted as zero.
            if (const auto stored = measures.myCounters.find(counter); stored != measures.myCounters.end())
                values.emplace_back(measures.myDocument, Median(stored->second));
        }
    }
    return values;
}

void Summary::PrintParts(std::ostream& out) const
{
    // The STEP times decide the rows: a part without one does not appear, and with none at all
    // there is no table.
    const ByDocument step = Seconds(Family::ReadSTEP);
    if (step.empty())
        return;
    const auto read = Lookup(Seconds(Family::ReadCAT));
    const auto bodies = Lookup(Seconds(Family::BRepCAT));
    const auto unmended = Lookup(Seconds(Family::UnmendedCAT));
    constexpr int NameWidth = 40;
    constexpr int Width = 12;
    out << std::left << std::setw(NameWidth) << "CPU ms, and STEP's over ours" << std::right << std::setw(Width)
        << "STEP" << std::setw(Width) << "read" << std::setw(Width) << "times" << std::setw(Width) << "B-rep"
        << std::setw(Width) << "times" << std::setw(Width) << "unmended" << std::setw(Width) << "times" << '\n';
    for (const auto& [document, seconds] : step) {
        out << std::left << std::setw(NameWidth) << document << std::right << std::setw(Width)
            << seconds * Milliseconds;
        // The order of the three lookups must match the header. Each gives our time and STEP's
        // over ours, so 200 ms for STEP and 50 ms for ours print as 50 and 4.
        for (const auto* ours : {&read, &bodies, &unmended}) {
            if (const auto found = ours->find(document); found != ours->end() && found->second > 0)
                out << std::setw(Width) << found->second * Milliseconds << std::setw(Width) << seconds / found->second;
        }
        out << '\n';
    }
}

void Summary::PrintAgainstSTEP(std::ostream& out) const
{
    const ByDocument step = Seconds(Family::ReadSTEP);
    if (step.empty())
        return;
    // This sum covers all STEP parts, whereas each comparison below takes only those that its own
    // family has too.
    out << " over " << step.size() << " parts, STEP " << Sum(step) << " s;";
    if (const Comparison read = Compare(Seconds(Family::ReadCAT), step); !read.IsEmpty())
        PrintAsFast(out, "read and transfer", read);
    if (const Comparison bodies = Compare(Seconds(Family::BRepCAT), step); !bodies.IsEmpty())
        PrintAsFast(out, "with the B-rep", bodies);
    if (const Comparison unmended = Compare(Seconds(Family::UnmendedCAT), step); !unmended.IsEmpty())
        PrintAsFast(out, "with the B-rep neither checked nor repaired (not valid: the limit)", unmended);
}

void Summary::PrintFreshReads(std::ostream& out) const
{
    const ByDocument start = Counters(Family::Fresh, Counter::Start);
    if (start.empty())
        return;
    const ByDocument firstRead = Counters(Family::Fresh, Counter::FirstRead);
    const ByDocument warmRead = Counters(Family::Fresh, Counter::WarmRead);
    out << " in a fresh process, after " << Median(Values(start)) << " s of start,";
    PrintAgainstWarm(out, "the first read takes", firstRead, warmRead);
    // The B-rep time is added to the read time part by part, so this ratio is that of the whole
    // work. First times of 0.5 and 0.7 s against warm ones of 0.2 and 0.2 s give 1.2 / 0.4 = 3.
    PrintAgainstWarm(out, "with the B-rep", Added(firstRead, Counters(Family::Fresh, Counter::FirstBRep)),
                     Added(warmRead, Counters(Family::Fresh, Counter::WarmBRep)));
}

void Summary::PrintAllParts(std::ostream& out) const
{
    const ByDocument mended = Counters(Family::AllMended, Counter::BRepSeconds);
    const ByDocument unmended = Counters(Family::AllUnmended, Counter::BRepSeconds);
    const ByDocument parts = Counters(Family::AllMended, Counter::Parts);
    // All three lists are needed: front() requires an entry, and the ratio requires both sums.
    if (mended.empty() || unmended.empty() || parts.empty())
        return;
    out << " over all " << parts.front().second << " parts, reading with the B-rep " << Sum(Seconds(Family::AllMended))
        << " s, the B-rep " << Sum(mended) << " s, " << Sum(mended) / Sum(unmended)
        << " times the same shapes with no check and no repair (" << Sum(unmended) << " s);";
}

void Summary::PrintMemory(std::ostream& out) const
{
    const auto reads = Values(Counters(Family::Memory, Counter::PeakPerSize));
    const auto withBodies = Values(Counters(Family::Memory, Counter::BRepPeakPerSize));
    // The maximum needs a non-empty range, hence the test. It names the worst file, not a typical
    // one: a peak of 10 MB for a file of 2 MB counts as 5.
    if (!reads.empty() && !withBodies.empty())
        out << " peak memory over " << reads.size() << " files of 1 MB and more at most " << std::ranges::max(reads)
            << " times the file's size, with the B-rep " << std::ranges::max(withBodies) << " times;";
}

void Summary::PrintFaces(std::ostream& out) const
{
    const auto large = Values(Counters(Family::LargeParts, Counter::SecondsPerFace));
    const auto small = Values(Counters(Family::SmallParts, Counter::SecondsPerFace));
    // The last figure divides large by small, so 0.3 ms against 0.2 ms gives 1.5; a value near 1
    // means that the time per face hardly depends on the size of the part.
    if (!large.empty() && !small.empty())
        out << " a face takes " << Median(small) * Milliseconds << " ms in parts of about 100 faces and "
            << Median(large) * Milliseconds << " ms in parts of about 1,000, " << Median(large) / Median(small)
            << " times as long";
}

void Summary::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    // In the stream's default notation this means three significant digits, not three decimals:
    // 12.345 prints as 12.3.
    out << std::setprecision(3);
    PrintParts(out);
    // The table above ends its own lines; from here each section adds to one line, starting with a
    // space.
    out << "summary (CPU time):";
    PrintAgainstSTEP(out);
    PrintFreshReads(out);
    PrintAllParts(out);
    PrintMemory(out);
    PrintFaces(out);
    out << '\n';
}

} // namespace tovan::bench

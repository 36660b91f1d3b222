#pragma once

#include <string>
#include <string_view>

namespace tovan::bench {

//! The option that makes tovan-bench read one document as a fresh process, "tovan-bench --fresh-read FILE", and print
//! its times in place of benchmarking.
constexpr std::string_view FreshReadOption = "--fresh-read";

//! The CPU times of a process that reads a document first and then again, seconds.
struct FreshReadTimes
{
    double myStart = 0;     //!< Before the program's main function: loading the libraries and their static data.
    double myFirstRead = 0; //!< The first reading and transferring.
    double myFirstBRep = 0; //!< The first B-rep, after that, and freeing the document and its B-rep.
    double myWarmRead = 0;  //!< The median of the reads that follow.
    double myWarmBRep = 0;
};

//! Reads the document first and then as often as a warm time takes, and prints the times to standard output, with
//! \a start as the CPU time that the process took before. Returns the program's exit status.
int ReadFresh(const std::string& path, double start);

//! Runs this program in a new process to read the document fresh, and answers what it printed. Throws if it failed.
FreshReadTimes ReadInFreshProcess(const std::string& path);

} // namespace tovan::bench

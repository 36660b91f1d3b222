/*
 * Measures how much slower a document's first read is than later ones, which takes a process that
 * has read nothing yet. ReadInFreshProcess starts the running executable again with the option and
 * the path; the child's ReadFresh prints five figures on one line, and the parent parses them from
 * a pipe. Both ends must keep the same order of figures.
 */
#include "FreshRead.hxx"

#include "Median.hxx"
#include "Reading.hxx"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

extern char** environ;

namespace tovan::bench {
namespace {

//! The warm reads that follow the first: at least the fewest, then more until they took the time, CPU seconds.
constexpr int FewestWarmReads = 3;
constexpr int MostWarmReads = 20;
constexpr double WarmSeconds = 0.5;

//! Runs the program with the arguments, and answers what it wrote to its standard output.
std::string Output(const std::vector<std::string>& arguments)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw std::runtime_error("no pipe to a fresh process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which outlive the spawn; the closing null
    // pointer marks the end of the list.
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end before it reads: while any write end is open, read
    // waits for more instead of reporting the end.
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 256> buffer{};
    // The pipe is emptied before waitpid, since a child that fills it would block and never exit.
    for (ssize_t count = 0; spawned == 0 && (count = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a fresh process did not read " + arguments.back());
    return output;
}

//! Reads the document with its B-rep and frees them again: the time to read and transfer, and all the time after.
std::optional<std::pair<double, double>> ReadOnce(const std::string& path)
{
    const double start = CPUSeconds();
    double read = 0;
    {
        // The block frees the bodies before the clock is read again, so freeing counts in the
        // second figure: 0.8 s in all with 0.5 s of reading gives 0.5 and 0.3.
        Bodies bodies;
        const ReadTimes times = Read(path, &bodies);
        if (!times.myIsRead)
            return std::nullopt;
        read = times.myRead;
    }
    return std::pair{read, CPUSeconds() - start - read};
}

} // namespace

int ReadFresh(const std::string& path, double start)
{
    const auto first = ReadOnce(path);
    if (!first)
        return 1;
    std::vector<double> reads;
    std::vector<double> breps;
    reads.reserve(MostWarmReads);
    breps.reserve(MostWarmReads);
    // Reads of 0.15 s end after four, at 0.6 s; reads of 0.01 s end at the twentieth, with only
    // 0.2 s spent.
    for (double spent = 0; reads.size() < FewestWarmReads || (spent < WarmSeconds && reads.size() < MostWarmReads);) {
        const auto warm = ReadOnce(path);
        if (!warm)
            return 1;
        reads.push_back(warm->first);
        breps.push_back(warm->second);
        spent += warm->first + warm->second;
    }
    std::cout << std::setprecision(9) << start << ' ' << first->first << ' ' << first->second << ' ' << Median(reads)
              << ' ' << Median(breps) << '\n';
    return 0;
}

FreshReadTimes ReadInFreshProcess(const std::string& path)
{
    std::istringstream output(Output({"/proc/self/exe", std::string(FreshReadOption), path}));
    FreshReadTimes times;
    if (!(output >> times.myStart >> times.myFirstRead >> times.myFirstBRep >> times.myWarmRead >> times.myWarmBRep))
        throw std::runtime_error("a fresh process printed no times for " + path);
    return times;
}

} // namespace tovan::bench

// Stands in for an application that hosts the SDK: loads the plug-in, reads one file and shows what it holds.

#include "Options.hxx"
#include "Report.hxx"
#include "Stopwatch.hxx"

#include <tovan/reader/Base_ConverterExportedFactory.hxx>

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tovan::inspect {
namespace {

enum ExitStatus
{
    Success = 0,
    NotRead = 1,
    WrongCommandLine = 2
};

//! Keeps the percentage on one line of the terminal, and wipes it at the end.
void ShowProgress(Base_ProgressStatus& progress)
{
    progress.SetObserver([shown = -1](float value) mutable {
        const int percent = static_cast<int>(value);
        if (std::exchange(shown, percent) != percent)
            std::cerr << (percent < 100 ? "Reading " + std::to_string(percent) + "%\r" : "\033[K");
    });
}

ExitStatus Inspect(const Options& options)
{
    const auto factory = Base_LoadPlugin("TovanCAT");
    factory->SetParameters(options.myParameters.Impl());
    const auto reader = factory->CreateReader();
    if (isatty(fileno(stderr)))
        ShowProgress(reader->ProgressStatus());

    const Stopwatch stopwatch;
    ModelData_Model model;
    if (!reader->ReadFile(options.myPath) || !reader->Transfer(model))
        return NotRead;
    PrintReport(model, reader->UnresolvedComponents(), stopwatch.Seconds(), std::cout);
    return Success;
}

ExitStatus Run(std::span<char* const> arguments)
{
    const std::optional<Options> options = ParseOptions(arguments);
    if (!options) {
        std::cerr << Usage;
        return WrongCommandLine;
    }
    if (options->myWantsHelp) {
        std::cout << Usage;
        return Success;
    }
    return Inspect(*options);
}

} // namespace
} // namespace tovan::inspect

int main(int argc, char* argv[])
{
    try {
        return tovan::inspect::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return tovan::inspect::NotRead;
    }
}

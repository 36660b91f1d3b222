/*
 * Turns the command line into an Options value in one pass, starting from the defaults and
 * changing a parameter for each switch found. Switches and the file may come in any order. A wrong
 * command line gives an empty optional, which Run in Main.cxx answers with Usage and its own exit
 * status.
 */
#include "Options.hxx"

namespace tovan::inspect {

const char* const Usage = R"(Usage: tovan-inspect [OPTION]... FILE
Shows what a .CATPart, .CATProduct or .cgr file holds.

  --hidden-objects     keep the instances that a product hides
  --curves-and-points  convert the bodies that hold only curves and points
  --no-pmi             leave out annotations and saved views
  --help               show this text

Exit status: 0 when the file was read, 1 when it was not, 2 for a wrong command line.
)";

std::optional<Options> ParseOptions(std::span<char* const> arguments)
{
    Options options;
    // An argument that starts with a dash and matches no switch ends the parse, as does a second
    // path: "a.cgr b.cgr" fails at b.cgr, even when --help follows.
    for (const std::string_view argument : arguments) {
        if (argument == "--hidden-objects")
            options.myParameters.ImportHiddenObjects() = true;
        else if (argument == "--curves-and-points")
            options.myParameters.ImportCurvesAndPoints() = true;
        else if (argument == "--no-pmi")
            options.myParameters.ReadPMI() = false;
        else if (argument == "--help")
            options.myWantsHelp = true;
        else if (argument.starts_with('-') || !options.myPath.empty())
            return std::nullopt;
        else
            options.myPath = argument;
    }
    // Only --help may stand without a file.
    if (options.myPath.empty() && !options.myWantsHelp)
        return std::nullopt;
    return options;
}

} // namespace tovan::inspect

/*
 * Sorts the command line into play, help, version or refusal, and builds the texts for help and
 * version. ReadCommandLine goes through the arguments once and returns at the first that settles
 * the matter, so whatever follows --help is not checked. Toolkit options are skipped, not stored.
 * Nothing is printed here; the caller gets strings and an action.
 */
#include "app/CommandLine.h"

#include "AppInfo.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace skerrow {

namespace {

// The toolkit's options that take a value, and those that stand alone.
constexpr std::array<std::string_view, 12> ToolkitOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-style", "-stylesheet", "-display", "-geometry", "-session"};
constexpr std::array<std::string_view, 5> ToolkitFlags = {"-reverse", "-widgetcount", "-nograb", "-dograb",
                                                          "-sync"};

// Compares whole arguments, so a joined form such as "-style=fusion" does not match and is refused
// as unknown.
template <std::size_t N>
bool Among(const std::array<std::string_view, N>& Options, std::string_view Argument)
{
    return std::find(Options.begin(), Options.end(), Argument) != Options.end();
}

TCommandLine Refuse(std::string Message)
{
    return {TCommandLine::TAction::Refuse, {}, std::move(Message)};
}

} // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments)
{
    TCommandLine Line;
    bool OptionsEnded = false;
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& Argument = Arguments[i];
        // A lone "-" is taken as a puzzle, and so is anything after "--", which allows a file name
        // that begins with a dash.
        const bool IsOption = !OptionsEnded && Argument.size() > 1 && Argument[0] == '-';
        if (IsOption && Argument == "--") {
            OptionsEnded = true;
        } else if (IsOption && (Argument == "--help" || Argument == "-h")) {
            return {TCommandLine::TAction::Help, {}, {}};
        } else if (IsOption && Argument == "--version") {
            return {TCommandLine::TAction::Version, {}, {}};
        } else if (IsOption && Among(ToolkitOptionsWithValue, Argument)) {
            // Steps over the value so that it is not mistaken for the puzzle. The value is not
            // examined: in "-style --help" the second word belongs to -style.
            if (++i == Arguments.size())
                return Refuse("the option " + Argument + " needs a value");
        } else if (IsOption && Among(ToolkitFlags, Argument)) {
        } else if (IsOption) {
            return Refuse("unknown option '" + Argument + "'");
        } else if (!Line.Puzzle.empty()) {
            // Both names go into the message, so a name with spaces left unquoted, such as Hard
            // #48213, shows where it was split.
            return Refuse("one puzzle at a time: '" + Line.Puzzle + "' and '" + Argument + "'");
        } else {
            Line.Puzzle = Argument;
        }
    }
    return Line;
}

std::string HelpText(const std::string& Program)
{
    return "Usage: " + Program + " [PUZZLE]\n"
           "Battleship solitaire on boards of 6 x 6 to 15 x 15.\n"
           "\n"
           "Without PUZZLE the game goes on where you left it. PUZZLE opens another one: a file of\n"
           "puzzles (.skerrow, a janko.at block, a course test) or a saved game (.skerrow-game), a\n"
           "puzzle code such as 10x10:2423201141/5112030512/tTzkM, a puzz.link URL, a Boats game ID,\n"
           "or a name such as \"Hard #48213\", \"Hard 12x12 #48213\" or \"Daily Medium 2026-12-24\".\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n";
}

std::string VersionText()
{
    return std::string(appinfo::Name) + ' ' + appinfo::Version + '\n';
}

} // namespace skerrow

// The program's command line, read before the toolkit starts, so that --help and --version work
// without a display.
#pragma once

#include <string>
#include <vector>

namespace skerrow {

struct TCommandLine {
    enum class TAction { Play, Help, Version, Refuse };

    TAction Action = TAction::Play;
    std::string Puzzle;   // Play: a file, a code or a name to open, or empty
    std::string Message;  // Refuse: what is wrong, one line
};

// Reads the arguments after the program's name. The toolkit's own options (-platform NAME, -style
// NAME, -reverse, ...) are left for it.
TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments);

// The text of --help and of --version, for the program called Program.
std::string HelpText(const std::string& Program);
std::string VersionText();

} // namespace skerrow

// The command line of a command, and the puzzles it reads.
#include "ToolCommands.h"

#include "engine/Lookup.h"
#include "engine/TextFormat.h"

#include <filesystem>
#include <iostream>

namespace skerrow::tool {

namespace {

std::string Joined(const std::vector<std::string>& Lines)
{
    std::string Text;
    for (const auto& Line : Lines)
        Text += (Text.empty() ? "" : "\n") + Line;
    return Text;
}

// An operand that is a puzzle rather than a file's name: a file of that name is read.
bool IsPuzzleOperand(const std::string& Operand)
{
    // With an error code exists does not throw, and it gives false when the check itself fails; an
    // operand that looks like a puzzle is then read as one.
    std::error_code Error;
    return IsPuzzleText(Operand) && !std::filesystem::exists(Operand, Error);
}

std::vector<TPuzzleDefPtr> ReadOperand(const std::string& Operand)
{
    if (Operand == "-")
        return ReadPuzzles(std::cin, "standard input");
    if (!IsPuzzleOperand(Operand))
        return ReadPuzzleFile(Operand);
    try {
        return {PuzzleFromText(Operand)};
    } catch (const TReadError& Error) {
        throw TReadError("skerrow-puzzle: '" + Operand + "'", 0, Error.Fault());
    }
}

// An empty Short matches nothing. The result points into Rules, so it is good only as long as that
// vector; null means no such option.
const TOptionRule* RuleFor(const std::string& Word, const std::vector<TOptionRule>& Rules)
{
    for (const TOptionRule& Rule : Rules)
        if (Word == Rule.Long || (*Rule.Short && Word == Rule.Short))
            return &Rule;
    return nullptr;
}

} // namespace

// The base is built before FMessages, so Joined reads the messages before they are moved away.
TInputError::TInputError(std::vector<std::string> Messages)
    : std::runtime_error(Joined(Messages)), FMessages(std::move(Messages))
{
}

TArguments ParseArguments(const std::vector<std::string>& Words, const std::vector<TOptionRule>& Rules)
{
    TArguments Arguments;
    bool OptionsOver = false;
    for (std::size_t i = 0; i < Words.size(); ++i) {
        const std::string& Word = Words[i];
        if (OptionsOver || Word == "-" || Word.empty() || Word[0] != '-') {
            Arguments.Operands.push_back(Word);
            continue;
        }
        if (Word == "--") {
            OptionsOver = true;
            continue;
        }
        // Without '=' Equals is npos and Name is the whole word; "--nodes=500" gives the name
        // "--nodes" and, below, the value "500".
        const auto Equals = Word.find('=');
        const std::string Name = Word.substr(0, Equals);
        const TOptionRule* Rule = RuleFor(Name, Rules);
        if (!Rule)
            throw TUsageError("unknown option '" + Name + "'");
        std::string Value;
        if (Rule->TakesValue && Equals != std::string::npos) {
            Value = Word.substr(Equals + 1);
        } else if (Rule->TakesValue) {
            if (i + 1 == Words.size())
                throw TUsageError("the option " + std::string(Rule->Long) + " needs a value");
            // The next word is taken whatever it looks like, so "--nodes -5" gives the value "-5";
            // moving i on keeps it from being read again.
            Value = Words[++i];
        } else if (Equals != std::string::npos) {
            throw TUsageError("the option " + std::string(Rule->Long) + " takes no value");
        }
        // Stored by long name, so -t is found under "--techniques"; an option given twice keeps
        // its last value.
        Arguments.Options[Rule->Long] = Value;
    }
    return Arguments;
}

std::vector<TNamedPuzzle> ReadInputs(const std::vector<std::string>& Files)
{
    const std::vector<std::string> Inputs = Files.empty() ? std::vector<std::string>{"-"} : Files;
    std::vector<TNamedPuzzle> Puzzles;
    std::vector<std::string> Faults;
    for (const std::string& File : Inputs) {
        try {
            for (auto& Def : ReadOperand(File)) {
                // The count runs over all operands, and named puzzles use up a number too:
                // unnamed, "Ark", unnamed become "#1", "Ark", "#3".
                const std::string Number = "#" + std::to_string(Puzzles.size() + 1);
                Puzzles.push_back({Def->Name().empty() ? Number : Def->Name(), std::move(Def)});
            }
        } catch (const TReadError& Error) {
            Faults.push_back(Error.what());
        }
    }
    // One unreadable operand drops the puzzles of the others too. SolveCommand and GradeCommand
    // call this before their first output, so nothing has been printed by then.
    if (!Faults.empty())
        throw TInputError(std::move(Faults));
    return Puzzles;
}

} // namespace skerrow::tool

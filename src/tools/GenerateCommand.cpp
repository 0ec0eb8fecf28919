// generate: new puzzles of a grade, each named "<Grade> #<seed>" so that the name makes it again.
#include "ToolCommands.h"

#include "engine/Generator.h"
#include "engine/Logic.h"
#include "engine/TextFormat.h"

#include <cctype>
#include <charconv>
#include <iostream>
#include <limits>
#include <random>

namespace skerrow::tool {

namespace {

TGrade GradeOption(const std::string& Text)
{
    for (const TGrade Grade : {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert}) {
        std::string Name = GradeName(Grade);
        for (char& c : Name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (Text == Name)
            return Grade;
    }
    throw TUsageError("--grade is easy, medium, hard or expert, not '" + Text + "'");
}

std::uint64_t NumberOption(const std::string& Option, const std::string& Text, std::uint64_t Lowest = 0)
{
    std::uint64_t Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || Value < Lowest)
        throw TUsageError(Option + " takes a whole number from " + std::to_string(Lowest) + " to " +
                          std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not '" + Text + "'");
    return Value;
}

// A seed short enough to type back: the name is how a player asks for the puzzle again.
std::uint64_t RandomSeed() { return std::random_device()() % 1000000; }

} // namespace

int GenerateCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments =
        ParseArguments(Words, {{"--grade", "", true}, {"--seed", "", true}, {"--count", "", true}});
    if (!Arguments.Operands.empty())
        throw TUsageError("generate takes no file, but was given '" + Arguments.Operands[0] + "'");
    if (!Arguments.Has("--grade"))
        throw TUsageError("generate needs --grade easy|medium|hard|expert");
    const TGrade Grade = GradeOption(Arguments.Options.at("--grade"));
    const std::uint64_t Seed =
        Arguments.Has("--seed") ? NumberOption("--seed", Arguments.Options.at("--seed")) : RandomSeed();
    const std::uint64_t Count = Arguments.Has("--count") ? NumberOption("--count", Arguments.Options.at("--count"), 1) : 1;
    if (Count - 1 > std::numeric_limits<std::uint64_t>::max() - Seed)
        throw TUsageError("--seed " + std::to_string(Seed) + " with --count " + std::to_string(Count) +
                          " runs past the last seed");
    for (std::uint64_t k = 0; k < Count; ++k)
        std::cout << (k > 0 ? "\n" : "") << WritePuzzle(*Generate(Grade, Seed + k)) << std::flush;
    return 0;
}

} // namespace skerrow::tool

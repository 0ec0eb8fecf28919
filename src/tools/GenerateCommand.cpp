// generate: new puzzles of a grade on a board of any size and fleet, each named so that the name
// makes it again ("Hard #48213", "Hard 12x12 #48213"; a puzzle of a fleet of its own is passed on
// by its code).
#include "ToolCommands.h"

#include "engine/Generator.h"
#include "engine/Logic.h"
#include "engine/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>

namespace skerrow::tool {

namespace {

// Only the names are lower-cased, not Text, so "hard" matches while "Hard" is refused.
TGrade GradeOption(const std::string& Text)
{
    for (const TGrade Grade : {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert}) {
        std::string Name = GradeName(Grade);
        // The cast to unsigned char comes first because std::tolower is undefined for a negative
        // char other than EOF.
        for (char& c : Name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (Text == Name)
            return Grade;
    }
    throw TUsageError("--grade is easy, medium, hard or expert, not '" + Text + "'");
}

// Reads Text as decimal digits from end to end. std::from_chars skips no blanks and takes no plus
// sign, and for an unsigned value no minus either, so " 7", "+7" and "-7" give nullopt. So does a
// number too large for 64 bits.
std::optional<std::uint64_t> WholeNumber(std::string_view Text)
{
    std::uint64_t Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The End test refuses trailing characters: "12a" parses as 12 but stops at the 'a'.
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
        return std::nullopt;
    return Value;
}

// Text that is no number and a number below Lowest end in the same usage error, which names the
// accepted range.
std::uint64_t NumberOption(const std::string& Option, const std::string& Text, std::uint64_t Lowest = 0)
{
    if (const auto Value = WholeNumber(Text); Value && *Value >= Lowest)
        return *Value;
    throw TUsageError(Option + " takes a whole number from " + std::to_string(Lowest) + " to " +
                      std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not '" + Text + "'");
}

// "12x9": the width and the height, each 6 to 15.
std::pair<int, int> SizeOption(const std::string& Text)
{
    // The split is at the first 'x'. Without one, both halves become empty and WholeNumber refuses
    // them; "12x9x3" fails because its height would be "9x3".
    const auto Cross = Text.find('x');
    const auto Width = WholeNumber(std::string_view(Text).substr(0, Cross == std::string::npos ? 0 : Cross));
    const auto Height = WholeNumber(Cross == std::string::npos ? "" : std::string_view(Text).substr(Cross + 1));
    // The range is tested on the 64-bit values, before the casts to int below, so a huge number
    // cannot be narrowed into an accepted size.
    const auto InRange = [](std::uint64_t n) { return n >= MinBoardSize && n <= MaxBoardSize; };
    if (!Width || !Height || !InRange(*Width) || !InRange(*Height))
        throw TUsageError("--size is WIDTHxHEIGHT, each " + std::to_string(MinBoardSize) + " to " +
                          std::to_string(MaxBoardSize) + ", like 12x9, not '" + Text + "'");
    return {static_cast<int>(*Width), static_cast<int>(*Height)};
}

// The words of Text, separated by blanks or commas.
std::vector<std::string> Words(const std::string& Text)
{
    // The list starts with one empty word so that back() is valid from the first character. A
    // separator opens a new word only after a non-empty one, so "4, 3" gives two words, not three.
    std::vector<std::string> Found(1);
    for (char c : Text) {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!Found.back().empty())
                Found.emplace_back();
        } else {
            Found.back() += c;
        }
    }
    // A trailing separator, or a text without words, leaves an empty last entry; after this the
    // result holds no empty word and may itself be empty.
    if (Found.back().empty())
        Found.pop_back();
    return Found;
}

// "4 3 3 2 2 2 1 1 1 1" as in a puzzle file's fleet line, or "4332221111" as in a code.
std::vector<int> FleetOption(const std::string& Text)
{
    // Each digit is one ship, wherever the separators fall: "43 3" gives 4, 3, 3.
    std::vector<int> Fleet;
    for (const std::string& Word : Words(Text))
        for (char c : Word) {
            if (c < '1' || c > '0' + MaxShipLength)
                throw TUsageError("--fleet lists ship lengths of 1 to " + std::to_string(MaxShipLength) +
                                  " squares, like \"4 3 3 2 2 2 1 1 1 1\", not '" + Text + "'");
            Fleet.push_back(c - '0');
        }
    if (Fleet.empty())
        throw TUsageError("--fleet names no ships");
    return Fleet;
}

// "4 3 2 1": so many ships of 1, 2, 3, ... squares.
std::vector<int> FleetCountsOption(const std::string& Text)
{
    const std::vector<std::string> Counts = Words(Text);
    std::vector<int> Numbers;
    for (const std::string& Word : Counts) {
        // The place of a number is the ship length: "4 3 2 1" means four ships of 1 square, three
        // of 2, two of 3 and one of 4, ten in all. The limit of 99 also keeps the cast to int
        // exact.
        const auto Count = WholeNumber(Word);
        if (!Count || *Count > 99 || Counts.size() > static_cast<std::size_t>(MaxShipLength))
            throw TUsageError("--fleet-counts gives the number of ships of 1, 2, 3, 4 and 5 squares, like \"4 3 2 1\", "
                              "not '" + Text + "'");
        Numbers.push_back(static_cast<int>(*Count));
    }
    std::vector<int> Fleet = FleetFromCounts(Numbers);
    if (Fleet.empty())
        throw TUsageError("--fleet-counts names no ships");
    return Fleet;
}

// Builds the board plan from the options, 10 by 10 when no size is given. The default plan for
// that size comes first, and a fleet option then replaces its fleet.
TBoardPlan PlanOption(const TArguments& Arguments)
{
    if (Arguments.Has("--fleet") && Arguments.Has("--fleet-counts"))
        throw TUsageError("--fleet and --fleet-counts are two ways to say one thing: give one of them");
    const auto [Width, Height] = Arguments.Has("--size") ? SizeOption(Arguments.Options.at("--size")) : std::pair{10, 10};
    TBoardPlan Plan = DefaultPlan(Width, Height);
    if (Arguments.Has("--fleet"))
        Plan.Fleet = FleetOption(Arguments.Options.at("--fleet"));
    if (Arguments.Has("--fleet-counts"))
        Plan.Fleet = FleetCountsOption(Arguments.Options.at("--fleet-counts"));
    // The check runs on the finished plan, since the fleet may have been replaced after the size
    // was set. Its refusal is rethrown as a usage error, like any other bad option.
    try {
        CheckBoardPlan(Plan);
    } catch (const std::invalid_argument& Refused) {
        throw TUsageError(Refused.what());
    }
    return Plan;
}

// A seed short enough to type back: the name is how a player asks for the puzzle again.
std::uint64_t RandomSeed() { return std::random_device()() % 1000000; }

} // namespace

int GenerateCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments = ParseArguments(Words, {{"--grade", "", true},
                                                        {"--size", "", true},
                                                        {"--fleet", "", true},
                                                        {"--fleet-counts", "", true},
                                                        {"--seed", "", true},
                                                        {"--count", "", true}});
    if (!Arguments.Operands.empty())
        throw TUsageError("generate takes no file, but was given '" + Arguments.Operands[0] + "'");
    if (!Arguments.Has("--grade"))
        throw TUsageError("generate needs --grade easy|medium|hard|expert");
    const TGrade Grade = GradeOption(Arguments.Options.at("--grade"));
    const std::uint64_t Seed =
        Arguments.Has("--seed") ? NumberOption("--seed", Arguments.Options.at("--seed")) : RandomSeed();
    const std::uint64_t Count = Arguments.Has("--count") ? NumberOption("--count", Arguments.Options.at("--count"), 1) : 1;
    // The last seed used is Seed + Count - 1. Comparing Count - 1 with the room left above Seed
    // avoids an overflow in the test itself, and Count is at least 1, so the subtraction cannot
    // wrap. With the largest seed, a count of 1 passes and 2 is refused.
    if (Count - 1 > std::numeric_limits<std::uint64_t>::max() - Seed)
        throw TUsageError("--seed " + std::to_string(Seed) + " with --count " + std::to_string(Count) +
                          " runs past the last seed");
    const TBoardPlan Plan = PlanOption(Arguments);
    // Puzzle k takes Seed + k, so --seed 5 --count 3 uses seeds 5, 6 and 7. The flush hands over
    // each finished puzzle before the next is generated.
    for (std::uint64_t k = 0; k < Count; ++k)
        std::cout << (k > 0 ? "\n" : "") << WritePuzzle(*Generate(Grade, Seed + k, Plan)) << std::flush;
    return 0;
}

} // namespace skerrow::tool

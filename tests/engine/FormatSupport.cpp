// Puzzles for the format tests.
#include "FormatSupport.h"

#include "model/Cases.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <sstream>

namespace skerrow::test {

// Makes the puzzles and the damaged texts that the format tests feed to readers and writers.
// Puzzles are put together as plain TPuzzleData, copied from a sample or filled at random, and
// then turned into definitions. The random functions draw from the caller's generator and keep no
// state of their own, so a seed replays a run only while the number and order of draws stay the
// same: one draw more changes everything after it.
TPuzzleDefPtr SampleDef(int Case)
{
    // at() throws for a case that does not exist; a negative one becomes a huge index and throws
    // as well.
    TPuzzleData Data = SampleCases().at(static_cast<std::size_t>(Case))->Data();
    Data.Solution.clear();
    // Reading order, row by row, is the order in which the formats with skips list their givens.
    std::sort(Data.Givens.begin(), Data.Givens.end(),
              [](const TPlacement& a, const TPlacement& b) { return std::pair(a.Row, a.Col) < std::pair(b.Row, b.Col); });
    return MakePuzzle(std::move(Data));
}

std::vector<TPlacement> SampleSolution(int Case)
{
    return SampleCases().at(static_cast<std::size_t>(Case))->Solution();
}

TPuzzleDef Unnamed(const TPuzzleDef& Def)
{
    TPuzzleData Data = Def.Data();
    Data.Name.clear();
    return TPuzzleDef(std::move(Data));
}

// A plain remainder, because the standard fixes the output of mt19937_64 but not that of its
// distributions. The slight bias does not matter at bounds this small.
int Below(std::mt19937_64& Rng, int Bound) { return static_cast<int>(Rng() % static_cast<std::uint64_t>(Bound)); }

namespace {

// Lengths 1-5 while the fleet still fits: at most one ship per 2 x 2 block of the board.
std::vector<int> RandomFleet(std::mt19937_64& Rng, int Width, int Height)
{
    // Halves are rounded up: a 7 x 6 board has 4 x 3 = 12 blocks, a 6 x 6 board 9.
    const int Blocks = ((Width + 1) / 2) * ((Height + 1) / 2);
    const int Ships = 1 + Below(Rng, std::min(Blocks, 14));
    std::vector<int> Fleet;
    int Squares = 0;
    for (int i = 0; i < Ships; ++i) {
        const int Length = 1 + Below(Rng, MaxShipLength);
        // Stops at two squares per block, 18 on a 6 x 6 board. The first ship has at most 5
        // squares and so goes in, which means the fleet is never empty.
        if (Squares + Length > 2 * Blocks)
            break;
        Fleet.push_back(Length);
        Squares += Length;
    }
    return Fleet;
}

// Lines totals of Squares parts in all, none above Across; each told with probability 3 in 4, or
// every one when AllTold.
std::vector<int> RandomTotals(std::mt19937_64& Rng, int Lines, int Across, int Squares, bool AllTold)
{
    std::vector<int> Totals(static_cast<std::size_t>(Lines), 0);
    for (int Left = Squares; Left > 0;) {
        // A full line is passed over and another drawn, so the loop ends only if Squares is at
        // most Lines times Across. The fleets used here stay well below that.
        int& Total = Totals[static_cast<std::size_t>(Below(Rng, Lines))];
        if (Total < Across) {
            ++Total;
            --Left;
        }
    }
    // Totals are hidden only after all parts are dealt out, so those still told agree with the
    // fleet.
    for (int& Total : Totals)
        if (!AllTold && Below(Rng, 4) == 0)
            Total = UnknownTotal;
    return Totals;
}

} // namespace

TPuzzleDefPtr RandomPuzzle(std::mt19937_64& Rng, bool Plain)
{
    // pkShipPart must stay last: a Plain puzzle draws from the first 7 kinds only.
    static const TPartKind Kinds[] = {pkHFront, pkHLast, pkVFront, pkVLast, pkMiddle, pkSingle, pkWater, pkShipPart};
    TPuzzleData Data;
    Data.Width = MinBoardSize + Below(Rng, MaxBoardSize - MinBoardSize + 1);
    Data.Height = MinBoardSize + Below(Rng, MaxBoardSize - MinBoardSize + 1);
    // A 6 x 6 board always gets a random fleet; on larger ones, one puzzle in three keeps the
    // fleet that TPuzzleData starts with.
    const bool StandardFits = Data.Width > MinBoardSize || Data.Height > MinBoardSize;
    if (!StandardFits || Below(Rng, 3) != 0)
        Data.Fleet = RandomFleet(Rng, Data.Width, Data.Height);
    // Columns and rows share out the same number of squares, since totals that differ from the
    // fleet are refused.
    const int Squares = std::accumulate(Data.Fleet.begin(), Data.Fleet.end(), 0);
    Data.ColTotals = RandomTotals(Rng, Data.Width, Data.Height, Squares, Plain);
    Data.RowTotals = RandomTotals(Rng, Data.Height, Data.Width, Squares, Plain);
    const int Density = 1 + Below(Rng, 8);  // in 16ths of the squares
    // Going row by row gives reading order and at most one given to a square. Kinds are drawn
    // without regard to totals or neighbours, so the puzzle need not have a solution.
    for (int Row = 1; Row <= Data.Height; ++Row)
        for (int Col = 1; Col <= Data.Width; ++Col)
            if (Below(Rng, 16) < Density)
                Data.Givens.push_back({Col, Row, Kinds[Below(Rng, Plain ? 7 : 8)]});
    if (Below(Rng, 2) == 0)
        Data.Name = "Random #" + std::to_string(Rng() % 100000);
    return MakePuzzle(std::move(Data));
}

namespace {

char RandomByte(std::mt19937_64& Rng, std::string_view Meaningful)
{
    return Below(Rng, 4) == 0 ? static_cast<char>(Below(Rng, 256))
                              : Meaningful[static_cast<std::size_t>(Below(Rng, static_cast<int>(Meaningful.size())))];
}

} // namespace

void Mutate(std::string& Text, std::mt19937_64& Rng, bool LineEdits, std::string_view Meaningful)
{
    // With Extra 0 the result is an existing character, so Text must not be empty, or Below would
    // divide by zero. Extra 1 adds the place after the end, for inserting.
    const auto At = [&](std::size_t Extra) {
        return static_cast<std::size_t>(Below(Rng, static_cast<int>(Text.size() + Extra)));
    };
    // With LineEdits, 3 and 4 both reach the default case, so two edits in five are of whole
    // lines; without it that case cannot be reached.
    switch (Below(Rng, LineEdits ? 5 : 3)) {
    case 0:
        if (!Text.empty())
            Text[At(0)] = RandomByte(Rng, Meaningful);
        break;
    case 1:
        Text.insert(At(1), 1, RandomByte(Rng, Meaningful));
        break;
    case 2:
        if (!Text.empty())
            Text.erase(At(0), 1);
        break;
    default: {  // drop or double one line
        if (Text.empty())
            break;
        // Finds the line after the last newline at or before the drawn place. In "ab\ncd\n", place
        // 3 gives "cd\n"; place 5, the closing newline, gives an empty line, and the text stays as
        // it is.
        const std::size_t Start = Text.rfind('\n', At(0));
        const std::size_t From = Start == std::string::npos ? 0 : Start + 1;
        const std::size_t End = std::min(Text.find('\n', From), Text.size());
        // The line is taken with its newline, so dropping or doubling it leaves its neighbours
        // whole. A last line without one is doubled onto itself.
        const std::string Line = Text.substr(From, End - From + 1);
        if (Below(Rng, 2) == 0)
            Text.erase(From, Line.size());
        else
            Text.insert(From, Line);
    }
    }
}

std::string ChangedLine(const std::string& Text, int Line, const char* With)
{
    std::istringstream In(Text);
    std::string Out, Each;
    // Lines are written back with a newline, so an unfinished last line gains one. A Line past the
    // end changes nothing.
    for (int k = 1; std::getline(In, Each); ++k)
        if (k != Line)
            Out += Each + '\n';
        else if (With)
            Out += std::string(With) + '\n';
    return Out;
}

std::uint64_t FromEnv(const char* Name, std::uint64_t Default)
{
    const char* Text = std::getenv(Name);
    // An empty variable counts as not set; text that does not start with a number gives 0.
    return Text && *Text ? std::strtoull(Text, nullptr, 10) : Default;
}

std::string CaseName(std::size_t Index, const std::string& Text)
{
    // The index keeps names apart when two texts turn into the same letters and underscores.
    std::string Name = "n" + std::to_string(Index) + "_";
    for (char c : Text)
        Name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return Name;
}

std::string Escaped(const std::string& Text)
{
    std::string Out;
    for (const char c : Text) {
        const auto Byte = static_cast<unsigned char>(c);
        // Newlines stay, so the mutant can be read line by line. The backslash is escaped too, so
        // a \x09 in the output can only mean a tab byte.
        if (c == '\n' || (Byte >= ' ' && Byte < 0x7f && c != '\\')) {
            Out += c;
        } else {
            char Buffer[8];
            std::snprintf(Buffer, sizeof Buffer, "\\x%02X", Byte);
            Out += Buffer;
        }
    }
    return Out;
}

} // namespace skerrow::test

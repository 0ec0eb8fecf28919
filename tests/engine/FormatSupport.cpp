// Puzzles for the format tests.
#include "FormatSupport.h"

#include "model/Cases.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace skerrow::test {

TPuzzleDefPtr SampleDef(int Case)
{
    TPuzzleData Data = SampleCases().at(static_cast<std::size_t>(Case))->Data();
    Data.Solution.clear();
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

int Below(std::mt19937_64& Rng, int Bound) { return static_cast<int>(Rng() % static_cast<std::uint64_t>(Bound)); }

namespace {

// Lengths 1-5 while the fleet still fits: at most one ship per 2 x 2 block of the board.
std::vector<int> RandomFleet(std::mt19937_64& Rng, int Width, int Height)
{
    const int Blocks = ((Width + 1) / 2) * ((Height + 1) / 2);
    const int Ships = 1 + Below(Rng, std::min(Blocks, 14));
    std::vector<int> Fleet;
    int Squares = 0;
    for (int i = 0; i < Ships; ++i) {
        const int Length = 1 + Below(Rng, MaxShipLength);
        if (Squares + Length > 2 * Blocks)
            break;
        Fleet.push_back(Length);
        Squares += Length;
    }
    return Fleet;
}

// Lines totals of Squares parts in all, none above Across; each told with probability 3 in 4.
std::vector<int> RandomTotals(std::mt19937_64& Rng, int Lines, int Across, int Squares)
{
    std::vector<int> Totals(static_cast<std::size_t>(Lines), 0);
    for (int Left = Squares; Left > 0;) {
        int& Total = Totals[static_cast<std::size_t>(Below(Rng, Lines))];
        if (Total < Across) {
            ++Total;
            --Left;
        }
    }
    for (int& Total : Totals)
        if (Below(Rng, 4) == 0)
            Total = UnknownTotal;
    return Totals;
}

} // namespace

TPuzzleDefPtr RandomPuzzle(std::mt19937_64& Rng)
{
    static const TPartKind Kinds[] = {pkHFront, pkHLast, pkVFront, pkVLast, pkMiddle, pkSingle, pkWater, pkShipPart};
    TPuzzleData Data;
    Data.Width = MinBoardSize + Below(Rng, MaxBoardSize - MinBoardSize + 1);
    Data.Height = MinBoardSize + Below(Rng, MaxBoardSize - MinBoardSize + 1);
    const bool StandardFits = Data.Width > MinBoardSize || Data.Height > MinBoardSize;
    if (!StandardFits || Below(Rng, 3) != 0)
        Data.Fleet = RandomFleet(Rng, Data.Width, Data.Height);
    const int Squares = std::accumulate(Data.Fleet.begin(), Data.Fleet.end(), 0);
    Data.ColTotals = RandomTotals(Rng, Data.Width, Data.Height, Squares);
    Data.RowTotals = RandomTotals(Rng, Data.Height, Data.Width, Squares);
    const int Density = 1 + Below(Rng, 8);  // in 16ths of the squares
    for (int Row = 1; Row <= Data.Height; ++Row)
        for (int Col = 1; Col <= Data.Width; ++Col)
            if (Below(Rng, 16) < Density)
                Data.Givens.push_back({Col, Row, Kinds[Below(Rng, 8)]});
    if (Below(Rng, 2) == 0)
        Data.Name = "Random #" + std::to_string(Rng() % 100000);
    return MakePuzzle(std::move(Data));
}

std::uint64_t FromEnv(const char* Name, std::uint64_t Default)
{
    const char* Text = std::getenv(Name);
    return Text && *Text ? std::strtoull(Text, nullptr, 10) : Default;
}

std::string CaseName(std::size_t Index, const std::string& Text)
{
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

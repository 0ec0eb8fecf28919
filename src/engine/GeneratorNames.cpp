// What a generated puzzle is called, and what a name asks the generator for: the default fleet of
// each size, the names with and without a size, and the daily puzzle's name and seed.
//
// A name is all a player has to bring a puzzle back, so every name the generator writes reads back
// to the same grade, seed and board, and a name is read exactly as it is written: no leading zeros,
// single spaces, the grade with its capital. That keeps one spelling per puzzle, with one exception
// kept for those who write every size out: "Hard 10x10 #5" is read as "Hard #5", the name the
// puzzle has.
#include "engine/Generator.h"
#include "model/Words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace skerrow {

namespace {

constexpr TGrade Grades[] = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

// Counts of ships of 1, 2, 3, 4 and 5 squares for square boards of side 6 .. 15.
constexpr std::array<std::array<int, MaxShipLength>, MaxBoardSize - MinBoardSize + 1> SquareFleets{{
    {3, 2, 1, 0, 0},  // 6
    {2, 2, 2, 1, 0},  // 7
    {4, 3, 2, 1, 0},  // 8
    {3, 2, 1, 1, 1},  // 9
    {4, 3, 2, 1, 0},  // 10
    {5, 4, 3, 2, 1},  // 11
    {5, 4, 3, 2, 1},  // 12
    {5, 4, 3, 2, 1},  // 13
    {6, 5, 4, 3, 2},  // 14
    {6, 5, 4, 3, 2},  // 15
}};

bool SizeInRange(int Squares) { return Squares >= MinBoardSize && Squares <= MaxBoardSize; }

std::vector<int> Longest(std::vector<int> Fleet)
{
    std::sort(Fleet.begin(), Fleet.end(), std::greater<>());
    return Fleet;
}

bool IsGenerated(TGrade Grade) { return std::find(std::begin(Grades), std::end(Grades), Grade) != std::end(Grades); }

// The grade whose name Text is exactly.
std::optional<TGrade> GradeNamed(std::string_view Text)
{
    for (TGrade Grade : Grades)
        if (Text == GradeName(Grade))
            return Grade;
    return std::nullopt;
}

// A number written as the generator writes it: digits only, no leading zero, at most Max.
std::optional<std::uint64_t> Number(std::string_view Digits, std::uint64_t Max = UINT64_MAX)
{
    if (Digits.empty() || Digits.front() < '0' || Digits.front() > '9' || (Digits.size() > 1 && Digits.front() == '0'))
        return std::nullopt;
    std::uint64_t Value = 0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
    if (Error != std::errc() || End != Digits.data() + Digits.size() || Value > Max)
        return std::nullopt;
    return Value;
}

// Splits Text at its first space: the word before it and the rest (nullopt without a space).
std::optional<std::pair<std::string_view, std::string_view>> FirstWord(std::string_view Text)
{
    const auto Space = Text.find(' ');
    if (Space == std::string_view::npos)
        return std::nullopt;
    return std::pair{Text.substr(0, Space), Text.substr(Space + 1)};
}

int DaysIn(int Year, int Month)
{
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool Leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
    return Month == 2 && Leap ? 29 : Days[Month - 1];
}

const char* MonthName(int Month)
{
    constexpr const char* Names[] = {
        WordsNoop("Months", "January"), WordsNoop("Months", "February"), WordsNoop("Months", "March"),
        WordsNoop("Months", "April"),   WordsNoop("Months", "May"),      WordsNoop("Months", "June"),
        WordsNoop("Months", "July"),    WordsNoop("Months", "August"),   WordsNoop("Months", "September"),
        WordsNoop("Months", "October"), WordsNoop("Months", "November"), WordsNoop("Months", "December")};
    return Names[Month - 1];
}

// Why Date is not a day of the calendar (years 1-9999), or nothing when it is one.
std::string NoDay(const TDate& Date)
{
    if (Date.Year < 1 || Date.Year > 9999)
        return Words("Puzzle name", "the years run from 0001 to 9999");
    if (Date.Month < 1 || Date.Month > 12)
        return Fill(Words("Puzzle name", "there is no month %1"), {std::to_string(Date.Month)});
    if (Date.Day < 1 || Date.Day > DaysIn(Date.Year, Date.Month))
        return Fill(Words("Puzzle name", "%1 %2 has %3 days"), {Words("Months", MonthName(Date.Month)),
                                                                std::to_string(Date.Year),
                                                                std::to_string(DaysIn(Date.Year, Date.Month))});
    return {};
}

void Tell(std::string* Fault, std::string Why)
{
    if (Fault)
        *Fault = std::move(Why);
}

std::optional<TPuzzleName> ReadDaily(std::string_view Rest, std::string* Fault)
{
    const auto Parts = FirstWord(Rest);
    const std::string_view GradeWord = Parts ? Parts->first : Rest;
    const std::optional<TGrade> Grade = GradeNamed(GradeWord);
    if (!Grade) {
        Tell(Fault, Fill(Words("Puzzle name", "daily puzzles are Easy, Medium, Hard or Expert, not '%1'"), {GradeWord}));
        return std::nullopt;
    }
    if (!Parts) {
        Tell(Fault, Words("Puzzle name", "a daily puzzle's name ends in its date, like Daily Medium 2026-12-24"));
        return std::nullopt;
    }
    const std::optional<TDate> Date = ParseDate(Parts->second, Fault);
    if (!Date)
        return std::nullopt;
    return TPuzzleName{*Grade, DailySeed(*Date), 10, 10, DailyName(*Grade, *Date)};
}

// "12x9 #5" after the grade; Fault only for a size outside 6-15 in a name so shaped.
std::optional<TPuzzleName> ReadSized(TGrade Grade, std::string_view Rest, std::string* Fault)
{
    const auto Parts = FirstWord(Rest);
    if (!Parts || !Parts->second.starts_with('#'))
        return std::nullopt;
    const std::string_view Size = Parts->first;
    const auto Cross = Size.find('x');
    if (Cross == std::string_view::npos)
        return std::nullopt;
    const auto Width = Number(Size.substr(0, Cross), 99), Height = Number(Size.substr(Cross + 1), 99);
    const auto Seed = Number(Parts->second.substr(1));
    if (!Width || !Height || !Seed)
        return std::nullopt;
    if (!SizeInRange(static_cast<int>(*Width)) || !SizeInRange(static_cast<int>(*Height))) {
        Tell(Fault, Fill(Words("Puzzle name", "a generated puzzle's board is %1 to %2 squares wide and high, not %3"),
                         {std::to_string(MinBoardSize), std::to_string(MaxBoardSize), Size}));
        return std::nullopt;
    }
    TPuzzleName Name{Grade, *Seed, static_cast<int>(*Width), static_cast<int>(*Height), ""};
    Name.Name = GeneratedName(Grade, *Seed, DefaultPlan(Name.Width, Name.Height));
    return Name;
}

} // namespace

std::vector<int> DefaultFleet(int Width, int Height)
{
    if (!SizeInRange(Width) || !SizeInRange(Height))
        throw std::invalid_argument("boards are " + std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize) +
                                    " squares wide and high, not " + std::to_string(Width) + " x " +
                                    std::to_string(Height));
    // The square board nearest in area, the smaller of two as near.
    int Side = MinBoardSize;
    for (int s = MinBoardSize; s <= MaxBoardSize; ++s)
        if (std::abs(s * s - Width * Height) < std::abs(Side * Side - Width * Height))
            Side = s;
    const auto& Counts = SquareFleets[static_cast<std::size_t>(Side - MinBoardSize)];
    return FleetFromCounts({Counts.begin(), Counts.end()});
}

TBoardPlan DefaultPlan(int Width, int Height) { return {Width, Height, DefaultFleet(Width, Height)}; }

std::vector<int> FleetFromCounts(const std::vector<int>& Counts)
{
    if (Counts.size() > static_cast<std::size_t>(MaxShipLength))
        throw std::invalid_argument("ships are 1 to " + std::to_string(MaxShipLength) + " squares long: " +
                                    std::to_string(Counts.size()) + " counts are too many");
    std::vector<int> Fleet;
    for (std::size_t i = Counts.size(); i-- > 0;) {
        if (Counts[i] < 0)
            throw std::invalid_argument("a fleet cannot have " + std::to_string(Counts[i]) + " ships of a length");
        Fleet.insert(Fleet.end(), static_cast<std::size_t>(Counts[i]), static_cast<int>(i) + 1);
    }
    return Fleet;
}

std::string GeneratedName(TGrade Grade, std::uint64_t Seed, const TBoardPlan& Board)
{
    const std::string Number = " #" + std::to_string(Seed);
    const std::string Size = " " + std::to_string(Board.Width) + "x" + std::to_string(Board.Height);
    const std::vector<int> Fleet = Longest(Board.Fleet);
    if (Fleet != DefaultFleet(Board.Width, Board.Height)) {
        std::string Lengths;
        for (int n : Fleet)
            Lengths += " " + std::to_string(n);
        return GradeName(Grade) + Size + Number + " (fleet" + Lengths + ")";
    }
    if (Board.Width == 10 && Board.Height == 10)
        return GradeName(Grade) + Number;
    return GradeName(Grade) + Size + Number;
}

std::optional<TDate> ParseDate(std::string_view Text, std::string* Fault)
{
    const auto Digits = [&](std::size_t From, std::size_t Count) {
        return std::all_of(Text.begin() + static_cast<std::ptrdiff_t>(From),
                           Text.begin() + static_cast<std::ptrdiff_t>(From + Count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-' || !Digits(0, 4) || !Digits(5, 2) || !Digits(8, 2)) {
        Tell(Fault, Fill(Words("Puzzle name", "'%1' is not a date written YYYY-MM-DD, like 2026-12-24"), {Text}));
        return std::nullopt;
    }
    const auto Part = [&](std::size_t From, std::size_t Count) {
        int Value = 0;
        std::from_chars(Text.data() + From, Text.data() + From + Count, Value);
        return Value;
    };
    const TDate Date{Part(0, 4), Part(5, 2), Part(8, 2)};
    if (const std::string Why = NoDay(Date); !Why.empty()) {
        Tell(Fault, Fill(Words("Puzzle name", "%1 is not a day: %2"), {Text, Why}));
        return std::nullopt;
    }
    return Date;
}

std::uint64_t DailySeed(const TDate& Date)
{
    if (const std::string Why = NoDay(Date); !Why.empty())
        throw std::invalid_argument("no daily puzzle for a date that is not a day: " + Why);
    return static_cast<std::uint64_t>(Date.Year) * 10000 + static_cast<std::uint64_t>(Date.Month) * 100 +
           static_cast<std::uint64_t>(Date.Day);
}

std::string DailyName(TGrade Grade, const TDate& Date)
{
    if (!IsGenerated(Grade))
        throw std::invalid_argument(std::string("daily puzzles are Easy, Medium, Hard or Expert, not ") + GradeName(Grade));
    const std::string Digits = std::to_string(DailySeed(Date));  // YYYYMMDD, the year from 0001
    const std::string Padded = std::string(8 - Digits.size(), '0') + Digits;
    return std::string("Daily ") + GradeName(Grade) + " " + Padded.substr(0, 4) + "-" + Padded.substr(4, 2) + "-" +
           Padded.substr(6, 2);
}

std::optional<TPuzzleName> ParsePuzzleName(std::string_view Name, std::string* Fault)
{
    if (Name.starts_with("Daily "))
        return ReadDaily(Name.substr(6), Fault);
    const auto Parts = FirstWord(Name);
    if (!Parts)
        return std::nullopt;
    const std::optional<TGrade> Grade = GradeNamed(Parts->first);
    if (!Grade)
        return std::nullopt;
    if (Parts->second.starts_with('#')) {
        const auto Seed = Number(Parts->second.substr(1));
        if (!Seed)
            return std::nullopt;
        return TPuzzleName{*Grade, *Seed, 10, 10, GeneratedName(*Grade, *Seed, TBoardPlan{})};
    }
    return ReadSized(*Grade, Parts->second, Fault);
}

TPuzzleDefPtr Generate(const TPuzzleName& Name)
{
    TPuzzleDefPtr Made = Generate(Name.Grade, Name.Seed, DefaultPlan(Name.Width, Name.Height));
    if (Made->Name() == Name.Name)
        return Made;
    TPuzzleData Data = Made->Data();
    Data.Name = Name.Name;
    return MakePuzzle(std::move(Data));
}

} // namespace skerrow

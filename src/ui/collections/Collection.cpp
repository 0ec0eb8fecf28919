/*
 * Grades and names puzzles, and writes a collection to its kept text and reads it back.
 * CollectionText and TReader are the two halves of one format and must change together, with
 * CollectionVersion raised when older readers could not follow. Reading goes line by line and
 * stops at the first fault with a TBadSave, so a caller gets a whole collection or none. Puzzles
 * are looked up by PuzzleKey, through an index that the TCollection constructor builds once.
 */
#include "ui/collections/Collection.h"

#include "engine/Logic.h"
#include "engine/PuzzleCode.h"
#include "engine/Solver.h"
#include "game/SavedGame.h"
#include "model/Words.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace skerrow {

namespace {

const char Header[] = "skerrow-collection";
constexpr int CollectionVersion = 1;

// The words the kept text may hold as a grade. GradeOf's results have to be among them, or a
// collection that was written would be refused when read.
constexpr std::array<std::string_view, 8> Grades = {"Easy",     "Medium", "Hard", "Expert",
                                                     "Search",   "several", "none", "undecided"};

// Text for a line of its own: line breaks become blanks (a file's name may hold them).
std::string OneLine(std::string Text)
{
    std::replace(Text.begin(), Text.end(), '\n', ' ');
    std::replace(Text.begin(), Text.end(), '\r', ' ');
    return Text;
}

bool KnownGrade(std::string_view Grade)
{
    return std::find(Grades.begin(), Grades.end(), Grade) != Grades.end();
}

// Reads one kept text from front to back. Rest and the lines cut from it are views into the
// caller's text, which must outlive the reader; LineNumber counts the lines taken, for the message
// of a refusal.
class TReader {
public:
    explicit TReader(std::string_view Text) : Rest(Text) {}

    TCollection Read();

private:
    [[noreturn]] void Refuse(const std::string& Fault) const
    {
        throw TBadSave(Fill(Words("Kept game", "line %1: %2"), {std::to_string(LineNumber), Fault}));
    }

    // The next line without its line break; refused at the end of the text.
    std::string_view Next()
    {
        if (Rest.empty()) {
            ++LineNumber;  // the line that is missing
            Refuse(Words("Kept collection", "the kept collection ends before its last line"));
        }
        const std::size_t End = Rest.find('\n');
        // With no line break left, End is npos and the line is all of Rest, so the last line may
        // lack its break.
        const std::string_view Line = Rest.substr(0, End);
        Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
        ++LineNumber;
        return Line;
    }

    // The word up to the next blank, taken off Line.
    static std::string_view Word(std::string_view& Line)
    {
        // Taking a word off "Medium CODE Puzzle 202" gives "Medium" and leaves "CODE Puzzle 202".
        // Two blanks in a row give an empty word.
        const std::size_t End = Line.find(' ');
        const std::string_view Found = Line.substr(0, End);
        Line = End == std::string_view::npos ? std::string_view() : Line.substr(End + 1);
        return Found;
    }

    TPuzzleDefPtr Puzzle(std::string_view Line, std::string& Grade);

    std::string_view Rest;
    int LineNumber = 0;
};

TPuzzleDefPtr TReader::Puzzle(std::string_view Line, std::string& Grade)
{
    const std::string_view Known = Word(Line);
    if (Known != "-" && !KnownGrade(Known))
        Refuse(Fill(Words("Kept collection", "'%1' is no grade"), {Known}));
    Grade = Known == "-" ? std::string() : std::string(Known);
    const std::string_view Code = Word(Line);
    // What is left after grade and code is the name, blanks and all, which is why it stands last
    // on the line.
    if (Line.empty())
        Refuse(Words("Kept collection", "a puzzle without a name"));
    try {
        // The code carries no name, so the puzzle is built again from its data with the name put
        // in. A fault in either step becomes a refusal that names the line.
        TPuzzleData Data = ReadPuzzleCode(Code)->Data();
        Data.Name = std::string(Line);
        return MakePuzzle(std::move(Data));
    } catch (const std::exception& Error) {
        Refuse(Error.what());
    }
}

TCollection TReader::Read()
{
    std::string_view Line = Next();
    if (Word(Line) != Header)
        Refuse(Words("Kept collection", "this is no kept Skerrow collection"));
    int Version = 0;
    const auto [End, Error] = std::from_chars(Line.data(), Line.data() + Line.size(), Version);
    // The number must fill the rest of the line: "1" passes, while "1x", "1 " and an empty rest
    // are refused.
    if (Error != std::errc() || End != Line.data() + Line.size() || Version < 1)
        Refuse(Fill(Words("Kept collection", "'%1' is no version"), {Line}));
    if (Version > CollectionVersion)
        Refuse(Fill(Words("Kept game", "kept by a newer Skerrow (format %1)"), {std::to_string(Version)}));
    Line = Next();
    if (Word(Line) != "title")
        Refuse(Fill(Words("Kept game", "'%1' expected"), {"title"}));
    const std::string Title(Line);

    std::vector<TPuzzleDefPtr> Puzzles;
    std::vector<std::string> Known;
    for (;;) {
        Line = Next();
        const std::string_view Key = Word(Line);
        // Only a bare "end" closes the list; "end x" falls through and is refused as no puzzle.
        if (Key == "end" && Line.empty())
            break;
        if (Key != "puzzle")
            Refuse(Fill(Words("Kept collection", "'%1' is no puzzle"), {Key}));
        // Tested before adding, so a collection of exactly MaxCollectionPuzzles is read and one
        // more is refused.
        if (Puzzles.size() == MaxCollectionPuzzles)
            Refuse(Fill(Words("Kept collection", "more than the %1 puzzles a collection holds"),
                        {std::to_string(MaxCollectionPuzzles)}));
        // The grade's slot comes first because Puzzle writes into it; this keeps Known and Puzzles
        // the same length.
        Known.emplace_back();
        Puzzles.push_back(Puzzle(Line, Known.back()));
    }
    if (Puzzles.empty())
        Refuse(Words("Kept collection", "a collection without puzzles"));
    // The break after "end" is already taken off, so even one more empty line counts as something
    // after the end.
    if (!Rest.empty()) {
        ++LineNumber;
        Refuse(Words("Kept game", "something after the last line"));
    }
    return TCollection(Title, std::move(Puzzles), std::move(Known));
}

} // namespace

std::string GradeOf(const TPuzzleDef& Def)
{
    const TSolveResult Found = Solve(Def, 2);
    // Tested before the count, since a count from a solver that gave up settles nothing.
    // QuickGrade is reached only with exactly one solution.
    if (Found.Undecided)
        return "undecided";
    if (Found.Count == 0)
        return "none";
    if (Found.Count > 1)
        return "several";
    return GradeName(QuickGrade(Def));
}

std::string GradeShown(const std::string& Grade)
{
    if (Grade.empty())
        return "…";
    if (Grade == "several")
        return "More than one solution";
    if (Grade == "none")
        return "No solution";
    if (Grade == "undecided")
        return "Undecided";
    return Grade;
}

// The name is part of the key, so the same puzzle under two names keeps two positions.
std::string PuzzleKey(const TPuzzleDef& Def) { return PuzzleCode(Def) + '\n' + Def.Name(); }

std::string FleetShown(const std::vector<int>& Fleet)
{
    std::vector<int> Lengths = Fleet;
    std::sort(Lengths.rbegin(), Lengths.rend());
    std::string Text;
    // Each turn takes a run of equal lengths: 1, 2, 1, 3 is sorted to 3, 2, 1, 1 and gives "3, 2,
    // 1 ×2".
    for (std::size_t i = 0; i < Lengths.size();) {
        std::size_t Same = i;
        while (Same < Lengths.size() && Lengths[Same] == Lengths[i])
            ++Same;
        Text += (Text.empty() ? "" : ", ") + std::to_string(Lengths[i]);
        if (Same - i > 1)
            Text += " \u00d7" + std::to_string(Same - i);
        i = Same;
    }
    return Text;
}

TCollection::TCollection(std::string Title, std::vector<TPuzzleDefPtr> Defs, std::vector<std::string> Known)
    : Name(std::move(Title)), Puzzles(std::move(Defs)), Grades(std::move(Known))
{
    // Grades left out become empty, meaning not known yet, so Grades can be indexed like Puzzles.
    Grades.resize(Puzzles.size());
    Keys.reserve(Puzzles.size());
    for (std::size_t i = 0; i < Puzzles.size(); ++i) {
        Keys.push_back(PuzzleKey(*Puzzles[i]));
        // emplace leaves an existing entry alone, so a puzzle held twice stays indexed at its
        // first place.
        First.emplace(Keys.back(), static_cast<int>(i));
    }
}

int TCollection::Find(const std::string& Key, int Prefer) const
{
    if (Prefer >= 0 && static_cast<std::size_t>(Prefer) < Keys.size() && Keys[static_cast<std::size_t>(Prefer)] == Key)
        return Prefer;
    const auto Found = First.find(Key);
    return Found == First.end() ? -1 : Found->second;
}

TCollection MakeCollection(std::string Title, const std::vector<TPuzzleDefPtr>& Puzzles, const std::string& Stem)
{
    if (Puzzles.size() > MaxCollectionPuzzles)
        throw TBadPuzzle(Fill(Words("Kept collection", "a collection holds at most %1 puzzles, and this one %2"),
                              {std::to_string(MaxCollectionPuzzles), std::to_string(Puzzles.size())}));
    std::vector<TPuzzleDefPtr> Named;
    Named.reserve(Puzzles.size());
    for (std::size_t i = 0; i < Puzzles.size(); ++i) {
        if (!Puzzles[i]->Name().empty()) {
            Named.push_back(Puzzles[i]);
            continue;
        }
        TPuzzleData Data = Puzzles[i]->Data();
        // The number is the place among all the puzzles: an unnamed third puzzle gets "(3)" even
        // when the first two have names of their own.
        Data.Name = OneLine(Stem) + " (" + std::to_string(i + 1) + ")";
        Named.push_back(MakePuzzle(std::move(Data)));
    }
    return TCollection(OneLine(std::move(Title)), std::move(Named));
}

std::string CollectionText(const TCollection& Collection)
{
    std::string Text = std::string(Header) + ' ' + std::to_string(CollectionVersion) + "\ntitle " + Collection.Title() + '\n';
    for (std::size_t i = 0; i < Collection.Size(); ++i) {
        const std::string& Grade = Collection.Grade(i);
        // An unknown grade is written as "-", since an empty word would be refused by the reader.
        Text += "puzzle " + (Grade.empty() ? std::string("-") : Grade) + ' ' + PuzzleCode(*Collection.Puzzle(i)) + ' ' +
                Collection.Puzzle(i)->Name() + '\n';
    }
    return Text + "end\n";
}

TCollection ReadCollection(std::string_view Text) { return TReader(Text).Read(); }

} // namespace skerrow

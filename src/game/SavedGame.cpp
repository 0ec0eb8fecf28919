// Reading the game kept between runs from its text (the layout is in SavedGame.h), checked whole.
#include "game/SavedGame.h"

#include "engine/PuzzleCode.h"
#include "game/PuzzleNumbers.h"
#include "game/WholeGame.h"
#include "model/Words.h"

#include <charconv>
#include <map>

namespace skerrow {

namespace {

// Reads the text once, front to back: NextLine cuts a line off Rest, Word cuts words off Line, and
// the other methods turn words into numbers, squares, moves and positions. A fault ends the
// reading through Refuse. Puzzles must come first, because positions name them by number. The game
// itself is changed only at the end of Read, by Resume.
class TReader {
public:
    // Only views and a reference are kept, so the text and the list of cases must outlive the
    // reader.
    TReader(std::string_view Text, const TCaseList& Cases) : Rest(Text), Samples(Cases) {}

    void Read(TGame& Game, std::optional<TKeptClock>* Clock);

private:
    // At 0 stands for the line being read; Finished passes an earlier line, because its fault
    // shows only after the reader has moved on.
    [[noreturn]] void Refuse(const std::string& Fault, int At = 0) const
    {
        throw TBadSave(Fill(Words("Kept game", "line %1: %2"), {std::to_string(At ? At : LineNumber), Fault}));
    }

    // The next line, without its line break; false at the end of the text.
    bool NextLine()
    {
        // A line break at the very end of the text starts no further line: after "end\n" Rest is
        // empty and this returns false.
        if (Rest.empty())
            return false;
        const std::size_t End = Rest.find('\n');
        Line = Rest.substr(0, End);
        Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
        ++LineNumber;
        return true;
    }

    // The next word of the line, or empty at its end.
    std::string_view Word()
    {
        // Exactly one space parts two words. A doubled space yields an empty word, which Number
        // and Move then refuse.
        const std::size_t End = Line.find(' ');
        const std::string_view Found = Line.substr(0, End);
        Line = End == std::string_view::npos ? std::string_view() : Line.substr(End + 1);
        return Found;
    }

    int Number(std::string_view Text, int Low, int High) const
    {
        int Value = 0;
        // The whole word must be the number: "12x", an empty word and a value too large for int
        // are all refused, not cut short or clamped.
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        if (Error != std::errc() || End != Text.data() + Text.size() || Value < Low || Value > High)
            Refuse(Fill(Words("Kept game", "'%1' is no number from %2 to %3"),
                        {Text, std::to_string(Low), std::to_string(High)}));
        return Value;
    }

    // A time in seconds, 0 or more.
    double Seconds(std::string_view Text) const
    {
        double Value = 0;
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        // Written as a negated range so that "nan", which from_chars accepts, is refused too: each
        // comparison with it is false.
        if (Error != std::errc() || End != Text.data() + Text.size() || !(Value >= 0 && Value <= LongestKeptTime))
            Refuse(Fill(Words("Kept game", "'%1' is no time in seconds"), {Text}));
        return Value;
    }

    // "3,7" after its first Skip characters.
    std::pair<int, int> Square(std::string_view Text, std::size_t Skip) const
    {
        const std::size_t Comma = Text.find(',', Skip);
        if (Text.size() <= Skip || Comma == std::string_view::npos)
            Refuse(Fill(Words("Kept game", "'%1' names no square"), {Text}));
        // For "P2H3,7" and Skip 3 this gives column 3 and row 7. The bound is the largest board,
        // not the board of the puzzle the square belongs to.
        return {Number(Text.substr(Skip, Comma - Skip), 1, MaxBoardSize), Number(Text.substr(Comma + 1), 1, MaxBoardSize)};
    }

    TMove Move(std::string_view Text) const
    {
        if (Text.size() > 1 && Text[0] == 'R') {
            const auto [Col, Row] = Square(Text, 1);
            return TMove::Remove(Col, Row);
        }
        if (Text.size() > 2 && Text[0] == 'N' && (Text[1] == 'w' || Text[1] == 's' || Text[1] == '-')) {
            const auto [Col, Row] = Square(Text, 2);
            return TMove::Pencil(Col, Row, Text[1] == 'w' ? TPencil::Water : Text[1] == 's' ? TPencil::Ship : TPencil::None);
        }
        // "P2H3,7" places class 2 running right from column 3, row 7. The class is one digit, so
        // only classes 0 to 9 can be written.
        if (Text.size() > 3 && Text[0] == 'P' && Text[1] >= '0' && Text[1] <= '9' &&
            (Text[2] == 'H' || Text[2] == 'V' || Text[2] == '?')) {
            const auto [Col, Row] = Square(Text, 3);
            return TMove::Place(Text[1] - '0', Col, Row, Text[2]);
        }
        Refuse(Fill(Words("Kept game", "'%1' is no move"), {Text}));
    }

    // Parses as any move does and then narrows the kind, so a malformed word is reported as no
    // move and a ship as no pencil note.
    TMove Note(std::string_view Text) const
    {
        const TMove Made = Move(Text);
        if (Made.Kind != TMove::TKind::Pencil)
            Refuse(Fill(Words("Kept game", "'%1' is no pencil note"), {Text}));
        return Made;
    }

    TPuzzleDefPtr Puzzle(std::string_view Text)
    {
        // Looks in Defs, which ReadPuzzles fills, so it finds nothing before the puzzle lines are
        // finished.
        const int Index = Number(Text, 0, 1 << 20);
        const auto Found = Defs.find(Index);
        if (Found == Defs.end())
            Refuse(Fill(Words("Kept game", "no puzzle %1"), {Text}));
        return Found->second;
    }

    // A puzzle number, then the moves of its ships and notes, up to the end of the line or a '|'.
    TPosition Position()
    {
        // A '|' is left unread for the caller: a load step takes it as its separator, and
        // elsewhere it remains to be refused.
        TPosition Read{Puzzle(Word()), {}, {}};
        while (!Line.empty() && Line.front() != '|') {
            const TMove Made = Move(Word());
            if (Made.Kind == TMove::TKind::Remove)
                Refuse(Words("Kept game", "a removal is no part of a position"));
            (Made.Kind == TMove::TKind::Pencil ? Read.Notes : Read.Ships).push_back(Made);
        }
        return Read;
    }

    void ReadPuzzles();
    void ReadPuzzleLine();
    TPuzzleDefPtr Finished(int Index);
    // The next line, which must begin with Key.
    void Expect(const char* Key);
    // The lines after "shows" that a game kept by an older Skerrow may lack: the hints of each
    // kind and the checks, the clock.
    TAidCounts ReadAids();
    std::optional<TKeptClock> ReadClock();
    // The history, up to the last line.
    std::vector<TGame::TStep> ReadSteps();
    TGame::TNotesStep NotesStep();

    std::string_view Rest;
    std::string_view Line;
    int LineNumber = 0;
    const TCaseList& Samples;
    std::map<int, TPuzzleData> Pending;  // puzzles read, their name and solution still to come
    std::map<int, int> PuzzleLines;      // the line each puzzle's code stands on
    std::map<int, TPuzzleDefPtr> Defs;
};

TPuzzleDefPtr TReader::Finished(int Index)
{
    TPuzzleDefPtr Def;
    try {
        // The definition is built only now, when its name and solution have been gathered, so a
        // fault in either is reported at the line of the puzzle's code.
        Def = MakePuzzle(Pending.at(Index));
    } catch (const TBadPuzzle& Error) {
        Refuse(Fill(Words("Kept game", "puzzle %1: %2"), {std::to_string(Index), Error.what()}), PuzzleLines.at(Index));
    }
    // A sample stays the program's own: the radio group shows it.
    for (const TPuzzleDefPtr& Sample : Samples)
        if (*Sample == *Def)
            return Sample;
    return Def;
}

void TReader::ReadPuzzleLine()
{
    const std::string_view Key = Word();
    const int Index = Number(Word(), 0, 1 << 20);
    if (Key == "puzzle") {
        if (Pending.count(Index))
            Refuse(Fill(Words("Kept game", "puzzle %1 twice"), {std::to_string(Index)}));
        PuzzleLines[Index] = LineNumber;
        try {
            // Whatever the code reader throws becomes a TBadSave with this line's number, so the
            // caller has one kind of error to handle.
            Pending[Index] = ReadPuzzleCode(Line)->Data();
        } catch (const std::exception& Error) {
            Refuse(Error.what());
        }
        return;
    }
    const auto Found = Pending.find(Index);
    if (Found == Pending.end())
        Refuse(Fill(Words("Kept game", "no puzzle %1 before its %2"), {std::to_string(Index), Key}));
    if (Key == "name") {
        // The name is the whole rest of the line, spaces included, so it is not read with Word.
        Found->second.Name = std::string(Line);
        return;
    }
    // Key == "solution"
    while (!Line.empty()) {
        const std::string_view Ship = Word();
        if (Ship.empty() || (Ship[0] != 'H' && Ship[0] != 'V' && Ship[0] != 'S'))
            Refuse(Fill(Words("Kept game", "'%1' is no ship of a solution"), {Ship}));
        const auto [Col, Row] = Square(Ship, 1);
        // 'S' marks a one-square ship, which has no direction; SolutionMoves turns its kind into
        // '?'.
        Found->second.Solution.push_back({Col, Row, Ship[0] == 'H' ? pkHFront : Ship[0] == 'V' ? pkVFront : pkNone});
    }
}

void TReader::ReadPuzzles()
{
    // Looks at Rest without taking a line, so the first line of another kind is still there for
    // Expect.
    while (Rest.starts_with("puzzle ") || Rest.starts_with("name ") || Rest.starts_with("solution ")) {
        NextLine();
        ReadPuzzleLine();
    }
    // Finishing waits for the last of these lines, as the name and solution of a puzzle need not
    // follow its code directly.
    for (const auto& Entry : Pending)
        Defs[Entry.first] = Finished(Entry.first);
}

void TReader::Expect(const char* Key)
{
    if (!NextLine() || Word() != Key)
        Refuse(Fill(Words("Kept game", "'%1' expected"), {Key}));
}

TAidCounts TReader::ReadAids()
{
    TAidCounts Aids;
    // Tested on Rest before anything is taken: when the line is missing, the next reader finds its
    // own line untouched.
    if (!Rest.starts_with("aids "))
        return Aids;
    Expect("aids");
    const int Hints = Number(Word(), 0, 1 << 30);
    Aids.Checks = Number(Word(), 0, 1 << 30);
    // The hints of each kind, which a game kept before the hint ladder lacks: its hints were
    // conclusions.
    if (!Line.empty()) {
        Aids.Places = Number(Word(), 0, Hints);
        // Each bound is what the total leaves, so Conclusions cannot fall below 0. "aids 7 2 3 1"
        // gives 3 places, 1 reasoning and 7 - 3 - 1 = 3 conclusions; "aids 7 2" gives 7
        // conclusions.
        Aids.Reasonings = Number(Word(), 0, Hints - Aids.Places);
    }
    Aids.Conclusions = Hints - Aids.Places - Aids.Reasonings;
    return Aids;
}

std::optional<TKeptClock> TReader::ReadClock()
{
    if (!Rest.starts_with("clock "))
        return std::nullopt;
    Expect("clock");
    TKeptClock Timed;
    Timed.Seconds = Seconds(Word());
    Timed.Stopped = Number(Word(), 0, 1) == 1;
    Timed.Shows = Number(Word(), 0, 1 << 30);
    if (!Line.empty())
        Refuse(Words("Kept game", "more on the line than the clock"));
    return Timed;
}

TGame::TNotesStep TReader::NotesStep()
{
    TGame::TNotesStep Noted;
    // "notes Nw3,7 | N-3,7" fills Done, then Undo. Only the first '|' is consumed; a second one
    // stops the loop for Undo and stays on the line, where ReadSteps refuses it.
    for (std::vector<TMove>* Moves : {&Noted.Done, &Noted.Undo}) {
        while (!Line.empty() && Line.front() != '|')
            Moves->push_back(Note(Word()));
        if (Moves == &Noted.Done && Word() != "|")
            Refuse(Words("Kept game", "notes without the notes they take back"));
    }
    if (Noted.Done.empty() || Noted.Done.size() != Noted.Undo.size())
        Refuse(Words("Kept game", "notes that do not take back one another"));
    // The two lists pair up by index: note i of Undo must be on the same square as note i of Done.
    for (std::size_t i = 0; i < Noted.Done.size(); ++i)
        if (Noted.Done[i].Col != Noted.Undo[i].Col || Noted.Done[i].Row != Noted.Undo[i].Row)
            Refuse(Words("Kept game", "notes that do not take back one another"));
    return Noted;
}

std::vector<TGame::TStep> TReader::ReadSteps()
{
    std::vector<TGame::TStep> Steps;
    for (;;) {
        // The "end" line is required, so a text cut off between two steps is refused instead of
        // passing as a shorter history.
        if (!NextLine())
            Refuse(Words("Kept game", "the kept game ends before its last line"));
        const std::string_view Key = Word();
        if (Key == "end")
            break;
        if (Key == "move") {
            // Both moves come from the same line, so the first is read into a variable before Word
            // moves on to the second.
            const TMove Made = Move(Word());
            Steps.push_back(TGame::TMoveStep{Made, Move(Word())});
        } else if (Key == "notes") {
            Steps.push_back(NotesStep());
        } else if (Key == "load") {
            TPosition Before = Position();
            if (Word() != "|")
                Refuse(Words("Kept game", "a load without the position after it"));
            // Braces evaluate from left to right, and Before has been read already, so this
            // Position reads what follows the '|'.
            Steps.push_back(TGame::TLoadStep{std::move(Before), Position()});
        } else {
            Refuse(Fill(Words("Kept game", "'%1' is no step"), {Key}));
        }
        if (!Line.empty())
            Refuse(Words("Kept game", "more on the line than its step"));
    }
    // One empty line after "end" is tolerated; a second one, or any other text, is refused.
    if (NextLine() && !(Line.empty() && Rest.empty()))
        Refuse(Words("Kept game", "something after the last line"));
    return Steps;
}

void TReader::Read(TGame& Game, std::optional<TKeptClock>* Clock)
{
    if (!NextLine() || Word() != SaveHeader)
        Refuse(Words("Kept game", "this is no kept Skerrow game"));
    const int Version = Number(Word(), 1, 1 << 20);
    // A newer format is refused before its other lines are read, so the player is told the reason
    // and not of some unknown line.
    if (Version > SaveFormatVersion)
        Refuse(Fill(Words("Kept game", "kept by a newer Skerrow (format %1)"), {std::to_string(Version)}));

    ReadPuzzles();
    Expect("board");
    const TPosition Current = Position();
    Expect("shows");
    const int Shows = Number(Word(), 0, 1 << 30);
    const TAidCounts Aids = ReadAids();
    const std::optional<TKeptClock> Timed = ReadClock();
    Expect("done");
    const int Done = Number(Word(), 0, 1 << 30);
    std::vector<TGame::TStep> Steps = ReadSteps();
    // Done splits the steps: those before it can be undone, the rest redone. With 3 done of 5, two
    // are left to redo; 6 of 5 is refused here.
    if (static_cast<std::size_t>(Done) > Steps.size())
        Refuse(Fill(Words("Kept game", "%1 steps done of %2"), {std::to_string(Done), std::to_string(Steps.size())}));
    // The history is checked as a whole before Resume, which takes the steps by move; until then a
    // refusal leaves Game untouched.
    CheckWholeGame(Samples, Current, Steps, static_cast<std::size_t>(Done), Shows);
    try {
        Game.Resume(Current, std::move(Steps), static_cast<std::size_t>(Done), Shows, Aids);
    } catch (const std::exception& Error) {
        throw TBadSave(Fill(Words("Kept game", "the position on the board does not fit its puzzle: %1"), {Error.what()}));
    }
    // Written only once Resume has succeeded, so a refused text leaves the caller's clock as it
    // was. A text without a clock line sets it to empty.
    if (Clock)
        *Clock = Timed;
}

} // namespace

// Throws TBadSave when the text is refused. Clock may be null when the caller does not want the
// time.
void RestoreGame(TGame& Game, std::string_view Text, std::optional<TKeptClock>* Clock)
{
    TReader(Text, Game.Puzzle().Cases()).Read(Game, Clock);
}

} // namespace skerrow

// Writing the game kept between runs as text (the layout is in SavedGame.h).
#include "game/SavedGame.h"

#include "engine/PuzzleCode.h"
#include "game/PuzzleNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace skerrow {

namespace {

std::string SquareText(int Col, int Row) { return std::to_string(Col) + ',' + std::to_string(Row); }

char NoteLetter(TPencil Note) { return Note == TPencil::Water ? 'w' : Note == TPencil::Ship ? 's' : '-'; }

std::string MoveText(const TMove& Move)
{
    switch (Move.Kind) {
    case TMove::TKind::Remove: return 'R' + SquareText(Move.Col, Move.Row);
    // The braces make a string of two characters, such as "Nw" before "4,4". With parentheses the
    // 'N' would be taken as a count, giving 78 copies of the note's letter.
    case TMove::TKind::Pencil: return std::string{'N', NoteLetter(Move.Note)} + SquareText(Move.Col, Move.Row);
    case TMove::TKind::Place: break;
    }
    // The class is written as one digit, so ShipIndex must be 0 to 9: class 1 running down from
    // column 2, row 8 gives "P1V2,8".
    return std::string{'P', static_cast<char>('0' + Move.ShipIndex), Move.Dir} + SquareText(Move.Col, Move.Row);
}

std::string ShipText(const TPlacement& Ship)
{
    // Any kind other than the two fronts becomes 'S', which covers the pkNone that solutions use
    // for ships of one square.
    const char Dir = Ship.Kind == pkHFront ? 'H' : Ship.Kind == pkVFront ? 'V' : 'S';
    return Dir + SquareText(Ship.Col, Ship.Row);
}

// Numbers the puzzles of the game, each once.
class TPuzzleTable {
public:
    int Number(const TPuzzleDefPtr& Def) { return static_cast<int>(Numbers.Number(Def)); }
    void Write(std::ostringstream& Out) const
    {
        const std::vector<TPuzzleDefPtr>& Defs = Numbers.Defs();
        // A puzzle's place in Defs is the number the position texts carry, so the lines must come
        // out under these same numbers.
        for (std::size_t i = 0; i < Defs.size(); ++i) {
            const TPuzzleDef& Def = *Defs[i];
            Out << "puzzle " << i << ' ' << PuzzleCode(Def) << '\n';
            if (!Def.Name().empty())
                Out << "name " << i << ' ' << Def.Name() << '\n';
            if (Def.HasSolution()) {
                Out << "solution " << i;
                for (const TPlacement& Ship : Def.Solution())
                    Out << ' ' << ShipText(Ship);
                Out << '\n';
            }
        }
    }

private:
    TPuzzleNumbers Numbers;
};

std::string PositionText(TPuzzleTable& Table, const TPosition& Position)
{
    // Asking for the number also enters the puzzle in the table, so every position has to be
    // turned into text before Table.Write runs.
    std::string Text = std::to_string(Table.Number(Position.Def));
    for (const TMove& Ship : Position.Ships)
        Text += ' ' + MoveText(Ship);
    for (const TMove& Note : Position.Notes)
        Text += ' ' + MoveText(Note);
    return Text;
}

} // namespace

std::string SaveGame(const TGame& Game, const std::optional<TKeptClock>& Clock)
{
    Require(Game.Puzzle().Definition() != nullptr, "a game without a puzzle to keep");
    TPuzzleTable Table;
    // The steps gather in a stream of their own, because writing them can still add puzzles to the
    // table, whose lines stand earlier in the text.
    std::ostringstream Steps;
    const std::string Board = PositionText(Table, Game.Position());
    // A game holds no step an older Skerrow could not read, unless it has notes made together.
    int Version = 1;
    for (const TGame::TStep& Step : Game.Steps()) {
        if (const auto* Move = std::get_if<TGame::TMoveStep>(&Step)) {
            Steps << "move " << MoveText(Move->Done) << ' ' << MoveText(Move->Undo) << '\n';
        } else if (const auto* Noted = std::get_if<TGame::TNotesStep>(&Step)) {
            Version = SaveFormatVersion;
            Steps << "notes";
            for (const TMove& Note : Noted->Done)
                Steps << ' ' << MoveText(Note);
            // The bar is written even when one side has no notes, as it alone parts the notes made
            // from those they replaced.
            Steps << " |";
            for (const TMove& Note : Noted->Undo)
                Steps << ' ' << MoveText(Note);
            Steps << '\n';
        } else {
            const auto& Load = std::get<TGame::TLoadStep>(Step);
            Steps << "load " << PositionText(Table, Load.Before) << " | " << PositionText(Table, Load.After) << '\n';
        }
    }
    // Only now are Version and the table final, so the head of the text is built after the steps.
    std::ostringstream Out;
    Out << SaveHeader << ' ' << Version << '\n';
    Table.Write(Out);
    const TAidCounts& Aids = Game.Aids();
    Out << "board " << Board << '\n'
        << "shows " << Game.ShowMeCount() << '\n'
        << "aids " << Aids.Hints() << ' ' << Aids.Checks;
    // Hints that are all conclusions are written as they were before the hint ladder.
    if (Aids.Places + Aids.Reasonings > 0)
        Out << ' ' << Aids.Places << ' ' << Aids.Reasonings;
    Out << '\n';
    // A time that is not finite becomes 0 before the clamp, which would let a NaN through; -5 also
    // gives 0, and 2e9 gives 1e9.
    if (Clock) {
        // Whatever the clock says, the text stays one a later run can read.
        const double Taken = std::isfinite(Clock->Seconds) ? std::clamp(Clock->Seconds, 0.0, LongestKeptTime) : 0.0;
        // to_chars writes the shortest text that reads back as the same number, at most 24
        // characters for a double, whatever the locale. It adds no closing zero, hence the length
        // taken from Written.ptr below.
        char Seconds[32];
        const auto Written = std::to_chars(Seconds, Seconds + sizeof Seconds, Taken);
        Require(Written.ec == std::errc(), "a time that cannot be written");
        Out << "clock " << std::string_view(Seconds, static_cast<std::size_t>(Written.ptr - Seconds)) << ' '
            << (Clock->Stopped ? 1 : 0) << ' ' << Clock->Shows << '\n';
    }
    // Steps beyond this count are those taken back, kept for redo: "done 3" before four steps
    // leaves the last one undone.
    Out << "done " << Game.UndoCount() << '\n'
        << Steps.str() << "end\n";
    return Out.str();
}

} // namespace skerrow

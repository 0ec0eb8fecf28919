// The game layer: moves as steps, the history, and what each change did to the board.
//
// Design note. A move step keeps the move and the move that takes it back (placing and removing a
// ship are exact inverses of each other), so undo and redo cost one move each. A load step keeps
// the positions before and after, each only the puzzle and its placed ships, which is all a
// position needs: the board is rebuilt from them by the same rules the player's moves use.
//
// A change set is the difference between the board and what the listener was told last, so it
// names exactly the cells whose text changed, however many times a move wrote them.
#include "game/Game.h"

#include <algorithm>
#include <utility>

namespace skerrow {

namespace {

bool SameDef(const TPuzzleDefPtr& A, const TPuzzleDefPtr& B)
{
    return A == B || (A && B && *A == *B);
}

} // namespace

TPencilNotes BlankNotes(int Width, int Height)
{
    return TPencilNotes(Width, TPencilNotes::value_type(Height));
}

bool TPosition::operator==(const TPosition& Other) const
{
    return SameDef(Def, Other.Def) && Ships == Other.Ships && Notes == Other.Notes;
}

TGame::TGame(TCaseList Cases) : Board(std::move(Cases)) {}

TPosition TGame::Position() const
{
    TPosition Here{Board.Definition(), PlacedShips(Board), {}};
    for (int r = 1; r <= Board.Height(); ++r)
        for (int c = 1; c <= Board.Width(); ++c)
            if (Notes[c][r] != TPencil::None)
                Here.Notes.push_back(TMove::Pencil(c, r, Notes[c][r]));
    return Here;
}

// --- Puzzles ------------------------------------------------------------------------------------

void TGame::LoadCase(int CaseIndex)
{
    LoadAsStep([CaseIndex](TPuzzle& Next) { Next.LoadCase(CaseIndex); });
}

void TGame::Load(TPuzzleDefPtr Def)
{
    LoadAsStep([&Def](TPuzzle& Next) { Next.Load(Def); });
}

void TGame::Load(const TPosition& At)
{
    CheckShown(At.Def);
    TPuzzle Next = Board;
    const TPencilNotes NextNotes = Rebuild(Next, At);
    Next.SetShowMeCount(0);
    TPosition Before = Position();
    if (Before.Def && !(Before == At))
        Record(TLoadStep{std::move(Before), At});
    Commit(std::move(Next), NextNotes);
}

void TGame::Restart()
{
    if (!Board.Definition())
        return;
    LoadAsStep([this](TPuzzle& Next) { Next.Load(Board.Definition()); });
}

int TGame::CurrentCase() const
{
    const TCaseList& Cases = Board.Cases();
    for (std::size_t i = 0; i < Cases.size(); ++i)
        if (Board.Definition() && SameDef(Cases[i], Board.Definition()))
            return static_cast<int>(i);
    return -1;
}

void TGame::LoadAsStep(const std::function<void(TPuzzle&)>& LoadInto)
{
    TPuzzle Next = Board;
    LoadInto(Next);
    CheckShown(Next.Definition());
    TPosition Before = Position();
    TPosition After{Next.Definition(), {}, {}};
    // The first puzzle has nothing before it to go back to, and a restart of an untouched puzzle
    // is nothing to undo.
    if (Before.Def && !(Before == After))
        Record(TLoadStep{std::move(Before), std::move(After)});
    Commit(std::move(Next));
}

// --- Moves --------------------------------------------------------------------------------------

bool TGame::Apply(const TMove& Move)
{
    if (!skerrow::Fits(Board, Move))
        return false;
    if (Move.Kind == TMove::TKind::Pencil) {
        const TPencil Was = Notes[Move.Col][Move.Row];
        if (Was == Move.Note)
            return false;
        MakeRoomForStep();
        Notes[Move.Col][Move.Row] = Move.Note;
        Record(TMoveStep{Move, TMove::Pencil(Move.Col, Move.Row, Was)});
        Announce(false, false);
        return true;
    }
    const TMove Back = Inverse(Board, Move);
    MakeRoomForStep();
    Perform(Board, Move);  // a move that fits completes, or throws before its first write
    Record(TMoveStep{Move, Back});
    Announce(true, false);
    return true;
}

bool TGame::ApplyNotes(const std::vector<TMove>& Made)
{
    TNotesStep Step;
    std::vector<std::pair<int, int>> Seen;  // a square named twice takes its first note
    for (const TMove& Move : Made) {
        Require(Move.Kind == TMove::TKind::Pencil, "a note of several squares that is no pencil note");
        const bool Again = std::find(Seen.begin(), Seen.end(), std::pair{Move.Col, Move.Row}) != Seen.end();
        Seen.emplace_back(Move.Col, Move.Row);
        if (Again || !skerrow::Fits(Board, Move) || Notes[Move.Col][Move.Row] == Move.Note)
            continue;
        Step.Done.push_back(Move);
        Step.Undo.push_back(TMove::Pencil(Move.Col, Move.Row, Notes[Move.Col][Move.Row]));
    }
    if (Step.Done.empty())
        return false;
    MakeRoomForStep();
    for (const TMove& Move : Step.Done)
        Notes[Move.Col][Move.Row] = Move.Note;
    Record(std::move(Step));
    Announce(false, false);
    return true;
}

// --- History ------------------------------------------------------------------------------------

void TGame::MakeRoomForStep()
{
    // Half as much again when full, so that a step costs the same however long the history is.
    if (!Replaying() && History.size() == History.capacity())
        History.reserve(History.size() + History.size() / 2 + 1);
}

void TGame::Record(TStep Step)
{
    if (Replaying())
        return;
    MakeRoomForStep();
    History.resize(Done);  // a new step ends what could be redone
    History.push_back(std::move(Step));
    ++Done;
}

bool TGame::Undo()
{
    if (!CanUndo())
        return false;
    if (const auto* Move = std::get_if<TMoveStep>(&History[Done - 1])) {
        const bool FleetChanged = Remake(Move->Undo);
        --Done;
        Announce(FleetChanged, false);
    } else if (const auto* Noted = std::get_if<TNotesStep>(&History[Done - 1])) {
        RemakeNotes(Noted->Undo);
        --Done;
        Announce(false, false);
    } else {
        TPuzzle Next = Board;
        const TPencilNotes NextNotes = Rebuild(Next, std::get<TLoadStep>(History[Done - 1]).Before);
        --Done;
        Commit(std::move(Next), NextNotes);
    }
    return true;
}

bool TGame::Redo()
{
    if (!CanRedo())
        return false;
    if (const auto* Move = std::get_if<TMoveStep>(&History[Done])) {
        const bool FleetChanged = Remake(Move->Done);
        ++Done;
        Announce(FleetChanged, false);
    } else if (const auto* Noted = std::get_if<TNotesStep>(&History[Done])) {
        RemakeNotes(Noted->Done);
        ++Done;
        Announce(false, false);
    } else {
        TPuzzle Next = Board;
        const TPencilNotes NextNotes = Rebuild(Next, std::get<TLoadStep>(History[Done]).After);
        ++Done;
        Commit(std::move(Next), NextNotes);
    }
    return true;
}

bool TGame::Remake(const TMove& Move)
{
    if (Move.Kind != TMove::TKind::Pencil) {
        Reapply(Board, Move);  // checks before its first write
        return true;
    }
    Require(Board.IsSquare(Move.Col, Move.Row), "a pencil note off the board");
    Notes[Move.Col][Move.Row] = Move.Note;
    return false;
}

void TGame::RemakeNotes(const std::vector<TMove>& Made)
{
    // Every square is checked before the first note changes.
    for (const TMove& Move : Made)
        Require(Move.Kind == TMove::TKind::Pencil && Board.IsSquare(Move.Col, Move.Row), "a pencil note off the board");
    for (const TMove& Move : Made)
        Notes[Move.Col][Move.Row] = Move.Note;
}

void TGame::CountHint(THintRung Rung)
{
    switch (Rung) {
    case THintRung::Place: ++Counts.Places; break;
    case THintRung::Reasoning: ++Counts.Reasonings; break;
    case THintRung::Conclusion: ++Counts.Conclusions; break;
    }
}

void TGame::Resume(const TPosition& Current, std::vector<TStep> Steps, std::size_t Kept, std::int32_t Shows,
                   const TAidCounts& Counted)
{
    Require(Kept <= Steps.size(), "a kept history with more steps done than it has");
    CheckShown(Current.Def);
    for (const TStep& Step : Steps)
        if (const auto* Load = std::get_if<TLoadStep>(&Step)) {
            CheckShown(Load->Before.Def);
            CheckShown(Load->After.Def);
        }
    TPuzzle Next = Board;
    const TPencilNotes NextNotes = Rebuild(Next, Current);
    Next.SetShowMeCount(Shows);
    History = std::move(Steps);
    Done = Kept;
    ReplayDepth = 0;
    Commit(std::move(Next), NextNotes);
    Counts = Counted;
}

TPencilNotes TGame::Rebuild(TPuzzle& Next, const TPosition& Position) const
{
    const std::int32_t Shows = Next.State().ShowMeCount;
    Next.Load(Position.Def);
    for (const TMove& Ship : Position.Ships)
        Reapply(Next, Ship);
    TPencilNotes Kept = BlankNotes(Next.Width(), Next.Height());
    for (const TMove& Note : Position.Notes) {
        Require(Note.Kind == TMove::TKind::Pencil && Next.IsSquare(Note.Col, Note.Row), "a kept pencil note off the board");
        Kept[Note.Col][Note.Row] = Note.Note;
    }
    Next.SetShowMeCount(Shows);
    return Kept;
}

void TGame::CheckShown(const TPuzzleDefPtr& Def) const
{
    if (!CannotShow || !Def)
        return;
    if (std::string Why = CannotShow(*Def); !Why.empty())
        throw TBadPuzzle(Why);
}

void TGame::Commit(TPuzzle&& Next)
{
    const TPencilNotes NoNotes = BlankNotes(Next.Width(), Next.Height());
    Commit(std::move(Next), NoNotes);
}

void TGame::Commit(TPuzzle&& Next, const TPencilNotes& NextNotes)
{
    const bool FleetChanged = Board.Ships() != Next.Ships();
    const bool PuzzleChanged = Board.Definition() != Next.Definition();
    Board = std::move(Next);
    Notes = NextNotes;
    if (PuzzleChanged)
        Counts = {};
    Announce(FleetChanged, PuzzleChanged);
}

void TGame::Announce(bool FleetChanged, bool PuzzleChanged)
{
    TChanges Changes;
    Changes.Fleet = FleetChanged;
    Changes.Puzzle = PuzzleChanged;
    const int W = Board.Width(), H = Board.Height();
    if (Told.High() != W || Told[0].High() != H) {
        // A board of another size: each of its cells is news, and no note was told on it yet.
        Told = TGridTexts(W, TGridColumn(H));
        NotesTold = BlankNotes(W, H);
        for (int c = 0; c <= W; ++c)
            for (int r = 0; r <= H; ++r)
                Changes.Cells.set(TChanges::Index(c, r));
    }
    for (int c = 0; c <= W; ++c) {
        const TGridColumn& Now = Board.State().Cells[c];
        TGridColumn& Was = Told[c];
        for (int r = 0; r <= H; ++r)
            if (!SameText(Was[r], Now[r])) {
                Was[r] = Now[r];
                Changes.Cells.set(TChanges::Index(c, r));
            }
    }
    for (int c = 1; c <= W; ++c)
        for (int r = 1; r <= H; ++r)
            if (NotesTold[c][r] != Notes[c][r]) {
                NotesTold[c][r] = Notes[c][r];
                Changes.Notes.set(TChanges::Index(c, r));
            }
    if (ShowMeCountTold != Board.State().ShowMeCount) {
        ShowMeCountTold = Board.State().ShowMeCount;
        Changes.ShowMeCount = true;
    }
    if (OnChanged && Changes.Any())
        OnChanged(Changes);
}

void TGame::SetAidCounts(int HintCount, int CheckCount)
{
    Counts = {};
    Counts.Conclusions = HintCount;
    Counts.Checks = CheckCount;
}

// --- "Show me" ----------------------------------------------------------------------------------

void TGame::SetShowMeCount(std::int32_t Count)
{
    Board.SetShowMeCount(Count);
    Announce(false, false);
}

TGame::TReplay::TReplay(TGame& Owner) : Game(Owner), Before(Owner.Position())
{
    TPuzzle Next = Game.Board;
    Next.Load(Game.Board.Definition());
    ++Game.ReplayDepth;
    Game.Commit(std::move(Next));
}

void TGame::TReplay::Finish()
{
    TPuzzle Next = Game.Board;
    Next.Load(Game.Board.Definition());
    TPosition After{Next.Definition(), {}, {}};
    Finished = true;
    if (--Game.ReplayDepth == 0 && !(Before == After))
        Game.Record(TLoadStep{Before, std::move(After)});
    Game.Commit(std::move(Next));
}

TGame::TReplay::~TReplay()
{
    if (Finished)
        return;
    --Game.ReplayDepth;
    if (Game.ReplayDepth > 0)
        return;  // the outer replay puts the position back
    try {
        TPuzzle Next = Game.Board;
        const TPencilNotes Notes = Game.Rebuild(Next, Before);
        Game.Commit(std::move(Next), Notes);
    } catch (...) {
        // The position the player had could not be rebuilt; the board keeps what it shows.
    }
}

} // namespace skerrow

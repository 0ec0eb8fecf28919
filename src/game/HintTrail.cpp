/*
 * Keeps the hints given on a puzzle as a numbered trail. Ask either takes the last hint one rung
 * further or fetches a new one, feeding the squares of the concluded hints back into the search
 * and recording which earlier hints the new one builds on. Follow then compares the trail with the
 * board and the pencil notes, and drops the hints they contradict together with those built on
 * them. Clear starts the numbering again.
 */
#include "game/HintTrail.h"

#include "engine/Wording.h"
#include "model/Words.h"

#include <algorithm>
#include <set>

namespace skerrow {

namespace {

using TSquareSet = std::set<std::pair<int, int>>;

// The squares a step reasons from, as far as a later hint needs to know what it builds on; empty
// with All set when it may rest on any square.
TSquareSet Grounds(const TLogicStep& Step, int Width, int Height, bool& All)
{
    TSquareSet Squares;
    // With All set the caller treats every earlier concluded step as a ground, so the empty set is
    // not read as "rests on nothing".
    All = Step.Tier >= 4 || (Step.Reasons.empty() && Step.Lines.empty());
    if (All)
        return Squares;
    // Above tier 1 a reason also brings in its neighbours: one at (3, 5) gives columns 2 to 4 and
    // rows 4 to 6. Squares off the board may get in, but they do no harm, since the set is only
    // searched for squares that hints decided.
    const int Near = Step.Tier > 1 ? 1 : 0;
    for (const TPlacement& Reason : Step.Reasons)
        for (int dc = -Near; dc <= Near; ++dc)
            for (int dr = -Near; dr <= Near; ++dr)
                Squares.emplace(Reason.Col + dc, Reason.Row + dr);
    for (const TBoardLine& Line : Step.Lines) {
        const bool Row = Line.Kind == TBoardLine::TKind::Row;
        for (int k = 1; k <= (Row ? Width : Height); ++k)
            Squares.emplace(Row ? k : Line.Index, Row ? Line.Index : k);
    }
    return Squares;
}

// Whether the board or the notes say the other way of what a hint decided on Square, and, when
// they do, in words.
bool Contradicts(const TPuzzle& Puzzle, const TPencilNotes& Notes, const TPlacement& Square, std::string& Why)
{
    const std::string& Text = Puzzle.Cell(Square.Col, Square.Row);
    // A ship part on the board hides the note under it, so that note must not count against the
    // hint.
    const TPencil Note = IsPart(Text) ? TPencil::None : Notes[Square.Col][Square.Row];
    const std::string Where = SquareName(Square.Col, Square.Row);
    if (Square.Kind == pkWater) {
        if (IsPart(Text))
            Why = Fill(Words("Hint trail", "the board shows a ship part at %1, where it decided water"), {Where});
        else if (Note == TPencil::Ship)
            Why = Fill(Words("Hint trail", "a ship part is noted at %1, where it decided water"), {Where});
        return !Why.empty();
    }
    if (Text == WaterCode || Text == Unavailable)
        Why = Fill(Words("Hint trail", "the board shows %1 as water, where it decided a ship part"), {Where});
    else if (Note == TPencil::Water)
        Why = Fill(Words("Hint trail", "water is noted at %1, where it decided a ship part"), {Where});
    else if (IsPart(Text) && Square.Kind != pkShipPart) {
        // The general pkShipPart agrees with every part, on the board or in the hint. Only two
        // different specific kinds contradict each other.
        const TPartKind There = TCellCode::Read(Text).Kind();
        if (There != pkShipPart && There != Square.Kind)
            Why = Fill(Words("Hint trail", "the ship on the board at %1 is not the part it decided there"), {Where});
    }
    return !Why.empty();
}

std::string Numbers(const std::vector<int>& List)
{
    std::vector<std::string> Items;
    for (const int Number : List)
        Items.push_back(std::to_string(Number));
    return Fill(List.size() == 1 ? Words("Hint trail", "hint %1") : Words("Hint trail", "hints %1"), {logic::ListText(Items)});
}

} // namespace

// A hint that is not a step decides no squares, so callers looping over the result pass it by.
std::vector<TPlacement> TTrailHint::Decides() const
{
    return IsStep() ? Decided(Hint.Step) : std::vector<TPlacement>{};
}

// A hint that is not a step has one text, whatever rung is asked for.
std::string RungText(const TTrailHint& Hint, THintRung Rung)
{
    if (!Hint.IsStep())
        return Hint.Hint.Text;
    switch (Rung) {
    case THintRung::Place: return PlaceWords(Hint.Hint.Step);
    case THintRung::Reasoning: return Hint.Hint.Text;
    case THintRung::Conclusion: break;
    }
    return ConclusionWords(Hint.Hint.Step);
}

// The pointer leads into the trail itself, so it must not be used once Follow drops that hint or
// Clear empties the trail. An unknown number gives null.
const TTrailHint* THintTrail::Find(int Number) const
{
    const auto Found =
        std::find_if(Trail.begin(), Trail.end(), [Number](const TTrailHint& Hint) { return Hint.Number == Number; });
    return Found == Trail.end() ? nullptr : &*Found;
}

// Hints still at an earlier rung are left out, so the next hint does not rest on squares the
// player has not been told.
std::vector<TPlacement> THintTrail::Told() const
{
    std::vector<TPlacement> Squares;
    for (const TTrailHint& Hint : Trail)
        if (Hint.Concluded()) {
            const std::vector<TPlacement> Decides = Hint.Decides();
            Squares.insert(Squares.end(), Decides.begin(), Decides.end());
        }
    return Squares;
}

bool THintTrail::Several(const TPuzzle& Puzzle)
{
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    // The puzzle is solved once per definition and the answer kept in Many, because Ask and Follow
    // both need it and may be called often.
    if (Def != SeveralOf) {
        SeveralOf = Def;
        // A count the bounded solver left open may be more than one: the hints then rest on the
        // ships placed, which is right in either case.
        const TSolveResult Found = Def ? Solve(*Def, 2, AidSolveBound) : TSolveResult{};
        Many = Found.Count > 1 || Found.Undecided;
    }
    return Many;
}

TAsked THintTrail::Ask(const TPuzzle& Puzzle)
{
    if (!Trail.empty()) {
        TTrailHint& Last = Trail.back();
        const std::vector<TPlacement> Decides = Last.Decides();
        const bool Open = std::any_of(Decides.begin(), Decides.end(),
                                      [&](const TPlacement& Square) { return !BoardShows(Puzzle, Square); });
        // The last hint climbs one rung only while some square it decides is not yet on the board.
        // Once the player has filled them all in, the rest of its ladder is pointless and a new
        // hint is sought. The cast relies on the rungs being declared in the order Place,
        // Reasoning, Conclusion.
        if (Last.IsStep() && !Last.Concluded() && Open) {
            Last.Reached = static_cast<THintRung>(static_cast<int>(Last.Reached) + 1);
            return {&Last, Last.Reached, {}, RungText(Last, Last.Reached)};
        }
    }
    THint Hint = NextHint(Puzzle, Told());
    // Other kinds of answer are passed on without joining the trail, so they take no number and do
    // not count as hints.
    if (Hint.Kind != THint::TKind::Step && Hint.Kind != THint::TKind::WrongShip) {
        TAsked Asked;
        Asked.Text = Hint.Text;
        Asked.Other = std::move(Hint);
        Asked.Counts = false;
        return Asked;
    }
    // The same wrong ship again is the same hint, told again.
    if (Hint.Kind == THint::TKind::WrongShip && !Trail.empty() && !Trail.back().IsStep() &&
        Trail.back().Hint.Squares == Hint.Squares)
        return {&Trail.back(), THintRung::Conclusion, {}, RungText(Trail.back(), THintRung::Conclusion), false};
    TTrailHint& Added = Trail.emplace_back();
    // Numbers are not reused when a hint is dropped, so those in BuiltOn stay unambiguous until
    // Clear.
    Added.Number = NextNumber++;
    Added.Hint = std::move(Hint);
    // A wrong ship has no ladder: it is concluded at once and gets neither premises nor BuiltOn.
    if (!Added.IsStep()) {
        Added.Reached = THintRung::Conclusion;
        return {&Added, Added.Reached, {}, RungText(Added, Added.Reached)};
    }
    // Where more than one solution is possible, the reasoning may hold only for the ships now
    // placed. Their squares are kept so that Follow can tell when one has gone.
    if (Several(Puzzle))
        for (const TMove& Ship : PlacedShips(Puzzle)) {
            const TShiprec& Class = Puzzle.Ships().at(static_cast<std::size_t>(Ship.ShipIndex));
            for (const TPlacement Part : ShipSquares(Ship.Col, Ship.Row, Class.Size, Ship.Dir == 'H'))
                Added.Premises.push_back(Part);
        }
    bool All = false;
    const TSquareSet Grounded = Grounds(Added.Hint.Step, Puzzle.Width(), Puzzle.Height(), All);
    for (const TTrailHint& Earlier : Trail) {
        // The new hint is already in the trail and must not be built on itself. If concluded hint
        // 1 decided (4, 6) and the new one, above tier 1, has a reason at (3, 5), its grounds
        // include (4, 6) and BuiltOn receives 1.
        if (&Earlier == &Added || !Earlier.Concluded() || !Earlier.IsStep())
            continue;
        const std::vector<TPlacement> Decides = Earlier.Decides();
        if (All || std::any_of(Decides.begin(), Decides.end(), [&](const TPlacement& Square) {
                return Grounded.count({Square.Col, Square.Row}) > 0;
            }))
            Added.BuiltOn.push_back(Earlier.Number);
    }
    return {&Added, Added.Reached, {}, RungText(Added, Added.Reached)};
}

// Jumps straight to the last rung, skipping those between. False means that there is no such hint
// or that it was already concluded.
bool THintTrail::Conclude(int Number)
{
    const auto Found =
        std::find_if(Trail.begin(), Trail.end(), [Number](const TTrailHint& Hint) { return Hint.Number == Number; });
    if (Found == Trail.end() || Found->Concluded())
        return false;
    Found->Reached = THintRung::Conclusion;
    return true;
}

TDropped THintTrail::Follow(const TPuzzle& Puzzle, const TPencilNotes& Notes)
{
    TDropped Dropped;
    if (Trail.empty())
        return Dropped;
    const bool Resting = Several(Puzzle);
    std::vector<int> Followers;
    std::string Why;
    for (const TTrailHint& Hint : Trail) {
        // One pass is enough, because a hint builds only on earlier ones. If 1 is dropped, 3 is
        // built on 1 and 5 on 3, then 3 is already among the dropped numbers when 5 is reached.
        const bool Follows = std::any_of(Hint.BuiltOn.begin(), Hint.BuiltOn.end(), [&](int Number) {
            return std::find(Dropped.Numbers.begin(), Dropped.Numbers.end(), Number) != Dropped.Numbers.end();
        });
        std::string Against;
        if (!Follows) {
            for (const TPlacement& Square : Hint.Decides())
                if (Contradicts(Puzzle, Notes, Square, Against))
                    break;
            // A conclusion not shown yet is not told by the reason it goes for.
            if (!Against.empty() && !Hint.Concluded())
                Against = Words("Hint trail", "the board goes against what it would conclude");
        }
        // Premises are checked only when nothing else has dropped the hint. Each square must still
        // hold the same kind of part, and that part must belong to a placed ship.
        if (!Follows && Against.empty() && Resting)
            for (const TPlacement& Part : Hint.Premises)
                if (TCellCode::Read(Puzzle.Cell(Part.Col, Part.Row)).Kind() != Part.Kind ||
                    !TCellCode::Read(Puzzle.Cell(Part.Col, Part.Row)).IsPlaced()) {
                    Against = Fill(Words("Hint trail", "it reasoned from a ship at %1 that is no longer on the board"),
                                   {SquareName(Part.Col, Part.Row)});
                    break;
                }
        if (!Follows && Against.empty())
            continue;
        Dropped.Numbers.push_back(Hint.Number);
        if (Follows) {
            Followers.push_back(Hint.Number);
            continue;
        }
        // At the Place rung the player has not yet been told the technique, so the message leaves
        // it out. Only steps get this far, since other hints have no squares, premises or BuiltOn
        // to be dropped by.
        const std::string Dropping =
            Hint.Reached == THintRung::Place
                ? Fill(Words("Hint trail", "Hint %1 is dropped: %2."), {std::to_string(Hint.Number), Against})
                : Fill(Words("Hint trail", "Hint %1 (%2) is dropped: %3."),
                       {std::to_string(Hint.Number), Words("Techniques", Hint.Hint.Step.Technique.c_str()), Against});
        Why += (Why.empty() ? "" : " ") + Dropping;
    }
    if (Dropped.Numbers.empty())
        return Dropped;
    if (!Followers.empty()) {
        // Dropped.Numbers includes the followers, so the difference is the number of hints dropped
        // on their own account: 3 dropped with 2 followers leaves 1, hence "With it".
        const bool One = Dropped.Numbers.size() - Followers.size() == 1;
        Why += " " + Fill(One ? Words("Hint trail", "With it go %1, built on it.")
                              : Words("Hint trail", "With them go %1, built on them."),
                          {Numbers(Followers)});
    }
    Dropped.Text = std::move(Why);
    // Removal waits until here because the loop above is still walking the trail.
    std::erase_if(Trail, [&](const TTrailHint& Hint) {
        return std::find(Dropped.Numbers.begin(), Dropped.Numbers.end(), Hint.Number) != Dropped.Numbers.end();
    });
    return Dropped;
}

void THintTrail::Clear()
{
    Trail.clear();
    NextNumber = 1;
    // Forgetting the definition makes Several solve afresh for the next puzzle.
    SeveralOf = nullptr;
}

} // namespace skerrow

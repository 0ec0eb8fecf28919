/*
 * Ties the puzzles of a collection to the game on the board, and keeps the position, counts and
 * clock of each one played so that it comes back as it was left. ReadKept has to run before
 * anything is replaced or written; the first paint, an opened file and the chooser each call it,
 * and it acts once. Current is the place of the board's puzzle in the collection, or -1, and Seen
 * the definition last noticed, by which GameChanged tells a new puzzle from a move. Positions
 * gather in Progress and are written in one go, and Holding stops them being taken halfway through
 * a restore.
 */
#include "ui/collections/CollectionRoom.h"

#include "game/Playable.h"
#include "ui/Application.h"
#include "ui/ClockRoom.h"
#include "ui/Form1.h"
#include "ui/PuzzleFiles.h"
#include "ui/collections/GameFiles.h"
#include "ui/collections/Grader.h"
#include "ui/collections/PuzzleChooser.h"
#include "ui/collections/RecentFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace skerrow {

namespace {

// The folder of the kept game, where the room keeps its files too; empty for none.
QString FolderOf(const QString& KeptGame)
{
    return KeptGame.isEmpty() ? QString() : QFileInfo(KeptGame).absolutePath();
}

// Sets Flag for as long as it lives.
class THold {
public:
    // Remembers the flag's former value and puts that back, so an inner hold that ends does not
    // lift an outer one.
    explicit THold(bool& Flag) : Held(Flag), Was(std::exchange(Flag, true)) {}
    ~THold() { Held = Was; }
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;

private:
    bool& Held;
    bool Was;
};

} // namespace

TCollectionRoom::TCollectionRoom(QWidget& Shell, TForm1& Played, TClockRoom& Timer, TSettings& Settings,
                                 const QString& KeptGame)
    : QObject(&Shell), Window(Shell), Form(Played), Clock(Timer), Store(FolderOf(KeptGame)), Grader(new TGrader(this)),
      Recent(new TRecentFiles(Shell, Settings, [this](const QString& Path) { emit OpenFile(Path); })),
      Games(new TGameFiles(Shell, Played, Timer, Settings)), Choosing(new QAction(tr("C&hoose puzzle…"), &Shell))
{
    setObjectName(QStringLiteral("CollectionRoom"));
    Choosing->setObjectName(QStringLiteral("ChoosePuzzleAction"));
    // Nothing to choose from until SetCollection brings a collection with puzzles.
    Choosing->setEnabled(false);
    connect(Choosing, &QAction::triggered, this, Guarded([this] { ShowChooser(); }));
    connect(Recent, &TRecentFiles::SettingsProblem, this, &TCollectionRoom::SettingsProblem);
    connect(Games, &TGameFiles::News, this, &TCollectionRoom::News);
    // After the clock's own: the clock has started on the puzzle that came when the room looks.
    connect(&Form, &TForm1::GameChanged, this, [this] { GameChanged(); });
    connect(&Form, &TForm1::AidsCounted, this, [this] {
        if (!Holding)
            TakePosition();
    });
    connect(&Clock, &TClockRoom::Left, this, &TCollectionRoom::Left);
    connect(&Clock, &TClockRoom::TimeStands, this, [this] {
        // Only asks for the write; WriteProgress takes the position, with the clock as it then
        // stands.
        if (Current >= 0)
            KeepSoon();
    });
    connect(Grader, &TGrader::Graded, this, [this](int Index, const QString& Grade) {
        if (Index < 0 || static_cast<std::size_t>(Index) >= Collection.Size())
            return;
        Collection.SetGrade(static_cast<std::size_t>(Index), Grade.toStdString());
        // Grades are not written one by one: Done writes them together, and KeepNow does so if the
        // program ends the grading early.
        GradesPending = true;
        if (Shown)
            Shown->RefreshGrade(Index);
    });
    connect(Grader, &TGrader::Done, this, [this] { WriteCollection(); });
}

TCollectionRoom::~TCollectionRoom() = default;

TPuzzleChooser* TCollectionRoom::Chooser() const { return Shown.data(); }

QMenu* TCollectionRoom::RecentMenu() const { return Recent->Menu(); }

QAction* TCollectionRoom::SaveGameAction() const { return Games->SaveAction(); }

QMenu* TCollectionRoom::CopyAsMenu() const { return Games->CopyAsMenu(); }

bool TCollectionRoom::Takes(const TOpened& Opened) { return !Opened.Several.empty() || !Opened.Game.empty(); }

const TKeptPosition* TCollectionRoom::KeptOf(int Index) const
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= Collection.Size())
        return nullptr;
    return Progress.Find(Collection.Key(static_cast<std::size_t>(Index)));
}

void TCollectionRoom::ReadKept()
{
    // The flag is set before the reading starts, so a call that comes back here meanwhile does not
    // read again.
    if (std::exchange(Read, true))
        return;
    QStringList news;
    TCollection kept = Store.ReadCollection(news);
    Progress = Store.ReadProgress(Form.Puzzle().Cases(), news);
    // Finds the board's puzzle in the collection and sets Current, which TakePosition below needs.
    SetCollection(std::move(kept));
    // The board's puzzle came with the kept game, its counts and clock with it: they stand.
    Seen = Form.Puzzle().Definition();
    TakePosition();
    Grade();
    if (!news.isEmpty())
        emit News(news.join(QChar(' ')));
}

void TCollectionRoom::FirstPainted() { ReadKept(); }

void TCollectionRoom::SetCollection(TCollection Puzzles)
{
    if (Shown)
        delete Shown.data();  // it shows the collection that goes
    // The grader reports by index, and an index of the old collection would put its grade on the
    // wrong puzzle of the new one.
    Grader->Stop();
    Collection = std::move(Puzzles);
    GradesPending = false;
    const TPuzzleDefPtr& board = Form.Puzzle().Definition();
    Current = board ? Collection.Find(PuzzleKey(*board)) : -1;
    Choosing->setEnabled(!Collection.Empty());
}

bool TCollectionRoom::Open(const TOpened& Opened)
{
    // Read first even though a new collection may replace it: a later first read would put the
    // kept collection back over the one opened here.
    ReadKept();
    if (!Opened.Game.empty()) {
        QString news;
        bool opened = false;
        {
            // The game comes with its own counts and clock, in place of what the room kept.
            const THold hold(Holding);
            opened = Games->Open(Opened.Game, Opened.Source, news);
        }
        if (opened) {
            // GameChanged returns early during the hold, so what it does for a new puzzle is done
            // here, except for restoring kept counts and clock.
            Seen = Form.Puzzle().Definition();
            Current = Seen ? Collection.Find(PuzzleKey(*Seen), Current) : -1;
            TakePosition();
            KeepSoon();
            Recent->Add(Opened.Path);
        }
        emit News(news);
        return opened;
    }
    TCollection puzzles;
    try {
        // Built before SetCollection is called, so a refusal leaves the present collection and its
        // chooser as they were.
        puzzles = MakeCollection(Opened.SourceAtStart().toStdString(), Opened.Several, Opened.Stem.toStdString());
    } catch (const TBadPuzzle& Error) {
        emit News(tr("Cannot open the puzzles of %1: %2").arg(Opened.Source, QString::fromStdString(Error.what())));
        return false;
    }
    SetCollection(std::move(puzzles));
    TakePosition();
    // Written at once with the grades still unknown, so the collection is kept even if grading
    // does not finish; Done writes it again with them.
    WriteCollection();
    Grade();
    Recent->Add(Opened.Path);
    emit News(tr("%1 holds %2 puzzles: choose one to play.").arg(Opened.SourceAtStart()).arg(Collection.Size()));
    ShowChooser();
    return true;
}

void TCollectionRoom::Opened(const TOpened& Opened) { Recent->Add(Opened.Path); }

void TCollectionRoom::ShowChooser()
{
    ReadKept();
    if (Collection.Empty())
        return;
    TakePosition();  // the board's puzzle as it stands now, its clock with it
    if (Shown)
        delete Shown.data();
    Shown = new TPuzzleChooser(Collection, [this](int Index) { return KeptOf(Index); }, Current, &Window);
    Shown->setAttribute(Qt::WA_DeleteOnClose);
    connect(Shown, &TPuzzleChooser::Chosen, this, [this](int Index) { Guarded([this, Index] { Play(Index); })(); });
    Shown->open();
}

// Puts the puzzle at Index on the board: as it stands if it is there already, from its kept
// position if it has one, else afresh. Counts and clock are not set here but in GameChanged, once
// the puzzle has come.
void TCollectionRoom::Play(int Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= Collection.Size())
        return;
    const std::size_t at = static_cast<std::size_t>(Index);
    const QString title = QString::fromStdString(Collection.Title());
    QString refused;
    if (Index == Current) {
        // On the board already, as it stands.
    } else if (const TKeptPosition* kept = Progress.Find(Collection.Key(at))) {
        const TPosition position = kept->Position;  // what is kept changes as it comes on the board
        try {
            Form.PlayPosition(position);
            emit News(tr("%1, as you left it.").arg(QString::fromStdString(position.Def->Name())));
        } catch (const TBadPuzzle& Error) {
            refused = QString::fromStdString(Error.what());
        }
    } else {
        try {
            Form.PlayPuzzle(MakePlayable(Collection.Puzzle(at), Collection.Puzzle(at)->Name()));
        } catch (const TBadPuzzle& Error) {
            refused = QString::fromStdString(Error.what());
        }
    }
    // The chooser stays open and shows the reason, so another puzzle can be picked.
    if (!refused.isEmpty()) {
        const QString why = tr("Cannot play the puzzle from %1: %2").arg(title, refused);
        emit News(why);
        if (Shown)
            Shown->Refuse(why);
        return;
    }
    if (Shown)
        Shown->accept();
}

void TCollectionRoom::GameChanged()
{
    // Before the reading there is nothing kept to compare with, and during a hold the holder sets
    // counts and clock itself.
    if (!Read || Holding)
        return;
    const TPuzzleDefPtr& board = Form.Puzzle().Definition();
    if (!board)
        return;
    // Compares the pointers, not the puzzles: a move leaves the definition the same and only the
    // position is taken below.
    if (board != Seen) {
        Seen = board;
        const std::string key = PuzzleKey(*board);
        // Current is passed as the preferred place, so a puzzle the collection holds twice does
        // not jump to its first place.
        Current = Collection.Find(key, Current);
        // Must come before TakePosition, which would replace the kept counts and clock with those
        // the new game starts with.
        if (const TKeptPosition* kept = Current >= 0 ? Progress.Find(key) : nullptr)
            Arrive(*kept);
        KeepSoon();
    }
    TakePosition();
}

void TCollectionRoom::Arrive(const TKeptPosition& Kept)
{
    const TKeptPosition came = Kept;  // taken again as the counts change
    // RestoreCounts may report new counts before the clock is back. Without the hold, the position
    // would be taken then with the wrong time.
    const THold hold(Holding);
    Form.RestoreCounts(came.Shows, came.Hints, came.Checks);
    Clock.Restore(came.Clock);
}

// Puts the final clock on the puzzle that has left the board. TakePosition can no longer do that,
// as it reads the board; the rest of the entry stays as last taken, and a puzzle without an entry
// gets none.
void TCollectionRoom::Left(const TPuzzleDefPtr& Puzzle, const TKeptClock& Stood)
{
    if (!Read || !Puzzle)
        return;
    if (const TKeptPosition* kept = Progress.Find(PuzzleKey(*Puzzle))) {
        TKeptPosition left = *kept;
        left.Clock = Stood;
        Progress.Put(std::move(left));
        KeepSoon();
    }
}

void TCollectionRoom::TakePosition()
{
    const TGame& game = Form.Game();
    // Nothing is taken for a puzzle outside the collection, nor in a replay, where the board shows
    // an earlier stage instead of the player's own position.
    if (Current < 0 || game.Replaying() || !game.Puzzle().Definition())
        return;
    Progress.Put({game.Position(), game.ShowMeCount(), game.HintsGiven(), game.ChecksMade(), Clock.Kept()});
}

void TCollectionRoom::KeepSoon()
{
    // Many changes in one turn of the event loop make a single write: the first starts the timer,
    // the others find the flag set.
    if (std::exchange(WritePending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // KeepNow may have written in the meantime and cleared the flag; then there is nothing
        // left to do.
        if (WritePending)
            WriteProgress();
    });
}

void TCollectionRoom::KeepNow()
{
    // Progress is still empty before the reading, and writing it would wipe out the positions kept
    // by earlier runs.
    if (!Read)
        return;
    WriteProgress();
    if (GradesPending)
        WriteCollection();
}

void TCollectionRoom::KeepNothing() { Store.KeepNothing(); }

void TCollectionRoom::WriteProgress()
{
    WritePending = false;
    // The clock runs on without a change of the game, so the board's entry is brought up to date
    // just before it is written.
    TakePosition();
    std::size_t dropped = 0;
    Told(ProgressProblem, Store.Write(Progress, dropped),
         tr("The positions of the collections' puzzles cannot be kept (%1): they last for this run only."),
         tr("The positions of the collections' puzzles are kept again."));
    if (dropped > 0)
        emit News(tr("The positions of the %1 puzzles played longest ago are no longer kept: at most %2 are.")
                      .arg(dropped)
                      .arg(MaxKeptPositions));
}

void TCollectionRoom::WriteCollection()
{
    if (Collection.Empty())
        return;
    GradesPending = false;
    Told(CollectionProblem, Store.Write(Collection),
         tr("The collection cannot be kept (%1): Game ▸ Choose puzzle… offers it in this run only."),
         tr("The collection is kept again."));
}

// Speaks only when keeping starts to fail or works again. A first failure gives Failing, further
// ones stay silent even for another reason, and the next success gives Again; Last carries the
// state from call to call.
void TCollectionRoom::Told(QString& Last, const QString& Problem, const QString& Failing, const QString& Again)
{
    if (!Problem.isEmpty() && Last.isEmpty())
        emit News(Failing.arg(Problem));
    else if (Problem.isEmpty() && !Last.isEmpty())
        emit News(Again);
    Last = Problem;
}

void TCollectionRoom::Grade()
{
    // Only puzzles without a grade go to the grader, so one cut short in an earlier run goes on
    // with the rest. Each takes its index along, by which Graded finds it again.
    std::vector<std::pair<int, TPuzzleDefPtr>> ungraded;
    for (std::size_t i = 0; i < Collection.Size(); ++i)
        if (Collection.Grade(i).empty())
            ungraded.emplace_back(static_cast<int>(i), Collection.Puzzle(i));
    if (!ungraded.empty())
        Grader->Start(std::move(ungraded));
}

} // namespace skerrow

/*
 * Joins the form with the parts around it: keeping the game, the clock, records, zoom,
 * collections, hints and the making of puzzles. The constructor builds the parts and
 * ConnectParts() ties their signals together; the form's Starting signal then leads to Start(),
 * which restores the kept game or loads the first case. Puzzles from files, the clipboard, the
 * command line and the generator all pass through Open(). News goes to the status line through
 * Tell(), and both ways of closing end in LeaveNow(), which saves before it ends the event loops.
 */
#include "ui/MainWindow.h"

#include "engine/Generator.h"
#include "ui/Application.h"
#include "ui/ClockRoom.h"
#include "ui/Form1.h"
#include "ui/FormGeometry.h"
#include "ui/GameStore.h"
#include "ui/Language.h"
#include "ui/NewPuzzleDialog.h"
#include "ui/Platform.h"
#include "ui/PlayerFiles.h"
#include "ui/PuzzleFiles.h"
#include "ui/PuzzleMaker.h"
#include "ui/RecordsRoom.h"
#include "ui/StandardKeys.h"
#include "ui/ThemeSwitch.h"
#include "ui/WhenFree.h"
#include "ui/ZoomRoom.h"
#include "ui/collections/CollectionRoom.h"
#include "ui/hints/HintsRoom.h"
#include "ui/print/Printing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace skerrow {

namespace {

constexpr int StatusSeconds = 6;
// For each grade, in the order of the menu (Easy to Expert): the news of a new puzzle of it, of one
// of another size, and of today's.
struct TGradeTexts {
    const char* Making;
    const char* MakingOfSize;
    const char* MakingToday;
};
// Only the middle text of each row has places for the width and the height, which NewPuzzle()
// fills in.
constexpr std::array<TGradeTexts, 4> GradeTexts = {{
    {WordsNoop("Status", "Making a new Easy puzzle…"), WordsNoop("Status", "Making a new Easy puzzle of %1 x %2…"),
     WordsNoop("Status", "Making today's Easy puzzle…")},
    {WordsNoop("Status", "Making a new Medium puzzle…"), WordsNoop("Status", "Making a new Medium puzzle of %1 x %2…"),
     WordsNoop("Status", "Making today's Medium puzzle…")},
    {WordsNoop("Status", "Making a new Hard puzzle…"), WordsNoop("Status", "Making a new Hard puzzle of %1 x %2…"),
     WordsNoop("Status", "Making today's Hard puzzle…")},
    {WordsNoop("Status", "Making a new Expert puzzle…"), WordsNoop("Status", "Making a new Expert puzzle of %1 x %2…"),
     WordsNoop("Status", "Making today's Expert puzzle…")},
}};

// Grades count from 1 and the rows from 0, so the grade of value 4 takes row 3. A value outside 1
// to 4 makes at() throw.
const TGradeTexts& TextsOf(TGrade Grade) { return GradeTexts.at(static_cast<std::size_t>(Grade) - 1); }

QList<QKeySequence> NewKeys() { return StandardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)); }

} // namespace

// The form comes first, since the store is given a reference to its game. Each part gets this
// window as parent or is held by a unique_ptr.
TMainWindow::TMainWindow(TCaseList Cases, QString KeptGame, QString Start, QString SettingsFile, TOutside Outside)
    : Form1(new TForm1(std::move(Cases), this)), Settings(std::move(SettingsFile)),
      Store(new TGameStore(
          std::move(KeptGame), Form1->Game(),
          [this](std::size_t& Dropped) {
              // Runs at each save, not here. Clock is made only in the body below, so the text has
              // to manage without a time until then.
              return Form1->KeptText(Dropped, Clock ? std::optional(Clock->Kept()) : std::nullopt);
          },
          this)),
      Maker(new TPuzzleMaker(this)),
      WhenFree(new TWhenFree([this] { return Form1->ShowingSolution() || Form1->Game().Replaying(); }, this)),
      Themes(std::make_unique<TThemeSwitch>(*this, [this] { Form1->ApplyTheme(); })), StartWith(std::move(Start)),
      World(std::move(Outside))
{
    Store->setObjectName(QStringLiteral("GameStore"));
    Maker->setObjectName(QStringLiteral("PuzzleMaker"));
    setWindowTitle(Form1->windowTitle());
    // The menus and the status line in the form's own face: no second font to load at start-up.
    setFont(Form1->font());
    setCentralWidget(Form1);
    statusBar()->setSizeGripEnabled(true);
    KeepNote = new QLabel(this);
    KeepNote->setObjectName(QStringLiteral("KeepNote"));
    KeepNote->setTextFormat(Qt::PlainText);
    KeepNote->setContentsMargins(16, 0, 8, 0);  // apart from the news beside it
    KeepNote->hide();
    statusBar()->addPermanentWidget(KeepNote);
    AidCounts = new QLabel(this);
    AidCounts->setObjectName(QStringLiteral("AidCounts"));
    AidCounts->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(AidCounts);
    // The order matters: the collections take the clock by reference, and ConnectParts() needs the
    // rooms to exist before it can connect their signals.
    Clock = new TClockRoom(*this, *Form1, Settings, World.Now);
    Records = new TRecordsRoom(*this, *Form1, World);
    Zoom = new TZoomRoom(*this, *Form1, Settings);
    Collections = new TCollectionRoom(*this, *Form1, *Clock, Settings, Store->Path());
    CreateMenus();
    ConnectParts();
    Form1->SetLineMarks(Settings.LineMarks());
    // The tick is taken from the form rather than from the settings, so the menu shows what the
    // board really does.
    LineMarksAction->setChecked(Form1->LineMarks());
    SetLastGrade(Settings.LastGrade());
    Form1->SetBoardFollowsSize(true);
    Zoom->FollowTheBoard();

    // The screen that holds the stored place is preferred, then the primary one. With no screen at
    // all, a rectangle of the window's own size stands in for the desktop.
    const QScreen* screen = QGuiApplication::screenAt(StoredPlace);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(OpeningPlace(size(), screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size())));
    Hints = new THintsRoom(*this, *Form1, Settings, [this](const QString& Problem) { TellSettingsProblem(Problem); });
    // Puts the hints' entries above the clock's entry in the View menu, so both rooms must have
    // been made.
    ViewMenu->insertActions(Clock->ShowTimerAction(), Hints->ViewActions());
}

// Defaulted here, where TThemeSwitch is a complete type, as destroying the unique_ptr to it
// requires.
TMainWindow::~TMainWindow() = default;

void TMainWindow::ConnectParts()
{
    connect(Form1, &TForm1::Status, this, &TMainWindow::Tell);
    connect(Printing, &TPrinting::Status, this, &TMainWindow::Tell);
    connect(Form1, &TForm1::Starting, this, &TMainWindow::Start);
    connect(Form1, &TForm1::FirstPainted, this, &TMainWindow::AfterFirstPaint);
    connect(Zoom, &TZoomRoom::Status, this, &TMainWindow::Tell);
    connect(Zoom, &TZoomRoom::SettingsProblem, this, &TMainWindow::TellSettingsProblem);
    // Keep() only marks the change, so a burst of these signals still costs one write.
    connect(Form1, &TForm1::GameChanged, this, [this] {
        Store->Keep();
        ShowAidCounts();
        WhenFree->GameChanged();
    });
    // Hints and checks are part of what is kept, but counting one does not tell WhenFree of a
    // changed game.
    connect(Form1, &TForm1::AidsCounted, this, [this] {
        Store->Keep();
        ShowAidCounts();
    });
    connect(Store, &TGameStore::Problem, this, [this](const QString& Text) {
        // The news of the start (a kept game set aside) is not replaced before it could be read.
        const bool startNewsShown = !StartNews.isEmpty() && statusBar()->currentMessage() == StartNews;
        Tell(startNewsShown ? StartNews + QChar(' ') + Text : Text);
        StartNews.clear();
    });
    connect(Store, &TGameStore::KeepingChanged, this, &TMainWindow::ShowKeeping);
    connect(Clock, &TClockRoom::TimeStands, Store, &TGameStore::Keep);
    // A time is recorded only when the clock's Solve() says so; a solved board alone is not
    // enough.
    connect(Form1, &TForm1::Solved, this, [this] {
        if (Clock->Solve())
            Records->Record(Clock->Clock().Seconds(), Clock->Shows());
    });
    connect(Records, &TRecordsRoom::News, this, &TMainWindow::Tell);
    connect(Collections, &TCollectionRoom::News, this, &TMainWindow::Tell);
    connect(Collections, &TCollectionRoom::SettingsProblem, this, &TMainWindow::TellSettingsProblem);
    connect(Collections, &TCollectionRoom::OpenFile, this, &TMainWindow::OpenPuzzleFile);
    // The pointer is captured by value, which keeps the puzzle alive until WhenFree runs the
    // opening. The cursor is restored at once, as the making is over even if the opening waits.
    connect(Maker, &TPuzzleMaker::Made, this, [this](TPuzzleDefPtr Made) {
        QApplication::restoreOverrideCursor();
        WhenFree->Run(Guarded([this, Made] { Open(TPuzzleFiles::FromGenerator(Made)); }));
    });
    connect(Maker, &TPuzzleMaker::Failed, this, [this](const QString& Why) {
        QApplication::restoreOverrideCursor();
        Tell(Tr("Status", "No new puzzle: %1").arg(Why));
    });
}

int TMainWindow::ZoomStep() const { return Zoom->Step(); }

// An 854 x 650 window at (335, 65) reaches x = 1188, so it keeps that place on a desktop of 1920 x
// 1040. On one of 1024 x 740 it does not fit and is centred: (511, 369) less (427, 325) gives (84,
// 44).
QPoint TMainWindow::OpeningPlace(QSize Window, const QRect& Available)
{
    if (Available.contains(QRect(StoredPlace, Window)))
        return StoredPlace;
    return Available.center() - QPoint(Window.width() / 2, Window.height() / 2);
}

void TMainWindow::ShowLineMarks()
{
    Form1->SetLineMarks(LineMarksAction->isChecked());
    TellSettingsProblem(Settings.SetLineMarks(Form1->LineMarks()));
}

// The setters of the settings return an empty string when all went well, so callers pass their
// result straight on.
void TMainWindow::TellSettingsProblem(const QString& Problem)
{
    if (!Problem.isEmpty())
        Tell(Tr("Status", "The settings cannot be kept (%1): Skerrow starts with them as they were.").arg(Problem));
}

// The note is a permanent widget of the status bar, so it stays while the passing messages of
// Tell() come and go beside it.
void TMainWindow::ShowKeeping()
{
    const QString why = Store->NotKept();
    KeepNote->setText(why.isEmpty() ? QString() : Tr("Status", "Not kept: %1").arg(why));
    KeepNote->setVisible(!why.isEmpty());
}

void TMainWindow::KeepNothing(const QString& Why)
{
    Store->KeepNothing(Why);
    Collections->KeepNothing();
}

// An empty Argument only brings the window to the front. Otherwise the opening goes through
// WhenFree, as for a generated puzzle, so that it does not break into a solution being shown.
void TMainWindow::OpenFromElsewhere(const QString& Argument)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (!Argument.isEmpty())
        WhenFree->Run(Guarded([this, Argument] { Open(TPuzzleFiles::FromCommandLine(Argument)); }));
}

void TMainWindow::ShowAidCounts()
{
    const int hints = Form1->Game().HintsGiven(), checks = Form1->Game().ChecksMade();
    AidCounts->setText(hints + checks == 0 ? QString()
                                           : Tr("Status", "Hints: %1  Checks: %2").arg(hints).arg(checks));
}

void TMainWindow::AfterFirstPaint()
{
    // Reading the picture loads the toolkit's image plugins. The window carries the small one
    // only: a 256 px picture costs a megabyte; launchers take the installed icons.
    const QIcon icon(QStringLiteral(":/icons/skerrow-48.png"));
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);  // the window is up already; later ones take the application's
    // Gives a close request that arrives while the window is blocked the same ending as
    // closeEvent().
    CloseFilter = std::make_unique<TCloseWhileBlocked>(*this, [this] { LeaveNow(); });
    Records->FirstPainted();
    Collections->FirstPainted();
}

void TMainWindow::SetLastGrade(TGrade Grade)
{
    // Ctrl+N repeats the grade chosen last.
    for (QAction* action : NewActions)
        action->setShortcuts({});
    NewActions[static_cast<std::size_t>(Grade) - 1]->setShortcuts(NewKeys());
}

void TMainWindow::NewPuzzle(TGrade Grade)
{
    NewPuzzle(Grade, TPuzzleMaker::FreshSeed());
}

void TMainWindow::NewPuzzle(TGrade Grade, std::uint64_t Seed)
{
    // The board takes the size of the puzzle now in play, so a player on 8 x 12 gets another 8 x
    // 12.
    NewPuzzle(Grade, Seed, DefaultPlan(Form1->Puzzle().Width(), Form1->Puzzle().Height()));
}

void TMainWindow::NewPuzzle(TGrade Grade, std::uint64_t Seed, const TBoardPlan& Board)
{
    const bool standard = Board.Width == BoardSize && Board.Height == BoardSize;
    if (!StartMaking(standard ? Tr("Status", TextsOf(Grade).Making)
                              : Tr("Status", TextsOf(Grade).MakingOfSize).arg(Board.Width).arg(Board.Height)))
        return;
    // Reached only when the making could start, so a request refused because another is under way
    // changes neither the shortcut nor the stored grade.
    SetLastGrade(Grade);
    TellSettingsProblem(Settings.SetLastGrade(Grade));
    Maker->Make(Grade, Seed, Board);
}

void TMainWindow::NewPuzzleOfChoice()
{
    TNewPuzzleDialog dialog(Settings.NewPuzzleChoice(), Settings.LastGrade(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored before the making is tried, so the choice is remembered even if a puzzle is already
    // on its way.
    TellSettingsProblem(Settings.SetNewPuzzleChoice(dialog.Choice()));
    NewPuzzle(dialog.Grade(), TPuzzleMaker::FreshSeed(), dialog.Plan());
}

// The grade and the date give a name, and the name read back gives the puzzle to make, with no
// fresh seed involved. The grade chosen last is left as it was.
void TMainWindow::DailyPuzzle(TGrade Grade)
{
    const QDate today = World.Wall().date();
    const std::optional<TPuzzleName> daily = ParsePuzzleName(DailyName(Grade, {today.year(), today.month(), today.day()}));
    Require(daily.has_value(), "the daily puzzle's name does not read back");
    if (StartMaking(Tr("Status", TextsOf(Grade).MakingToday)))
        Maker->Make(*daily);
}

// After true the caller must call Make(): the busy cursor is pushed here and popped only when the
// maker reports Made or Failed. Override cursors stack, so each push needs exactly one pop.
bool TMainWindow::StartMaking(const QString& News)
{
    if (Maker->Making()) {
        Tell(Tr("Status", "A new puzzle is on its way already."));
        return false;
    }
    Tell(News);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    return true;
}

bool TMainWindow::MakingPuzzle() const { return Maker->Making(); }

void TMainWindow::Start()
{
    QStringList news;
    QString kept;
    if (Store->Restore(
            [this](std::string_view Text) {
                // The clock is set only after the game was taken, so a text that RestoreGame()
                // rejects by throwing leaves it untouched.
                std::optional<TKeptClock> clock;
                Form1->RestoreGame(Text, &clock);
                Clock->Restore(clock);
            },
            kept))
        news << Tr("Status", "%1, as you left it.").arg(QString::fromStdString(Form1->Puzzle().State().CaseName));
    else
        Form1->LoadCase(0);
    if (!kept.isEmpty())
        news << kept;
    if (!Settings.ReadProblem().isEmpty())
        news << Tr("Status", "The settings could not be read (%1): Skerrow starts with its own.")
                    .arg(Settings.ReadProblem());
    if (!news.isEmpty()) {
        // Each message replaces the one before it, so the start's news is joined into one. It is
        // remembered for the store's Problem handler, which may have to add to it.
        StartNews = news.join(QChar(' '));
        Tell(StartNews);
    }
    ShowAidCounts();
    ShowKeeping();
    // Comes after the restoring, so if this puzzle cannot be opened, the kept game or the first
    // case is still on the board.
    if (!StartWith.isEmpty())
        Open(TPuzzleFiles::FromCommandLine(StartWith));
    Form1->FocusBoard();
}

// The collections get the first look, then a missing puzzle is explained by its Why. False means
// the board was not given a new puzzle from here, and the player has been told the reason.
bool TMainWindow::Open(const TOpened& Opened)
{
    if (TCollectionRoom::Takes(Opened))
        return Collections->Open(Opened);
    if (!Opened.Puzzle) {
        Tell(Opened.Why);
        return false;
    }
    try {
        Form1->PlayPuzzle(*Opened.Puzzle);
        // Not reached when PlayPuzzle() throws, so a puzzle that cannot be played is not reported
        // as opened.
        Collections->Opened(Opened);
        return true;
    } catch (const TBadPuzzle& Error) {
        Tell(Tr("Status", "Cannot play the puzzle from %1: %2").arg(Opened.Source, QString::fromStdString(Error.what())));
    }
    return false;
}

bool TMainWindow::OpenPuzzleFile(const QString& Path) { return Open(TPuzzleFiles::FromFile(Path)); }

void TMainWindow::RestartPuzzle()
{
    Form1->DefcaseBtnClick();
}

void TMainWindow::OpenPuzzle()
{
    const QString path =
        QFileDialog::getOpenFileName(this, Tr("Dialogs", "Open puzzle"), DialogPath(Settings.RecentFiles()),
                                     TPuzzleFiles::OpenFilter());
    if (!path.isEmpty())
        OpenPuzzleFile(path);
}

void TMainWindow::SavePuzzleAs()
{
    const QString name = QString::fromStdString(Form1->Puzzle().State().CaseName) + QStringLiteral(".skerrow");
    const QString path = AskSaveFile(this, Tr("Dialogs", "Save puzzle as"), DialogPath(Settings.RecentFiles(), name),
                                     TPuzzleFiles::FileFilter(), QStringLiteral("skerrow"));
    if (path.isEmpty())
        return;
    QString news;
    // Needs a puzzle that has a definition, which is dereferenced unchecked. The outcome is told
    // from news whether or not the file was written.
    TPuzzleFiles::Save(*Form1->Puzzle().Definition(), path, news);
    Tell(news);
}

void TMainWindow::CopyPuzzleCode()
{
    Tell(TPuzzleFiles::CopyCode(*Form1->Puzzle().Definition()));
}

void TMainWindow::PastePuzzleCode()
{
    Open(TPuzzleFiles::FromClipboard());
}

void TMainWindow::Tell(const QString& Text)
{
    statusBar()->showMessage(Text, StatusSeconds * 1000);
}

void TMainWindow::closeEvent(QCloseEvent* Event)
{
    QMainWindow::closeEvent(Event);
    LeaveNow();
}

// Keep() marks a change even if none was made, as KeepNow() would otherwise return without
// writing. The saves must come before LeaveProgram(), after which the timer that Keep() started
// has no event loop to run in.
void TMainWindow::LeaveNow()
{
    Store->Keep();     // the clock's time, at least
    Store->KeepNow();
    Collections->KeepNow();
    LeaveProgram();
}

} // namespace skerrow

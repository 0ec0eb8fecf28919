#include "ui/MainWindow.h"

#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/GameStore.h"
#include "ui/Help.h"
#include "ui/Platform.h"
#include "ui/PuzzleFiles.h"
#include "ui/PuzzleMaker.h"
#include "ui/WhenFree.h"
#include "ui/print/Printing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace skerrow {

namespace {

constexpr int StatusSeconds = 6;
const QPoint StoredPlace(335, 65);
constexpr std::array<TGrade, 4> Grades = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

// The desktop's own keys for a standard action, or the usual ones where the desktop names none.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey Key, const QKeySequence& Usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(Key);
    return keys.isEmpty() ? QList<QKeySequence>{Usual} : keys;
}

QList<QKeySequence> NewKeys() { return StandardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)); }

} // namespace

TMainWindow::TMainWindow(TCaseList Cases, QString KeptGame, QString Start, QString SettingsFile)
    : Form1(new TForm1(std::move(Cases), this)), Settings(std::move(SettingsFile)),
      Store(new TGameStore(std::move(KeptGame), Form1->Game(), this)), Maker(new TPuzzleMaker(this)),
      WhenFree(new TWhenFree([this] { return Form1->ShowingSolution() || Form1->Game().Replaying(); }, this)),
      StartWith(std::move(Start))
{
    Store->setObjectName(QStringLiteral("GameStore"));
    Maker->setObjectName(QStringLiteral("PuzzleMaker"));
    setWindowTitle(Form1->windowTitle());
    // The menus and the status line in the form's own face: no second font to load at start-up.
    setFont(Form1->font());
    setCentralWidget(Form1);
    Form1->setMinimumSize(Form1->size());
    CreateMenus();
    statusBar()->setSizeGripEnabled(true);
    AidCounts = new QLabel(this);
    AidCounts->setObjectName(QStringLiteral("AidCounts"));
    statusBar()->addPermanentWidget(AidCounts);
    ConnectParts();
    Form1->SetLineMarks(Settings.LineMarks());
    LineMarksAction->setChecked(Form1->LineMarks());
    SetLastGrade(Settings.LastGrade());

    const QSize full(Form1->width(), Form1->height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    setMinimumSize(full);
    resize(full);
    const QScreen* screen = QGuiApplication::screenAt(StoredPlace);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(OpeningPlace(full, screen ? screen->availableGeometry() : QRect(QPoint(0, 0), full)));
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::ConnectParts()
{
    connect(Form1, &TForm1::Status, this, &TMainWindow::Tell);
    connect(Printing, &TPrinting::Status, this, &TMainWindow::Tell);
    connect(Form1, &TForm1::Starting, this, &TMainWindow::Start);
    connect(Form1, &TForm1::FirstPainted, this, &TMainWindow::AfterFirstPaint);
    connect(Form1, &TForm1::GameChanged, this, [this] {
        Store->Keep();
        ShowAidCounts();
        WhenFree->GameChanged();
    });
    connect(Form1, &TForm1::AidsCounted, this, [this] {
        Store->Keep();
        ShowAidCounts();
    });
    connect(Store, &TGameStore::Problem, this, &TMainWindow::Tell);
    connect(Maker, &TPuzzleMaker::Made, this, [this](TPuzzleDefPtr Made) {
        QApplication::restoreOverrideCursor();
        WhenFree->Run(Guarded([this, Made] { Open(TPuzzleFiles::FromGenerator(Made)); }));
    });
    connect(Maker, &TPuzzleMaker::Failed, this, [this](const QString& Why) {
        QApplication::restoreOverrideCursor();
        Tell(QStringLiteral("No new puzzle: %1").arg(Why));
    });
}

QPoint TMainWindow::OpeningPlace(QSize Window, const QRect& Available)
{
    if (Available.contains(QRect(StoredPlace, Window)))
        return StoredPlace;
    return Available.center() - QPoint(Window.width() / 2, Window.height() / 2);
}

QAction* TMainWindow::AddAction(QMenu* Menu, const QString& Name, const QString& Text, void (TMainWindow::*Handler)())
{
    QAction* action = Menu->addAction(Text);
    action->setObjectName(Name);
    connect(action, &QAction::triggered, this, Guarded([this, Handler] { (this->*Handler)(); }));
    return action;
}

void TMainWindow::CreateMenus()
{
    CreateGameMenu();

    EditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditMenu->addActions(Form1->HistoryActions());

    ViewMenu = menuBar()->addMenu(QStringLiteral("&View"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    LineMarksAction = ViewMenu->addAction(QStringLiteral("Show line status with &marks"));
    LineMarksAction->setObjectName(QStringLiteral("LineMarksAction"));
    LineMarksAction->setCheckable(true);
    connect(LineMarksAction, &QAction::toggled, this, Guarded([this] { ShowLineMarks(); }));

    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction* howToPlay = HelpMenu->addAction(QStringLiteral("&How to play"));
    howToPlay->setObjectName(QStringLiteral("HowToPlayAction"));
    connect(howToPlay, &QAction::triggered, this, Guarded([this] { ShowHowToPlay(this); }));
    QAction* about = HelpMenu->addAction(QStringLiteral("&About Skerrow"));
    about->setObjectName(QStringLiteral("AboutAction"));
    connect(about, &QAction::triggered, this, Guarded([this] { ShowAbout(this); }));
}

void TMainWindow::CreateGameMenu()
{
    GameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    GameMenu->setObjectName(QStringLiteral("GameMenu"));
    for (std::size_t k = 0; k < Grades.size(); ++k) {
        const TGrade grade = Grades[k];
        const QString name = QString::fromLatin1(GradeName(grade));
        NewActions[k] = GameMenu->addAction(QStringLiteral("New %1 puzzle").arg(name));
        NewActions[k]->setObjectName(QStringLiteral("New%1Action").arg(name));
        connect(NewActions[k], &QAction::triggered, this, Guarded([this, grade] { NewPuzzle(grade); }));
    }
    GameMenu->addSeparator();
    AddAction(GameMenu, QStringLiteral("RestartAction"), QStringLiteral("&Restart puzzle"), &TMainWindow::RestartPuzzle);
    GameMenu->addSeparator();
    AddAction(GameMenu, QStringLiteral("OpenAction"), QStringLiteral("&Open puzzle…"), &TMainWindow::OpenPuzzle)
        ->setShortcuts(StandardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    AddAction(GameMenu, QStringLiteral("SaveAsAction"), QStringLiteral("&Save puzzle as…"), &TMainWindow::SavePuzzleAs)
        ->setShortcuts(StandardKeys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    AddAction(GameMenu, QStringLiteral("CopyCodeAction"), QStringLiteral("&Copy puzzle code"), &TMainWindow::CopyPuzzleCode);
    AddAction(GameMenu, QStringLiteral("PasteCodeAction"), QStringLiteral("&Paste puzzle code"),
              &TMainWindow::PastePuzzleCode);
    GameMenu->addSeparator();
    Printing = new TPrinting(this, Settings, [this] {
        const TPuzzleDefPtr& Def = Form1->Puzzle().Definition();
        return TPrinting::TCurrent{Def, Def->Name().empty() ? Form1->Puzzle().State().CaseName : Def->Name()};
    }, TPrinting::DefaultModulePath());
    Printing->AddActions(GameMenu);
    GameMenu->addSeparator();
    GameMenu->addActions(Form1->AidActions());
    GameMenu->addSeparator();
    QAction* quit = GameMenu->addAction(QStringLiteral("&Quit"));
    quit->setObjectName(QStringLiteral("QuitAction"));
    quit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    LetThroughPauses(quit);
}

void TMainWindow::ShowLineMarks()
{
    Form1->SetLineMarks(LineMarksAction->isChecked());
    Settings.SetLineMarks(Form1->LineMarks());
}

void TMainWindow::ShowAidCounts()
{
    const int hints = Form1->Game().HintsGiven(), checks = Form1->Game().ChecksMade();
    AidCounts->setText(hints + checks == 0 ? QString()
                                           : QStringLiteral("Hints: %1  Checks: %2").arg(hints).arg(checks));
}

void TMainWindow::AfterFirstPaint()
{
    // Reading the picture loads the toolkit's image plugins. The window carries the small one
    // only: a 256 px picture costs a megabyte; launchers take the installed icons.
    const QIcon icon(QStringLiteral(":/icons/skerrow-48.png"));
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);  // the window is up already; later ones take the application's
    CloseFilter = std::make_unique<TCloseWhileBlocked>(*this, [this] { LeaveNow(); });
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
    if (Maker->Making()) {
        Tell(QStringLiteral("A new puzzle is on its way already."));
        return;
    }
    SetLastGrade(Grade);
    Settings.SetLastGrade(Grade);
    Tell(QStringLiteral("Making a new %1 puzzle…").arg(QString::fromLatin1(GradeName(Grade))));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    Maker->Make(Grade, Seed);
}

bool TMainWindow::MakingPuzzle() const { return Maker->Making(); }

void TMainWindow::Start()
{
    QString news;
    if (Store->Restore([this](std::string_view Text) { Form1->RestoreGame(Text); }, news))
        Tell(QStringLiteral("%1, as you left it.").arg(QString::fromStdString(Form1->Puzzle().State().CaseName)));
    else
        Form1->LoadCase(0);
    if (!news.isEmpty())
        Tell(news);
    ShowAidCounts();
    if (!StartWith.isEmpty())
        Open(TPuzzleFiles::FromCommandLine(StartWith));
}

bool TMainWindow::Open(const TOpened& Opened)
{
    if (!Opened.Puzzle) {
        Tell(Opened.Why);
        return false;
    }
    try {
        Form1->PlayPuzzle(*Opened.Puzzle);
        return true;
    } catch (const TBadPuzzle& Error) {
        Tell(QStringLiteral("Cannot play the puzzle from %1: %2").arg(Opened.Source, QString::fromStdString(Error.what())));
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
        QFileDialog::getOpenFileName(this, QStringLiteral("Open puzzle"), QString(), TPuzzleFiles::FileFilter());
    if (!path.isEmpty())
        OpenPuzzleFile(path);
}

void TMainWindow::SavePuzzleAs()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save puzzle as"),
                                                QString::fromStdString(Form1->Puzzle().State().CaseName) +
                                                    QStringLiteral(".skerrow"),
                                                TPuzzleFiles::FileFilter());
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".skerrow");
    QString news;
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

void TMainWindow::LeaveNow()
{
    Store->KeepNow();  // the last step, if it is not kept yet
    LeaveProgram();
}

} // namespace skerrow

#include "ui/MainWindow.h"

#include "AppInfo.h"
#include "engine/Generator.h"
#include "engine/Lookup.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Platform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>

#include <xcb/xcb.h>

namespace skerrow {

namespace {

constexpr int StatusSeconds = 6;
const QPoint StoredPlace(335, 65);
constexpr std::uint64_t SeedsShown = 1'000'000;  // fresh seeds stay below this, for short names
constexpr std::array<TGrade, 4> Grades = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

// The desktop's own keys for a standard action, or the usual ones where the desktop names none.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey Key, const QKeySequence& Usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(Key);
    return keys.isEmpty() ? QList<QKeySequence>{Usual} : keys;
}

const char HowToPlay[] =
    "<p>Ten ships hide on the board: one Carrier of four squares, two Battleships of three, three "
    "Cruisers of two and four Destroyers of one. The numbers beside the rows and above the columns "
    "say how many ship parts each line holds. Ships lie across or down and never touch, not even "
    "at a corner. A given part must be covered by a ship's part of that shape; given water stays "
    "empty.</p>"
    "<p><b>Mouse:</b> click a square to choose a ship that starts there and runs right or down; "
    "double-click a ship to take it off again; right-click a square to note in pencil that it is "
    "water, then a ship part, then nothing again.</p>"
    "<p><b>On the board</b> (Tab takes you there): the arrow keys move the cursor square, Home and "
    "End go to the ends of its row; Enter or Space opens the ship menu there (Escape closes it); "
    "Delete or Backspace takes its ship off; W notes water, S a ship part, 0 nothing.</p>"
    "<p><b>Keys:</b> H gives a hint, the next step and why; Ctrl+N makes a new puzzle of the grade "
    "chosen last; Ctrl+Z takes back the last step, Ctrl+Shift+Z or Ctrl+Y makes it again; Ctrl+O "
    "opens a puzzle file, Ctrl+S saves the puzzle to one; Ctrl+Q quits.</p>"
    "<p>The game is kept as you play: start Skerrow again and it goes on where you left it.</p>";

const QString PuzzleFiles = QStringLiteral("Skerrow puzzles (*.skerrow);;All files (*)");

QList<QKeySequence> NewKeys() { return StandardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)); }

} // namespace

// The toolkit drops a request to close a window that a message box blocks; on X11 this filter
// hears it anyway, and the player who asked to leave leaves.
class TCloseWhileBlocked : public QAbstractNativeEventFilter {
public:
    explicit TCloseWhileBlocked(TMainWindow& Watched) : Window(Watched)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return;
        xcb_connection_t* connection = x11->connection();
        const char name[] = "WM_DELETE_WINDOW";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof name - 1, name);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            DeleteWindow = reply->atom;
            std::free(reply);
        }
    }

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override
    {
        if (DeleteWindow == XCB_NONE || Type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(Message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(Message);
        if (request->format != 32 || request->data.data32[0] != DeleteWindow ||
            request->window != static_cast<xcb_window_t>(Window.winId()) || !QApplication::activeModalWidget())
            return false;
        Window.LeaveNow();
        return true;
    }

private:
    TMainWindow& Window;
    xcb_atom_t DeleteWindow = XCB_NONE;
};

TMainWindow::TMainWindow(TCaseList Cases, QString KeptGame, QString Start, QString Settings)
    : Form(new TForm1(std::move(Cases), this)), Store(std::move(KeptGame)), SettingsFile(std::move(Settings)),
      StartWith(std::move(Start))
{
    setWindowTitle(Form->windowTitle());
    // The menus and the status line in the form's own face: no second font to load at start-up.
    setFont(Form->font());
    setCentralWidget(Form);
    Form->setMinimumSize(Form->size());
    CreateMenus();
    statusBar()->setSizeGripEnabled(true);
    Form->OnStatus = [this](const QString& Text) { Tell(Text); };
    Form->OnStart = [this] { this->Start(); };
    Form->OnGameChanged = [this] {
        Keep();
        ShowAidCounts();
    };
    Form->OnAidsCounted = [this] {
        Keep();
        ShowAidCounts();
    };
    AidCounts = new QLabel(this);
    statusBar()->addPermanentWidget(AidCounts);
    TGrade lastGrade = TGrade::Easy;
    if (!SettingsFile.isEmpty()) {
        const QSettings settings(SettingsFile, QSettings::IniFormat);
        Form->SetLineMarks(settings.value(QStringLiteral("view/line-marks"), false).toBool());
        const int grade = settings.value(QStringLiteral("play/last-grade"), 1).toInt();
        if (grade >= 1 && grade <= static_cast<int>(Grades.size()))
            lastGrade = Grades[static_cast<std::size_t>(grade - 1)];
    }
    LineMarksAction->setChecked(Form->LineMarks());
    SetLastGrade(lastGrade);
    Form->OnFirstPainted = [this] { AfterFirstPaint(); };

    const QSize full(Form->width(), Form->height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    setMinimumSize(full);
    resize(full);
    const QScreen* screen = QGuiApplication::screenAt(StoredPlace);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(OpeningPlace(full, screen ? screen->availableGeometry() : QRect(QPoint(0, 0), full)));
}

QString TMainWindow::DefaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/view.conf");
}

QPoint TMainWindow::OpeningPlace(QSize Window, const QRect& Available)
{
    if (Available.contains(QRect(StoredPlace, Window)))
        return StoredPlace;
    return Available.center() - QPoint(Window.width() / 2, Window.height() / 2);
}

QAction* TMainWindow::AddAction(QMenu* Menu, const QString& Text, void (TMainWindow::*Handler)())
{
    QAction* action = Menu->addAction(Text);
    connect(action, &QAction::triggered, this, Guarded([this, Handler] { (this->*Handler)(); }));
    return action;
}

void TMainWindow::CreateMenus()
{
    GameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    for (std::size_t k = 0; k < Grades.size(); ++k) {
        const TGrade grade = Grades[k];
        NewActions[k] = GameMenu->addAction(QStringLiteral("New %1 puzzle").arg(QString::fromLatin1(GradeName(grade))));
        connect(NewActions[k], &QAction::triggered, this, Guarded([this, grade] { NewPuzzle(grade); }));
    }
    GameMenu->addSeparator();
    RestartAction = AddAction(GameMenu, QStringLiteral("&Restart puzzle"), &TMainWindow::RestartPuzzle);
    GameMenu->addSeparator();
    OpenAction = AddAction(GameMenu, QStringLiteral("&Open puzzle…"), &TMainWindow::OpenPuzzle);
    OpenAction->setShortcuts(StandardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    SaveAsAction = AddAction(GameMenu, QStringLiteral("&Save puzzle as…"), &TMainWindow::SavePuzzleAs);
    SaveAsAction->setShortcuts(StandardKeys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    CopyCodeAction = AddAction(GameMenu, QStringLiteral("&Copy puzzle code"), &TMainWindow::CopyPuzzleCode);
    PasteCodeAction = AddAction(GameMenu, QStringLiteral("&Paste puzzle code"), &TMainWindow::PastePuzzleCode);
    GameMenu->addSeparator();
    GameMenu->addAction(Form->HintAction);
    GameMenu->addAction(Form->CheckAction);
    GameMenu->addSeparator();
    QuitAction = GameMenu->addAction(QStringLiteral("&Quit"));
    QuitAction->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(QuitAction, &QAction::triggered, this, &QWidget::close);
    LetThroughPauses(QuitAction);

    EditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    EditMenu->addAction(Form->UndoAction);
    EditMenu->addAction(Form->RedoAction);

    ViewMenu = menuBar()->addMenu(QStringLiteral("&View"));
    LineMarksAction = ViewMenu->addAction(QStringLiteral("Show line status with &marks"));
    LineMarksAction->setCheckable(true);
    connect(LineMarksAction, &QAction::toggled, this, Guarded([this] {
        Form->SetLineMarks(LineMarksAction->isChecked());
        if (!SettingsFile.isEmpty())
            QSettings(SettingsFile, QSettings::IniFormat).setValue(QStringLiteral("view/line-marks"), Form->LineMarks());
    }));

    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    HowToPlayAction = AddAction(HelpMenu, QStringLiteral("&How to play"), &TMainWindow::ShowHowToPlay);
    AboutAction = AddAction(HelpMenu, QStringLiteral("&About Skerrow"), &TMainWindow::ShowAbout);
}

TMainWindow::~TMainWindow()
{
    if (CloseFilter)
        qApp->removeNativeEventFilter(CloseFilter.get());
    if (Maker)
        Maker->wait();  // a few milliseconds at most; it must not outlive the window
}

void TMainWindow::ShowAidCounts()
{
    const int hints = Form->Game().HintsGiven(), checks = Form->Game().ChecksMade();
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
    // Asking the X server for the close request's name waits for its answer.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        CloseFilter = std::make_unique<TCloseWhileBlocked>(*this);
        qApp->installNativeEventFilter(CloseFilter.get());
    }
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
    std::random_device entropy;
    NewPuzzle(Grade, (static_cast<std::uint64_t>(entropy()) << 32 | entropy()) % SeedsShown);
}

void TMainWindow::NewPuzzle(TGrade Grade, std::uint64_t Seed)
{
    if (Maker) {
        Tell(QStringLiteral("A new puzzle is on its way already."));
        return;
    }
    SetLastGrade(Grade);
    if (!SettingsFile.isEmpty())
        QSettings(SettingsFile, QSettings::IniFormat).setValue(QStringLiteral("play/last-grade"), static_cast<int>(Grade));

    Tell(QStringLiteral("Making a new %1 puzzle…").arg(QString::fromLatin1(GradeName(Grade))));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    Maker = QThread::create([this, Grade, Seed] {
        try {
            Made = Generate(Grade, Seed);
        } catch (const std::exception& Error) {
            MakerFault = QString::fromStdString(Error.what());
        }
    });
    connect(Maker, &QThread::finished, this, [this] {
        Maker->deleteLater();
        Maker = nullptr;
        QApplication::restoreOverrideCursor();
        PlayMadePuzzle();
    });
    Maker->start();
}

void TMainWindow::PlayMadePuzzle()
{
    if (TApplication::Leaving())
        return;
    if (!MakerFault.isEmpty()) {
        Tell(QStringLiteral("No new puzzle: %1").arg(std::exchange(MakerFault, QString())));
        return;
    }
    if (!Made)
        return;
    // A ship menu, a message box or the replay waits on the puzzle as it is; come back after.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || Form->Game().Replaying()) {
        QTimer::singleShot(100, this, [this] { PlayMadePuzzle(); });
        return;
    }
    Guarded([this] { Play(std::exchange(Made, nullptr), QStringLiteral("the generator"), QString()); })();
}

void TMainWindow::RestartPuzzle()
{
    Form->DefcaseBtnClick();
}

void TMainWindow::Start()
{
    QString news;
    if (Store.Restore(Form->Game(), news))
        Tell(QStringLiteral("%1, as you left it.").arg(QString::fromStdString(Form->Puzzle().State().CaseName)));
    else
        Form->LoadCase(0);
    if (!news.isEmpty())
        Tell(news);
    ShowAidCounts();
    if (!StartWith.isEmpty()) {
        // Codes and names (IsPuzzleText); anything else names a file, whose absence the player is
        // told of.
        const bool text = IsPuzzleText(StartWith.toStdString());
        if (QFileInfo::exists(StartWith) || !text)
            OpenPuzzleFile(StartWith);
        else
            OpenPuzzleText(StartWith, QStringLiteral("the command line"));
    }
}

void TMainWindow::Keep()
{
    if (std::exchange(KeepPending, true))
        return;
    QTimer::singleShot(0, this, [this] { KeepNow(); });
}

void TMainWindow::KeepNow()
{
    if (!std::exchange(KeepPending, false) || Form->Game().Replaying())
        return;
    if (const QString problem = Store.Save(Form->Game()); !problem.isEmpty())
        Tell(problem);
}

bool TMainWindow::Play(TPuzzleDefPtr Def, const QString& Source, const QString& Name)
{
    try {
        Form->PlayPuzzle(MakePlayable(std::move(Def), Name.toStdString()));
        return true;
    } catch (const TBadPuzzle& Error) {
        Tell(QStringLiteral("Cannot play the puzzle from %1: %2").arg(Source, QString::fromStdString(Error.what())));
    }
    return false;
}

bool TMainWindow::OpenPuzzleFile(const QString& Path)
{
    std::vector<TPuzzleDefPtr> puzzles;
    try {
        puzzles = ReadPuzzleFile(QFile::encodeName(Path).toStdString());
    } catch (const TReadError& Error) {
        Tell(QStringLiteral("Cannot open the puzzle: %1").arg(QString::fromStdString(Error.what())));
        return false;
    }
    if (puzzles.empty()) {
        Tell(QStringLiteral("Cannot open the puzzle: %1 holds none").arg(Path));
        return false;
    }
    return Play(puzzles.front(), QFileInfo(Path).fileName(), QFileInfo(Path).completeBaseName());
}

bool TMainWindow::OpenPuzzleText(const QString& Text, const QString& Source)
{
    TPuzzleDefPtr puzzle;
    try {
        puzzle = PuzzleFromText(Text.toStdString());
    } catch (const TReadError& Error) {
        Tell(QStringLiteral("Cannot read the puzzle from %1: %2").arg(Source, QString::fromStdString(Error.Fault())));
        return false;
    }
    return Play(puzzle, Source, QStringLiteral("Shared puzzle"));
}

bool TMainWindow::SavePuzzleFile(const QString& Path)
{
    const std::string text = WritePuzzle(*Form->Puzzle().Definition());
    QSaveFile out(Path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !out.commit()) {
        Tell(QStringLiteral("Cannot save the puzzle to %1: %2").arg(Path, out.errorString()));
        return false;
    }
    Tell(QStringLiteral("Saved %1 to %2").arg(QString::fromStdString(Form->Puzzle().State().CaseName), Path));
    return true;
}

void TMainWindow::OpenPuzzle()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open puzzle"), QString(), PuzzleFiles);
    if (!path.isEmpty())
        OpenPuzzleFile(path);
}

void TMainWindow::SavePuzzleAs()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save puzzle as"),
                                                QString::fromStdString(Form->Puzzle().State().CaseName) +
                                                    QStringLiteral(".skerrow"),
                                                PuzzleFiles);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".skerrow");
    SavePuzzleFile(path);
}

void TMainWindow::CopyPuzzleCode()
{
    const QString code = QString::fromStdString(PuzzleCode(*Form->Puzzle().Definition()));
    QGuiApplication::clipboard()->setText(code);
    Tell(QStringLiteral("Copied the code of %1: %2")
             .arg(QString::fromStdString(Form->Puzzle().State().CaseName), code));
}

void TMainWindow::PastePuzzleCode()
{
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (text.isEmpty()) {
        Tell(QStringLiteral("The clipboard holds no puzzle code."));
        return;
    }
    OpenPuzzleText(text, QStringLiteral("the clipboard"));
}

void TMainWindow::ShowHowToPlay()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("How to play"), QString::fromUtf8(HowToPlay),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void TMainWindow::ShowAbout()
{
    const QString page = QString::fromUtf8(appinfo::HomePage);
    QMessageBox::about(this, QStringLiteral("About Skerrow"),
                       QStringLiteral("<p><b>%1 %2</b></p><p>Battleship solitaire on a 10 × 10 board.</p>"
                                      "<p>Copyright © 2026 The Skerrow developers.<br>Free software under "
                                      "the MIT licence.</p><p><a href=\"%3\">%3</a></p>")
                           .arg(QString::fromUtf8(appinfo::Name), QString::fromUtf8(appinfo::Version), page));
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
    KeepNow();  // the last step, if it is not kept yet
    TApplication::Leave();
}

} // namespace skerrow

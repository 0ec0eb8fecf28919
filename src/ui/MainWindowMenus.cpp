// The main window's menus: Game, Edit, View and Help, each item wired to its handler or to the
// room that owns it.
#include "ui/MainWindow.h"

#include "ui/Application.h"
#include "ui/ClockRoom.h"
#include "ui/Form1.h"
#include "ui/Help.h"
#include "ui/Language.h"
#include "ui/Platform.h"
#include "ui/RecordsRoom.h"
#include "ui/StandardKeys.h"
#include "ui/ThemeSwitch.h"
#include "ui/ZoomRoom.h"
#include "ui/collections/CollectionRoom.h"
#include "ui/print/Printing.h"

#include <QActionGroup>
#include <QMenuBar>

#include <array>

namespace skerrow {

namespace {

// The order is shared: position k here picks the text in NewItems and the slot in NewActions, so
// Hard stands at 2 in all three. A grade moved here without its text would sit under another
// grade's label.
constexpr std::array<TGrade, 4> Grades = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};
// Game ▸ New … puzzle, for each of Grades.
constexpr std::array<const char*, 4> NewItems = {WordsNoop("Menus", "New Easy puzzle"),
                                                 WordsNoop("Menus", "New Medium puzzle"),
                                                 WordsNoop("Menus", "New Hard puzzle"),
                                                 WordsNoop("Menus", "New Expert puzzle")};

} // namespace

// Builds a plain item and hands it back, so that a caller who wants shortcuts can set them on the
// result. Text is shown as given and must come translated. Handler takes no parameters, so the
// lambda drops the checked flag that triggered carries.
QAction* TMainWindow::AddAction(QMenu* Menu, const QString& Name, const QString& Text, void (TMainWindow::*Handler)())
{
    QAction* action = Menu->addAction(Text);
    action->setObjectName(Name);
    connect(action, &QAction::triggered, this, Guarded([this, Handler] { (this->*Handler)(); }));
    return action;
}

// Form1, Clock, Zoom, Collections, Records and Themes are used here or in the two methods called
// from here, so they must exist before this runs; the room pointers start as null. Menus stand on
// the bar in the order they are added, which puts Game first.
void TMainWindow::CreateMenus()
{
    CreateGameMenu();

    EditMenu = menuBar()->addMenu(Tr("Menus", "&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditMenu->addActions(Form1->HistoryActions());

    ViewMenu = menuBar()->addMenu(Tr("Menus", "&View"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    LineMarksAction = ViewMenu->addAction(Tr("Menus", "Show line status with &marks"));
    LineMarksAction->setObjectName(QStringLiteral("LineMarksAction"));
    LineMarksAction->setCheckable(true);
    // Unlike triggered, toggled also fires when code changes the tick with setChecked, so that
    // runs ShowLineMarks just as a click does.
    connect(LineMarksAction, &QAction::toggled, this, Guarded([this] { ShowLineMarks(); }));
    ViewMenu->addAction(Clock->ShowTimerAction());
    // This adds its submenu to ViewMenu, so it cannot move above the line that creates that menu.
    // Its place here puts Theme between the timer item and the separator.
    CreateThemeMenu();
    ViewMenu->addSeparator();
    ViewMenu->addActions(Zoom->Actions());

    HelpMenu = menuBar()->addMenu(Tr("Menus", "&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction* howToPlay = HelpMenu->addAction(Tr("Menus", "&How to play"));
    howToPlay->setObjectName(QStringLiteral("HowToPlayAction"));
    connect(howToPlay, &QAction::triggered, this, Guarded([this] { ShowHowToPlay(this); }));
    QAction* about = HelpMenu->addAction(Tr("Menus", "&About Skerrow"));
    about->setObjectName(QStringLiteral("AboutAction"));
    connect(about, &QAction::triggered, this, Guarded([this] { ShowAbout(this); }));
}

// Fills NewActions and creates Printing on the way; both hold null until then, so code that uses
// them must run later. The items appear in the order of the calls.
void TMainWindow::CreateGameMenu()
{
    GameMenu = menuBar()->addMenu(Tr("Menus", "&Game"));
    GameMenu->setObjectName(QStringLiteral("GameMenu"));
    for (std::size_t k = 0; k < Grades.size(); ++k) {
        // The lambda captures this by value, since the click comes long after the loop has ended.
        // The object name is built from the untranslated grade name and so stays the same in
        // whatever language the menu is shown.
        const TGrade grade = Grades[k];
        const QString name = QString::fromLatin1(GradeName(grade));
        NewActions[k] = GameMenu->addAction(Tr("Menus", NewItems[k]));
        NewActions[k]->setObjectName(QStringLiteral("New%1Action").arg(name));
        connect(NewActions[k], &QAction::triggered, this, Guarded([this, grade] { NewPuzzle(grade); }));
    }
    AddAction(GameMenu, QStringLiteral("NewPuzzleAction"), Tr("Menus", "&New puzzle…"), &TMainWindow::NewPuzzleOfChoice);
    QMenu* daily = GameMenu->addMenu(Tr("Menus", "&Daily puzzle"));
    daily->setObjectName(QStringLiteral("DailyMenu"));
    for (const TGrade grade : Grades) {
        const QString name = QString::fromLatin1(GradeName(grade));
        // The text of GradeName serves twice: translated for the label here, and as it stands for
        // the object name below.
        QAction* action = daily->addAction(Tr("Grades", GradeName(grade)));
        action->setObjectName(QStringLiteral("Daily%1Action").arg(name));
        connect(action, &QAction::triggered, this, Guarded([this, grade] { DailyPuzzle(grade); }));
    }
    GameMenu->addSeparator();
    AddAction(GameMenu, QStringLiteral("RestartAction"), Tr("Menus", "&Restart puzzle"), &TMainWindow::RestartPuzzle);
    GameMenu->addSeparator();
    AddAction(GameMenu, QStringLiteral("OpenAction"), Tr("Menus", "&Open puzzle…"), &TMainWindow::OpenPuzzle)
        ->setShortcuts(StandardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    GameMenu->addMenu(Collections->RecentMenu());
    GameMenu->addAction(Collections->ChooseAction());
    AddAction(GameMenu, QStringLiteral("SaveAsAction"), Tr("Menus", "&Save puzzle as…"), &TMainWindow::SavePuzzleAs)
        ->setShortcuts(StandardKeys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    GameMenu->addAction(Collections->SaveGameAction());
    AddAction(GameMenu, QStringLiteral("CopyCodeAction"), Tr("Menus", "&Copy puzzle code"), &TMainWindow::CopyPuzzleCode);
    GameMenu->addMenu(Collections->CopyAsMenu());
    AddAction(GameMenu, QStringLiteral("PasteCodeAction"), Tr("Menus", "&Paste puzzle code"),
              &TMainWindow::PastePuzzleCode);
    GameMenu->addSeparator();
    // The lambda looks at the form when it is called, so it gives the puzzle on the board at that
    // moment and not the one present while the menus were built. A definition with an empty name
    // falls back on the case name in the game's state.
    Printing = new TPrinting(this, Settings, [this] {
        const TPuzzleDefPtr& Def = Form1->Puzzle().Definition();
        return TPrinting::TCurrent{Def, Def->Name().empty() ? Form1->Puzzle().State().CaseName : Def->Name()};
    }, TPrinting::DefaultModulePath());
    Printing->AddActions(GameMenu);
    GameMenu->addSeparator();
    GameMenu->addActions(Form1->AidActions());
    GameMenu->addSeparator();
    GameMenu->addActions({Clock->PauseAction(), Records->StatisticsAction()});
    GameMenu->addSeparator();
    QAction* quit = GameMenu->addAction(Tr("Menus", "&Quit"));
    quit->setObjectName(QStringLiteral("QuitAction"));
    quit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // Closes the window instead of ending the program directly, so quitting passes through
    // closeEvent as the window's own close button does.
    connect(quit, &QAction::triggered, this, &QWidget::close);
    LetThroughPauses(quit);
}

// One item can be ticked at a time, since a QActionGroup is exclusive by default; the group
// belongs to the menu and goes with it. The stored choice is read once and used both for the tick
// and for the theme applied at the end, so the two agree.
void TMainWindow::CreateThemeMenu()
{
    static constexpr struct {
        TThemeChoice Choice;
        const char* Name;
        const char* Text;
    } Items[] = {{TThemeChoice::Light, "LightThemeAction", WordsNoop("Menus", "&Light")},
                 {TThemeChoice::Dark, "DarkThemeAction", WordsNoop("Menus", "&Dark")},
                 {TThemeChoice::Desktop, "DesktopThemeAction", WordsNoop("Menus", "&Follow the desktop")}};
    QMenu* menu = ViewMenu->addMenu(Tr("Menus", "&Theme"));
    menu->setObjectName(QStringLiteral("ThemeMenu"));
    auto* group = new QActionGroup(menu);
    const TThemeChoice chosen = Settings.Theme();
    for (const auto& item : Items) {
        QAction* action = group->addAction(Tr("Menus", item.Text));
        action->setObjectName(QString::fromLatin1(item.Name));
        action->setCheckable(true);
        // setChecked does not emit triggered, so ticking the stored choice here does not save it
        // again.
        action->setChecked(item.Choice == chosen);
        menu->addAction(action);
        // The theme changes first and is saved second, so a choice that cannot be written still
        // holds for this run.
        connect(action, &QAction::triggered, this, Guarded([this, choice = item.Choice] {
                    Themes->Choose(choice);
                    TellSettingsProblem(Settings.SetTheme(choice));
                }));
    }
    Themes->Choose(chosen);
}

} // namespace skerrow

#include "ui/MainWindow.h"

#include "AppInfo.h"
#include "ui/Application.h"
#include "ui/Form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

namespace skerrow {

namespace {

constexpr int StatusSeconds = 6;

// The desktop's own keys for a standard action, or the usual ones where the desktop names none.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey Key, const QKeySequence& Usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(Key);
    return keys.isEmpty() ? QList<QKeySequence>{Usual} : keys;
}
const QPoint StoredPlace(335, 65);

const char HowToPlay[] =
    "<p>Ten ships hide on the board: one Carrier of four squares, two Battleships of three, three "
    "Cruisers of two and four Destroyers of one. The numbers beside the rows and above the columns "
    "say how many ship parts each line holds. Ships lie across or down and never touch, not even "
    "at a corner. A given part must be covered by a ship's part of that shape; given water stays "
    "empty.</p>"
    "<p><b>Mouse:</b> click a square to choose a ship that starts there and runs right or down; "
    "double-click a ship to take it off again.</p>"
    "<p><b>Keys:</b> Ctrl+Z takes back the last step, Ctrl+Shift+Z or Ctrl+Y makes it again, "
    "Ctrl+Q quits.</p>";

} // namespace

TMainWindow::TMainWindow(TCaseList Cases) : Form(new TForm1(std::move(Cases), this))
{
    setWindowTitle(Form->windowTitle());
    // The menus and the status line in the form's own face: no second font to load at start-up.
    setFont(Form->font());
    setCentralWidget(Form);
    Form->setMinimumSize(Form->size());
    CreateMenus();
    statusBar()->setSizeGripEnabled(true);
    Form->OnStatus = [this](const QString& Text) { Tell(Text); };

    const QSize full(Form->width(), Form->height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    setMinimumSize(full);
    resize(full);
    const QScreen* screen = QGuiApplication::screenAt(StoredPlace);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(OpeningPlace(full, screen ? screen->availableGeometry() : QRect(QPoint(0, 0), full)));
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
    RestartAction = AddAction(GameMenu, QStringLiteral("&Restart puzzle"), &TMainWindow::RestartPuzzle);
    GameMenu->addSeparator();
    QuitAction = GameMenu->addAction(QStringLiteral("&Quit"));
    QuitAction->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(QuitAction, &QAction::triggered, this, &QWidget::close);

    EditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    EditMenu->addAction(Form->UndoAction);
    EditMenu->addAction(Form->RedoAction);

    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    HowToPlayAction = AddAction(HelpMenu, QStringLiteral("&How to play"), &TMainWindow::ShowHowToPlay);
    AboutAction = AddAction(HelpMenu, QStringLiteral("&About Skerrow"), &TMainWindow::ShowAbout);
}

void TMainWindow::RestartPuzzle()
{
    Form->DefcaseBtnClick();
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
    TApplication::Leave();
}

} // namespace skerrow

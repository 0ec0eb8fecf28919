/*
 * Drives the real window for the tests with mouse and key events, and reads back what it shows.
 * Menus and dialogs run event loops of their own and block the call that opened them, so whatever
 * deals with them is queued first: a single-shot timer set before the click for a menu, a
 * repeating timer for message boxes and file dialogs. The constructor shows and activates the
 * window and starts that timer; answers and hooks have to be set before the action that needs
 * them. Menu bar, status bar and kept games need the main window shell, as the bare form has none.
 */
#include "FormDriver.h"

#include "ui/Controls.h"
#include "ui/GameStore.h"
#include "ui/Language.h"
#include "ui/Platform.h"
#include "ui/draw/StringGrid.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace skerrow::test {

namespace {

// The headless platform says at every popup menu that it cannot raise windows or grab the
// keyboard; those lines would drown the test's own output.
QtMessageHandler TestLogHandler = nullptr;

// Only warnings that begin with these words are dropped. The rest goes to the handler that was
// installed before, so the warnings of the tests and of the driver still show.
void DropHeadlessPlatformNotes(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Type == QtWarningMsg && Message.startsWith(QLatin1String("This plugin does not support")))
        return;
    TestLogHandler(Type, Context, Message);
}

} // namespace

// A file that cannot be opened gives the same empty result as an empty one. This lets a test poll
// for a file that is not written yet.
QByteArray FileBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFileBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    // A short write counts as a failure too. The run ends at once, since a test without its input
    // would fail later for a reason hard to trace.
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size())
        qFatal("cannot write %s", qPrintable(Path));
}

// Takes out the line that depends on time, so two kept texts can be compared. In "a\nclock 12\nb"
// the match is at 1, and 10 - 1 = 9 characters go from position 2 on: the clock line with its own
// line end. The result is "a\nb". The search starts with a line end, so the word inside another
// line is left alone.
QByteArray WithoutClock(QByteArray KeptText)
{
    const qsizetype at = KeptText.indexOf("\nclock ");
    if (at >= 0)
        KeptText.remove(at + 1, KeptText.indexOf('\n', at + 1) - at);
    return KeptText;
}

TFormDriver::TFormDriver(TCaseList Cases, TShell Shell, const QString& KeptGame, const QString& Start,
                         const QString& Settings, TOutside Outside)
{
    if (Shell == TShell::MainWindow) {
        auto main = std::make_unique<TMainWindow>(std::move(Cases), KeptGame, Start, Settings, std::move(Outside));
        // The plain pointers are taken before the ownership moves to Window. They stay good, as
        // the move hands over the pointer and not the window itself.
        MainOf = main.get();
        FormOf = &main->Form();
        Window = std::move(main);
    } else {
        auto form = std::make_unique<TForm1>(std::move(Cases));
        FormOf = form.get();
        Window = std::move(form);
    }
    // Installed once per process. A second driver would otherwise get this very filter back as the
    // handler before it, and the filter would then call itself without end.
    if (!TestLogHandler)
        TestLogHandler = qInstallMessageHandler(DropHeadlessPlatformNotes);

    // The offscreen screen is small; keep the whole window on it.
    Window->move(0, 0);
    Window->show();
    Window->activateWindow();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        qWarning("the main window was not exposed");
    // Keys go to the active window only, and its shortcuts work only while it is active.
    if (!QTest::qWaitForWindowActive(Window.get()))
        qWarning("the main window did not become active");

    // A dialog's own event loop serves this timer too, which is how a dialog that blocks the test
    // gets answered from within.
    MessageWatch.setInterval(5);
    QObject::connect(&MessageWatch, &QTimer::timeout, [this] { CloseMessageBoxes(); });
    MessageWatch.start();

    // Notes the length of each pause the program asks for, in order, and gives the test a chance
    // to look at the window in the middle of one. The handler holds this driver, so the destructor
    // has to take it away again.
    SetPauseHandler([this](int Milliseconds) {
        Pauses.push_back(Milliseconds);
        if (DuringPause)
            DuringPause();
    });
}

TFormDriver::~TFormDriver()
{
    SetPauseHandler(nullptr);
}

// Runs every 5 ms and deals with the modal widget on top, if it is a message box or a file dialog.
// The widget is asked for again after a box was closed, because a file dialog may lie beneath it.
void TFormDriver::CloseMessageBoxes()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // A box the test wants to look at is left open from tick to tick until HoldMessage lets go
        // of it. The limit of 5 seconds, begun at the first tick, keeps a condition that never
        // changes from hanging the run; resetting it gives the next box a full span of its own.
        if (HoldMessage && HoldMessage(box->text())) {
            if (!HoldingUntil)
                HoldingUntil = QDeadlineTimer(5000);
            if (!HoldingUntil->hasExpired())
                return;
        }
        HoldingUntil.reset();
        Messages << box->text();
        // A question, such as the file dialog's whether to replace a file, is answered yes.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            box->accept();
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); dialog && FileAnswerPending) {
        // Cleared before the dialog is answered: it is still open for a while, and the next tick
        // would answer it a second time.
        FileAnswerPending = false;
        FileDialogFolder = dialog->directory().absolutePath();
        if (FileAnswer.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(FileAnswer);
            // Queued: a question the dialog asks then (replace the file?) is a box this watch answers.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }
}

// Good for one dialog, the next that opens. An empty path cancels it; with no answer pending, the
// dialog is left open.
void TFormDriver::AnswerFileDialog(const QString& Path)
{
    FileAnswer = Path;
    FileAnswerPending = true;
}

QPoint TFormDriver::SquareCentre(int ACol, int ARow) const
{
    const TRect cell = BoardGrid()->CellRect(ACol, ARow);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

QStringList TFormDriver::ClickSquare(int ACol, int ARow, const QString& Choice)
{
    return ClickBoardAt(SquareCentre(ACol, ARow), Choice);
}

// Returns the captions of the visible items, or an empty list when no menu opened. A choice that
// is not offered, or an empty one, closes the menu and changes nothing. InsideMenu runs while the
// menu is open, before the choice is made.
QStringList TFormDriver::ClickBoardAt(QPoint Point, const QString& Choice)
{
    QStringList offered;
    MenuPos = {};
    // Runs inside the menu's own event loop if a menu opens, or right after the click if none does.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        MenuPos = menu->pos();
        if (InsideMenu)
            InsideMenu();
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions()) {
            if (!item->isVisible())
                continue;
            offered << item->text();
            if (item->text() == Choice)
                chosen = item;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    CursorPos = BoardGrid()->mapToGlobal(Point);
    QCursor::setPos(CursorPos);
    QTest::mouseClick(BoardGrid(), Qt::LeftButton, {}, Point);
    // When no menu opened, the queued function has not run yet. It refers to local variables, so
    // it must run here, before they are gone.
    QCoreApplication::processEvents();
    return offered;
}

// True when the first click opened a menu, which is closed so that the second click still reaches
// the board.
bool TFormDriver::DoubleClickSquare(int ACol, int ARow)
{
    const QPoint point = SquareCentre(ACol, ARow);
    QCursor::setPos(BoardGrid()->mapToGlobal(point));
    // A menu opened by the first click would stand in the way of the double-click; note and close it.
    bool menuOpened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    // The sequence a real double-click delivers: press, release, double-click, release.
    QWidget* grid = BoardGrid();
    QTest::mousePress(grid, Qt::LeftButton, {}, point);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, point);
    QTest::mouseDClick(grid, Qt::LeftButton, {}, point);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
    return menuOpened;
}

void TFormDriver::ClickWidget(QWidget* Widget, QPoint Point)
{
    // The point (0, 0) is a null QPoint and so means the centre; the upper left corner itself
    // cannot be asked for.
    if (Point.isNull())
        Point = Widget->rect().center();
    QCursor::setPos(Widget->mapToGlobal(Point));
    QTest::mouseClick(Widget, Qt::LeftButton, {}, Point);
    QCoreApplication::processEvents();
}

void TFormDriver::SelectCase(int Index)
{
    ClickWidget(CasesGrp()->Item(Index));
}

void TFormDriver::RightClickSquare(int ACol, int ARow)
{
    const QPoint point = SquareCentre(ACol, ARow);
    QCursor::setPos(BoardGrid()->mapToGlobal(point));
    QTest::mouseClick(BoardGrid(), Qt::RightButton, {}, point);
    QCoreApplication::processEvents();
}

// The same pattern as a click on the board, with a key. Inside gets the open menu to work on. The
// menu is closed afterwards if it is still there, as the key click returns only once it is gone.
QStringList TFormDriver::PressOnBoard(int Key, const std::function<void(QMenu& Menu)>& Inside)
{
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* item : menu->actions())
            if (item->isVisible())
                offered << item->text();
        if (Inside)
            Inside(*menu);
        QCoreApplication::processEvents();
        if (menu->isVisible())
            menu->close();
    });
    BoardGrid()->setFocus();
    QTest::keyClick(BoardGrid(), static_cast<Qt::Key>(Key));
    QCoreApplication::processEvents();
    return offered;
}

QColor TFormDriver::BoardPixel(int ACol, int ARow, int X, int Y)
{
    const QImage board = BoardGrid()->grab().toImage();
    const TRect cell = BoardGrid()->CellRect(ACol, ARow);
    // X and Y count from the cell's upper left corner in logical pixels, while the image is in
    // device pixels. At a ratio of 2, a cell at 40 and an X of 3 give column 86.
    return board.pixelColor(QPoint(cell.Left + X, cell.Top + Y) * board.devicePixelRatio());
}

bool TFormDriver::ChooseMenuItem(QMenu* Menu, const QString& Item)
{
    return ChooseMenuItem(Menu, QStringList{Item});
}

// Follows Path from the menu bar down, one click for each name. True only if the last item was
// clicked; a name that is missing, hidden or disabled ends the walk with false and the menus
// closed.
bool TFormDriver::ChooseMenuItem(QMenu* Menu, const QStringList& Path)
{
    QMenuBar* bar = MainOf->menuBar();
    bool chosen = false;
    // Runs inside the menu's own event loop once it is open.
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (qsizetype step = 0; open && step < Path.size(); ++step) {
            // The last name has to be an item without a submenu, the ones before it items with
            // one. For {"A", "B"}, A must open a menu and B must not, so an item and a submenu of
            // the same name are told apart.
            const bool last = step + 1 == Path.size();
            QAction* item = nullptr;
            for (QAction* action : open->actions())
                if (action->text().remove('&') == Path[step] && action->isEnabled() && action->isVisible() &&
                    (action->menu() != nullptr) != last)
                    item = action;
            if (!item)
                break;
            const QPoint at = open->actionGeometry(item).center();
            QCursor::setPos(open->mapToGlobal(at));
            QTest::mouseClick(open, Qt::LeftButton, {}, at);
            if (last) {
                chosen = true;
                return;
            }
            QMenu* submenu = item->menu();
            // The submenu may open after a delay, so the walk waits until it is the popup on top
            // before clicking in it.
            open = QTest::qWaitFor([&] { return QApplication::activePopupWidget() == submenu; }) ? submenu : nullptr;
        }
        // Reached only when the walk failed. Each open level has to be closed, or the click on the
        // menu bar below would not return.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    const QRect title = bar->actionGeometry(Menu->menuAction());
    QCursor::setPos(bar->mapToGlobal(title.center()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
    QCoreApplication::processEvents();
    return chosen;
}

bool TFormDriver::ChooseMenuItem(QMenu* Menu, const QString& Submenu, const QString& Item)
{
    return ChooseMenuItem(Menu, QStringList{Submenu, Item});
}

// Needed after a chooser or a menu has closed, before the next click or key. False if the window
// is still not active when the wait runs out.
bool TFormDriver::Activate()
{
    Window->activateWindow();
    return QTest::qWaitFor([this] { return Window->isActiveWindow(); });
}

// Places the ship as a player does, through the menu on its square. True only if the menu offered
// it, so a ship that does not fit there gives false.
bool TFormDriver::Place(const TMove& Ship)
{
    const TShiprec& shipClass = Puzzle().Ships().at(static_cast<std::size_t>(Ship.ShipIndex));
    // The item's caption in the window's language: in English "Carrier (Horizontal)".
    QString caption = ShipName(shipClass.Name);
    // A ship of one square has no direction, and its caption is the bare name.
    if (shipClass.Size > 1)
        caption = (Ship.Dir == 'H' ? Tr("Ship menu", "%1 (Horizontal)") : Tr("Ship menu", "%1 (Vertical)")).arg(caption);
    return ClickSquare(Ship.Col, Ship.Row, caption).contains(caption);
}

// Writing goes on in the background of play, so a test that reads the kept game, or ends the
// window, first waits here until the store has nothing pending.
bool TFormDriver::WaitUntilKept()
{
    const TGameStore* store = Named<TGameStore>(MainOf, "GameStore");
    return QTest::qWaitFor([store] { return !store->Pending(); });
}

QString TFormDriver::StatusText()
{
    return MainOf->statusBar()->currentMessage();
}

void TFormDriver::PressKeys(const QKeySequence& Keys)
{
    // A desktop gives the activation back to the window when a menu or a message box closes; the
    // headless platform leaves it with the closed one.
    if (QApplication::activeWindow() != Window.get()) {
        Window->activateWindow();
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != Window.get())
            qWarning("the main window did not become active again");
    }
    // Keys go to the widget that has the focus, as real ones would, and to the window itself when
    // none has it. Each chord of the sequence is sent on its own; Ctrl+Shift+Z is a single one.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window.get();
    for (int k = 0; k < Keys.count(); ++k)
        QTest::keyClick(target, Keys[k].key(), Keys[k].keyboardModifiers());
    QCoreApplication::processEvents();
}

// Compares what stands on the screen with a fresh drawing of each grid, which finds cells that
// changed without being repainted. Empty when they agree, otherwise the first difference in words.
QString TFormDriver::ScreenDiffersFromState()
{
    QCoreApplication::processEvents();
    const QImage screen = Window->screen()->grabWindow(Window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    for (TStringGrid* grid : {BoardGrid(), ShipGrid()}) {
        const QImage shown = screen.copy(QRect(grid->mapTo(Window.get(), QPoint(0, 0)) * screen.devicePixelRatio(),
                                               grid->size() * screen.devicePixelRatio()));
        // Both pictures are brought to the same format, so that only their pixels can make them
        // differ.
        const QImage fresh = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != fresh.size())
            return QStringLiteral("%1: sizes differ").arg(grid == BoardGrid() ? "board" : "fleet");
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col) {
                const QRect cell = grid->CellRect(col, row).ToQRect();
                // The cell's rectangle is in logical pixels and both images are in device pixels,
                // so it is scaled before the same part is cut from each.
                const QRect device(cell.topLeft() * fresh.devicePixelRatio(), cell.size() * fresh.devicePixelRatio());
                if (shown.copy(device) != fresh.copy(device))
                    return QStringLiteral("%1 cell (%2,%3) on the screen is stale")
                        .arg(grid == BoardGrid() ? "board" : "fleet")
                        .arg(col)
                        .arg(row);
            }
    }
    return {};
}

} // namespace skerrow::test

// Renders the main window into a PNG file (headless): as it looks after start-up, with the first
// case or with the puzzle a code, a generated puzzle's name or a file gives; or with "dark", in the
// dark theme with a game under way: "Hard #48213" with its given water and part of unknown kind,
// three ships placed from the keyboard (one of them wrong, so that its row holds too many parts),
// two pencil notes, the line status marks, Game ▸ Check and the keyboard cursor; or with "hints",
// the first case with the hint pane beside the board: three hints, the first written down in
// pencil, the second concluded, the third at its reasoning.
//   screenshot OUTPUT.png [dark | hints | PUZZLE]
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

void Press(skerrow::TForm1& Form, int Key)
{
    Form.BoardGridKey(QKeyEvent(QEvent::KeyPress, Key, Qt::NoModifier));
}

// Enter on the square opens the ship menu; the item is chosen there with Enter.
void Place(skerrow::TForm1& Form, int Col, int Row, const QString& Item)
{
    Form.MoveCursor(Col, Row);
    QTimer::singleShot(0, [&Item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->text() == Item)
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    Press(Form, Qt::Key_Return);
}

void PlayAWhile(skerrow::TMainWindow& Window)
{
    skerrow::TForm1& form = Window.Form();
    Window.findChild<QAction*>(QStringLiteral("LineMarksAction"))->trigger();
    Place(form, 5, 5, QStringLiteral("Carrier (Horizontal)"));
    Place(form, 2, 2, QStringLiteral("Battleship (Vertical)"));
    Place(form, 6, 1, QStringLiteral("Cruiser (Horizontal)"));  // row 1 holds one part
    form.MoveCursor(1, 1);
    Press(form, Qt::Key_W);
    form.MoveCursor(10, 2);
    Press(form, Qt::Key_S);
    form.CheckClick();
    form.MoveCursor(4, 3);
    form.findChild<QWidget*>(QStringLiteral("BoardGrid"))->setFocus();
}

// Through the actions, as the keys H and Shift+H do, so that the first hint shows the pane.
void AskHints(skerrow::TForm1& Form)
{
    QAction* hint = Form.findChild<QAction*>(QStringLiteral("HintAction"));
    for (int press = 0; press < 3; ++press)
        hint->trigger();
    Form.findChild<QAction*>(QStringLiteral("ApplyHintAction"))->trigger();
    for (int press = 0; press < 5; ++press)
        hint->trigger();
}

} // namespace

int main(int argc, char* argv[])
{
    const bool dark = argc == 3 && std::strcmp(argv[2], "dark") == 0;
    const bool hints = argc == 3 && std::strcmp(argv[2], "hints") == 0;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [dark | hints | PUZZLE]\n", argv[0]);
        return 2;
    }
    skerrow::TApplication app(argc, argv);
    skerrow::UseDesktopLanguage();
    const QString puzzle = dark    ? QStringLiteral("Hard #48213")
                           : hints ? QString()
                           : argc == 3 ? QString::fromLocal8Bit(argv[2])
                                       : QString();
    skerrow::TMainWindow form(skerrow::SampleCases(), {}, puzzle);
    if (dark)
        form.findChild<QAction*>(QStringLiteral("DarkThemeAction"))->trigger();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QCoreApplication::processEvents();
    if (hints) {
        AskHints(form.Form());
        QCoreApplication::processEvents();
    }
    if (dark) {
        PlayAWhile(form);
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            return 1;
        QCoreApplication::processEvents();
    }
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

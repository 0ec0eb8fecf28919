// View ▸ Theme in the window: the choice by real clicks, repainted at once and kept for the next
// run; the board painted from the chosen theme's table (pixel probes); following the desktop's
// palette at start-up and while running; and the light theme's look, which is the window's usual
// one, against docs/screenshot.png.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/ThemeSwitch.h"
#include "ui/draw/StringGrid.h"
#include "ui/draw/Theme.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

using TColour = QColor TThemeColors::*;

const QStringList ThemeItem(const char* Item) { return {QStringLiteral("Theme"), QString::fromUtf8(Item)}; }

// A desktop whose palette is dark: its window colour is well below the middle gray.
QPalette DarkDesktop()
{
    QPalette palette(QColor(60, 60, 60), QColor(40, 40, 40));
    palette.setColor(QPalette::WindowText, QColor(220, 220, 220));
    return palette;
}

// The pixels of the cell (ACol, ARow) of the board as a fresh painting shows them.
QImage BoardCell(TFormDriver& Driver, int ACol, int ARow)
{
    const QImage board = Driver.BoardGrid()->grab().toImage();
    const QRect cell = Driver.BoardGrid()->CellRect(ACol, ARow).ToQRect();
    const qreal ratio = board.devicePixelRatio();
    return board.copy(QRect(cell.topLeft() * ratio, cell.size() * ratio)).scaled(cell.size());
}

int Count(const QImage& Image, const QColor& Colour)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            count += Image.pixelColor(x, y) == Colour;
    return count;
}

// Case 2 with a Carrier across row 6, which then holds 4 parts of 3, and Game ▸ Check: the
// Carrier outlined as a mistake.
void PlayAMistake(TFormDriver& Driver)
{
    Driver.SelectCase(1);
    QCOMPARE(Driver.ClickSquare(2, 6, "Carrier (Horizontal)").isEmpty(), false);
    QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), "Check"));
}

// A few pixels of each kind of cell, in the colours of the theme's table.
void BoardShowsTheTable(TFormDriver& Driver, const TThemeColors& Colours)
{
    struct TProbe {
        const char* What;
        int Col, Row, X, Y;
        TColour Colour;
    };
    static const TProbe Probes[] = {
        {"a header's gray", 1, 0, 28, 28, &TThemeColors::Header},
        {"an open square", 1, 1, 15, 15, &TThemeColors::Square},
        {"a cross", 1, 6, 15, 15, &TThemeColors::Cross},  // row 6 holds too many: all crossed
        {"a ship's fill", 3, 6, 15, 15, &TThemeColors::ShipFill},
        {"a ship's outline", 3, 6, 15, 3, &TThemeColors::ShipOutline},
        {"a mistake's outline", 3, 6, 0, 15, &TThemeColors::Mistake},
    };
    for (const TProbe& probe : Probes) {
        const QColor shown = BoardCell(Driver, probe.Col, probe.Row).pixelColor(probe.X, probe.Y);
        QVERIFY2(shown == Colours.*probe.Colour, probe.What);
    }
    QVERIFY(Count(BoardCell(Driver, 0, 6), Colours.LineOver) > 10);  // 3/4
    QVERIFY(Count(BoardCell(Driver, 0, 4), Colours.LineComplete) > 10);
    QVERIFY(Count(BoardCell(Driver, 1, 0), Colours.LineShort) > 10);
    QVERIFY(Count(QImage(Driver.ShipGrid()->grab().toImage()), Colours.GridText) > 50);
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        QApplication::setPalette(QPalette());  // the desktop's own again
        QCOMPARE(CurrentTheme(), TTheme::Light);
    }

    // Each choice starts from the other theme, so the switch is seen both ways.
    void ChoiceRepaintsAtOnceAndIsKept_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("theme");
        QTest::newRow("dark") << "Dark" << "Light" << "DarkThemeAction" << int(TTheme::Dark);
        QTest::newRow("light") << "Light" << "Dark" << "LightThemeAction" << int(TTheme::Light);
        QTest::newRow("following a light desktop") << "Follow the desktop" << "Dark" << "DesktopThemeAction"
                                                   << int(TTheme::Light);
    }
    void ChoiceRepaintsAtOnceAndIsKept()
    {
        QFETCH(QString, item);
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(int, theme);
        const QPalette desktop = QApplication::palette();
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QVERIFY(driver.MainAction("DesktopThemeAction")->isChecked());  // at first
            PlayAMistake(driver);
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), ThemeItem(qPrintable(before))));
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), ThemeItem(qPrintable(item))));

            const TThemeColors& colours = ThemeColors(TTheme(theme));
            QCOMPARE(CurrentTheme(), TTheme(theme));
            QVERIFY(driver.MainAction(qPrintable(action))->isChecked());
            for (const char* other : {"LightThemeAction", "DarkThemeAction", "DesktopThemeAction"})
                QCOMPARE(driver.MainAction(other)->isChecked(), action == other);
            QCOMPARE(driver.ScreenDiffersFromState(), QString());  // the grids repainted at once
            BoardShowsTheTable(driver, colours);
            // The widgets: the desktop's own palette on a light desktop, else the theme's.
            const QColor face = TTheme(theme) == TTheme::Light ? desktop.color(QPalette::Window) : colours.Face;
            QCOMPARE(driver.Form().palette().color(QPalette::Window), face);
            QCOMPARE(driver.Main()->menuBar()->palette().color(QPalette::Window), face);
            QCOMPARE(driver.Memo1()->palette().color(QPalette::Base), colours.Paper);
            QCOMPARE(driver.Memo1()->palette().color(QPalette::Text), colours.PaperText);
            QCOMPARE(driver.StaticText1()->palette().color(QPalette::WindowText), colours.Link);
        }
        QCOMPARE(CurrentTheme(), TTheme::Light);  // the window is gone, and its theme with it

        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QVERIFY(again.MainAction(qPrintable(action))->isChecked());
        QCOMPARE(CurrentTheme(), TTheme(theme));
        QCOMPARE(again.BoardPixel(1, 0, 28, 28), ThemeColors(TTheme(theme)).Header);
    }

    // The desktop turns dark or light while the window is open, or is dark already at start-up.
    // Light and Dark hold whatever the desktop does; the widgets keep a light desktop's own
    // palette in the light theme and take the theme's own otherwise.
    void FollowsTheDesktopWhenAsked_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("darkDesktop");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<int>("theme");
        QTest::newRow("follow, the desktop turns dark") << "Follow the desktop" << true << false << int(TTheme::Dark);
        QTest::newRow("follow, dark at start-up") << "Follow the desktop" << true << true << int(TTheme::Dark);
        QTest::newRow("follow, the desktop turns light again") << "Follow the desktop" << false << false
                                                               << int(TTheme::Light);
        QTest::newRow("light, the desktop turns dark") << "Light" << true << false << int(TTheme::Light);
        QTest::newRow("light, dark at start-up") << "Light" << true << true << int(TTheme::Light);
        QTest::newRow("dark, the desktop turns light") << "Dark" << false << false << int(TTheme::Dark);
    }
    void FollowsTheDesktopWhenAsked()
    {
        QFETCH(QString, item);
        QFETCH(bool, darkDesktop);
        QFETCH(bool, atStart);
        QFETCH(int, theme);
        const QPalette lightDesktop = QApplication::palette();
        const QPalette desktop = darkDesktop ? DarkDesktop() : lightDesktop;
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        {
            TFormDriver chooser(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QVERIFY(chooser.ChooseMenuItem(chooser.MainMenu("ViewMenu"), ThemeItem(qPrintable(item))));
        }
        if (atStart)
            QApplication::setPalette(desktop);
        else if (!darkDesktop)
            QApplication::setPalette(DarkDesktop());  // so that it can turn light
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        if (!atStart)
            QApplication::setPalette(desktop);

        const TThemeColors& colours = ThemeColors(TTheme(theme));
        QTRY_COMPARE(CurrentTheme(), TTheme(theme));
        const bool ownPalette = TTheme(theme) == TTheme::Light && !darkDesktop;
        QTRY_COMPARE(QApplication::palette().color(QPalette::Window),
                     ownPalette ? desktop.color(QPalette::Window) : colours.Face);
        QCOMPARE(driver.ScreenDiffersFromState(), QString());
        QCOMPARE(driver.BoardPixel(1, 1, 15, 15), colours.Square);
        QCOMPARE(driver.Memo1()->palette().color(QPalette::Base), colours.Paper);
    }

    // The light theme on a light desktop is the window's usual look, pixel for pixel: the form as
    // scripts/screenshot renders it after start-up into docs/screenshot.png. The menu bar and the
    // status line around it are the toolkit's, in the desktop's palette (checked above), and
    // other parts of the program add to them.
    void LightLookIsTheUsualOne()
    {
        const QImage usual(QStringLiteral(SKERROW_SOURCE_DIR "/docs/screenshot.png"));
        QVERIFY(!usual.isNull());
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const QImage shown = window.grab().toImage().convertToFormat(usual.format());
        QCOMPARE(shown.size(), usual.size());
        const QRect form = window.Form().geometry();
        int differing = 0;
        for (int y = form.top(); y <= form.bottom(); ++y)
            for (int x = form.left(); x <= form.right(); ++x)
                differing += shown.pixel(x, y) != usual.pixel(x, y);
        QCOMPARE(differing, 0);
    }
};

SKERROW_TEST_MAIN(ThemeTest)
#include "ThemeTest.moc"

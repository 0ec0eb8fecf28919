// Thousands of random player actions on the real window; after each one the position must still
// obey every rule and no run-time error may have reached the player.
#include "FormDriver.h"
#include "TestMain.h"

#include "Support.h"
#include "ui/draw/StringGrid.h"

#include <QCheckBox>
#include <QPushButton>

#include <random>
#include <tuple>
#include <vector>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Takes a long random walk: each step rolls a number below 100, turns it into one player action on
// the window, and then checks the position and the count of run-time errors. The random choices
// come from one seeded generator, so the seed in a failure message lets the walk be repeated; the
// environment can replace the seed and the number of steps. Ship counts before and after each step
// show which actions took effect. Those totals must pass a minimum at the end, since a walk that
// changed nothing would prove nothing.
unsigned SeedFromEnvironment(unsigned Default)
{
    const QByteArray text = qgetenv("SKERROW_MONKEY_SEED");
    // An unset and an empty variable both give the default; text that is not a number gives seed
    // 0.
    return text.isEmpty() ? Default : text.toUInt();
}

int StepsFromEnvironment(int Default)
{
    const QByteArray text = qgetenv("SKERROW_MONKEY_STEPS");
    // Text that is not a number gives 0 steps. The loop then does not run and the test fails at
    // its end, because 0 > 0 is false.
    return text.isEmpty() ? Default : text.toInt();
}

// Lists squares, not ships, so a ship of four squares appears four times and is picked more often
// than a small one. Squares whose text begins with a question mark are left out.
std::vector<std::pair<int, int>> PlacedSquares(const TPuzzle& Puzzle)
{
    std::vector<std::pair<int, int>> squares;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (IsPart(Puzzle.Cell(c, r)) && Puzzle.Cell(c, r)[0] != '?')
                squares.emplace_back(c, r);
    return squares;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void RandomPlayKeepsThePositionSound()
    {
        const unsigned seed = SeedFromEnvironment(20261221);
        const int steps = StepsFromEnvironment(8000);
        // Printed before the first step, so that the seed is known even if the program crashes on
        // the way.
        qInfo("monkey seed %u, %d steps (SKERROW_MONKEY_SEED / SKERROW_MONKEY_STEPS)", seed, steps);
        std::mt19937 random(seed);
        // Gives 0 to Below - 1. Below must be at least 1, which is why lists are tested for being
        // empty before one of their entries is rolled.
        auto roll = [&](int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(random); };

        TFormDriver driver;
        TForm1& form = driver.Form();
        // The counter belongs to the application, not to this form, so only its growth from here
        // on counts.
        const int errorsBefore = TApplication::ErrorsReported();
        const QSize board = driver.BoardGrid()->size();

        int placements = 0, removals = 0, undone = 0;
        auto shipsOnBoard = [&] {
            int count = 0;
            // Total less Available is the number of this kind on the board: with 3 in all and 1
            // left, 2 are placed.
            for (const TShiprec& ship : form.Puzzle().Ships())
                count += ship.Total - ship.Available;
            return count;
        };
        for (int step = 0; step < steps; ++step) {
            const int shipsBefore = shipsOnBoard();
            // Out of 100 rolls about 55 are board clicks, 30 double-clicks, 5 case choices, 4
            // check box clicks, 1 a reload, 2 undo or redo and 3 Show me.
            const int action = roll(100);
            QString what;
            if (action < 55) {
                // A click anywhere on the board grid; choose one of the offered ships, or none.
                const QPoint point(roll(board.width()), roll(board.height()));
                // This first click only learns what is offered and chooses nothing; a second click
                // at the same point, made three times out of four, takes a ship.
                QStringList offered = driver.ClickBoardAt(point);
                if (!offered.isEmpty() && roll(4) != 0)
                    driver.ClickBoardAt(point, offered[roll(static_cast<int>(offered.size()))]);
                what = QStringLiteral("click at %1,%2").arg(point.x()).arg(point.y());
            } else if (action < 85) {
                // Anywhere on the grid, or on a placed ship half of the time.
                int col = roll(GridSize), row = roll(GridSize);
                const std::vector<std::pair<int, int>> ships = PlacedSquares(form.Puzzle());
                // With no ship placed the second roll is skipped, and the square rolled above
                // stands.
                if (!ships.empty() && roll(2) == 0)
                    std::tie(col, row) = ships[static_cast<std::size_t>(roll(static_cast<int>(ships.size())))];
                driver.DoubleClickSquare(col, row);
                what = QStringLiteral("double-click on %1,%2").arg(col).arg(row);
            } else if (action < 90) {
                driver.SelectCase(roll(CaseCount));
                what = QStringLiteral("case choice");
            } else if (action < 94) {
                driver.ClickWidget(driver.CheckBox1());
                what = QStringLiteral("check box");
            } else if (action < 95) {
                driver.ClickWidget(driver.DefcaseBtn());
                what = QStringLiteral("reload");
            } else if (action < 97) {
                // Undo comes twice as often as redo.
                const bool undo = roll(3) != 0;
                driver.PressKeys(undo ? QKeySequence(Qt::CTRL | Qt::Key_Z) : QKeySequence(Qt::CTRL | Qt::Key_Y));
                what = undo ? QStringLiteral("undo") : QStringLiteral("redo");
            } else {
                driver.ClickWidget(driver.ShowMeBtn());
                what = QStringLiteral("show me");
            }
            placements += action < 55 && shipsOnBoard() == shipsBefore + 1;
            // Only a changed number of ships counts, so an undo that leaves the number as it was
            // is not seen here.
            undone += action >= 95 && action < 97 && shipsOnBoard() != shipsBefore;
            removals += action >= 55 && action < 85 && shipsOnBoard() == shipsBefore - 1;
            const std::string broken = CheckInvariants(form.Puzzle());
            // A failed check leaves the test at once, so the message names the first step that
            // broke a rule.
            QVERIFY2(broken.empty(), qPrintable(QStringLiteral("step %1 (%2), seed %3: %4")
                                                    .arg(step)
                                                    .arg(what)
                                                    .arg(seed)
                                                    .arg(QString::fromStdString(broken))));
            QVERIFY2(TApplication::ErrorsReported() == errorsBefore,
                     qPrintable(QStringLiteral("run-time error at step %1 (%2), seed %3: %4")
                                    .arg(step).arg(what).arg(seed).arg(driver.Messages.join(" | "))));
        }
        qInfo("%d ships placed and %d removed through the window, %d changed by undo or redo", placements,
              removals, undone);
        // The walk must have played, not just clicked around.
        QVERIFY(placements > steps / 20);
        // With 8000 steps the walk needs more than 400 placements, 200 removals and 40 changes by
        // undo or redo.
        QVERIFY(removals > steps / 40);
        QVERIFY(undone > steps / 200);
        // Everything the monkey saw in a message box was a congratulation for a real solution.
        for (const QString& message : driver.Messages)
            QVERIFY2(message.startsWith("Congratulations!"), qPrintable(message));
    }
};

SKERROW_TEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"

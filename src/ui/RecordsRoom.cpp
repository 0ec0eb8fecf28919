/*
 * Turns a finished game into a record and shows what the record store answers. Record takes a
 * snapshot of the board through SolveOf and hands it to the store. The answer comes back later
 * through Written, which adds to a congratulation still open or emits News. Without a records
 * folder no store is made, so Record does nothing and the statistics action only reports that.
 */
#include "ui/RecordsRoom.h"

#include "engine/Logic.h"
#include "engine/PuzzleCode.h"
#include "engine/Solver.h"
#include "game/Game.h"
#include "records/Records.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Language.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>

namespace skerrow {

namespace {

// The first words of the congratulation, which the best time joins.
QString Congratulation() { return Tr("Messages", "Congratulations!"); }

} // namespace

// Finished is kept in UTC, whatever zone the clock gave. The help counts come from the game
// itself, but Shows must come from the caller.
TSolve SolveOf(const TGame& Game, double Seconds, int Shows, const QDateTime& Finished)
{
    const TPuzzleDef& puzzle = *Game.Puzzle().Definition();
    TSolve solve;
    solve.Finished = Finished.toUTC();
    solve.Puzzle = QString::fromStdString(PuzzleCode(puzzle));
    solve.Name = QString::fromStdString(puzzle.Name());
    // Graded as when it was opened; a puzzle of several solutions has no grade to compare.
    if (const TSolveResult Settled = Solve(puzzle, 2); Settled.Count == 1 && !Settled.Undecided)
        solve.Grade = QString::fromLatin1(GradeName(QuickGrade(puzzle)));
    solve.Width = puzzle.Width();
    solve.Height = puzzle.Height();
    solve.Seconds = Seconds;
    solve.Hints = Game.HintsGiven();
    solve.Checks = Game.ChecksMade();
    solve.Shows = Shows;
    return solve;
}

TRecordsRoom::TRecordsRoom(QWidget& Shell, TForm1& Played, const TOutside& Outside)
    : QObject(&Shell), Window(Shell), Form(Played), Wall(Outside.Wall),
      Opening(new QAction(Tr("Menus", "S&tatistics…"), &Shell))
{
    Opening->setObjectName(QStringLiteral("StatisticsAction"));
    connect(Opening, &QAction::triggered, this, Guarded([this] { OpenStatistics(); }));
    if (!Outside.RecordsFolder.isEmpty()) {
        Records = new TRecords(Outside.RecordsFolder,
                               Outside.RecordsModule.isEmpty() ? TRecords::DefaultModulePath() : Outside.RecordsModule,
                               this);
        connect(Records, &TRecords::Written, this, [this](const QString& BestLine, const QString& Problem) {
            // Guarded returns a callable, called on the spot, so the references it captures are
            // still valid.
            Guarded([&] { Written(BestLine, Problem); })();
        });
        connect(Records, &TRecords::News, this, &TRecordsRoom::News);
    }
    // Painted is tested before the exchange, so a change of the game before the first paint leaves
    // Prepared false and a later one can still prepare.
    connect(&Form, &TForm1::GameChanged, this, [this] {
        if (Painted && Records && !std::exchange(Prepared, true))
            Records->Prepare();
    });
}

TRecordsRoom::~TRecordsRoom() = default;

void TRecordsRoom::FirstPainted() { Painted = true; }

void TRecordsRoom::Record(double Seconds, int Shows)
{
    if (!Records)
        return;
    // The solve itself now sets the store to work, so later changes of the game need not call
    // Prepare.
    Prepared = true;
    Records->Add(SolveOf(Form.Game(), Seconds, Shows, Wall()));
}

void TRecordsRoom::Written(const QString& BestLine, const QString& Problem)
{
    // Problem and BestLine are handled independently: one answer may carry both.
    if (!Problem.isEmpty())
        emit News(Problem);
    if (BestLine.isEmpty())
        return;
    // The box is known only by its opening words, so its text must keep starting with
    // Congratulation().
    for (QMessageBox* box : Form.findChildren<QMessageBox*>())
        if (box->isVisible() && box->text().startsWith(Congratulation())) {
            box->setText(box->text() + QLatin1Char('\n') + BestLine);
            return;
        }
    emit News(BestLine);
}

void TRecordsRoom::OpenStatistics()
{
    if (!Records) {
        emit News(Tr("Status", "No records are kept in this window."));
        return;
    }
    // One window at a time, and its figures fresh: one open already makes way for a new one.
    if (Statistics)
        Statistics->close();
    Statistics = Records->OpenStatistics(&Window);
    if (Statistics)
        Statistics->show();
}

} // namespace skerrow

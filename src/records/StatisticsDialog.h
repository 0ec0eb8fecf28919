// The statistics window (Game ▸ Statistics…): the streak of daily puzzles, the figures per size
// and grade, the last ten solves and the chart of the last 30 days.
#pragma once

#include "records/Statistics.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QTableWidget;

namespace skerrow {

class TSolveChart;

class TStatisticsDialog : public QDialog {
public:
    // Shows Statistics, their finish times read in Zone. News, when there is any, says what
    // became of the records as they opened (a damaged file set aside).
    TStatisticsDialog(const TStatistics& Statistics, const QTimeZone& Zone, const QString& News, QWidget* Parent = nullptr);

    QLabel* News() const { return NewsLine; }
    QLabel* Streak() const { return StreakLine; }
    QTableWidget* Groups() const { return GroupTable; }
    QTableWidget* Last() const { return LastTable; }
    TSolveChart* Chart() const { return SolveChart; }

private:
    // The three parts of the window, each setting its table or chart.
    QGroupBox* NewGroupsBox(const TStatistics& Statistics);
    QGroupBox* NewLastBox(const TStatistics& Statistics, const QTimeZone& Zone);
    QGroupBox* NewChartBox(const TStatistics& Statistics, const QTimeZone& Zone);

    QLabel* NewsLine;
    QLabel* StreakLine;
    QTableWidget* GroupTable;
    QTableWidget* LastTable;
    TSolveChart* SolveChart;
};

// "3 days in a row"; "none yet" for 0.
QString StreakText(int Days);
// "2 hints, 1 check", "none", or "yes" for help the counts do not tell.
QString HelpText(const TSolve& Solve);

// The statistics window over the records in Folder, opened on this thread, today by the local
// clock; a child of Parent, deleted when closed.
QDialog* OpenStatisticsWindow(const QString& Folder, QWidget* Parent);

} // namespace skerrow

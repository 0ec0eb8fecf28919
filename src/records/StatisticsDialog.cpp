/*
 * Shows the statistics in a dialog: a line of news, the streak, two tables side by side and the
 * chart below them. OpenStatisticsWindow reads the records, has Tally work out the figures and
 * passes them to the constructor, which fills the widgets once; nothing here refreshes them later.
 * The box builders store the tables and the chart in members, so they must run before FitTable
 * measures the filled tables. Widgets hang under the dialog as parent, and Qt deletes them with
 * it.
 */
#include "records/StatisticsDialog.h"

#include "records/RecordBook.h"
#include "records/SolveChart.h"
#include "ui/Language.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace skerrow {

namespace {

// Makes a read-only table without rows, owned by Parent. The caller sets the number of rows before
// filling cells with Put.
QTableWidget* NewTable(const QStringList& Headers, const QString& Name, QWidget* Parent)
{
    auto* Table = new QTableWidget(0, static_cast<int>(Headers.size()), Parent);
    Table->setObjectName(Name);
    Table->setHorizontalHeaderLabels(Headers);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setAlternatingRowColors(true);
    Table->setWordWrap(false);
    Table->horizontalHeader()->setHighlightSections(false);
    return Table;
}

void Put(QTableWidget* Table, int Row, int Column, const QString& Text, Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The table takes ownership of the item, so it is not deleted here.
    auto* Item = new QTableWidgetItem(Text);
    Item->setTextAlignment(Align);
    Table->setItem(Row, Column, Item);
}

QString TimeOrNone(const std::optional<double>& Seconds)
{
    // A dash stands for a group without a usable unassisted time.
    return Seconds ? TimeText(*Seconds) : QStringLiteral("–");
}

// Fits a table to its columns and to Rows rows (at least), so that only a long table scrolls.
void FitTable(QTableWidget* Table, int Rows)
{
    // All rows get one fixed height, so that the height set at the end is exactly Rows of them.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 8);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Needs the cells filled already. The horizontal scroll bar is off, so the minimum width below
    // has to hold every column.
    Table->resizeColumnsToContents();
    const bool Scrolls = Table->rowCount() > Rows;
    Table->setVerticalScrollBarPolicy(Scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int Frame = 2 * Table->frameWidth();
    // The width comes from the size hint because the bar has not been laid out yet.
    const int Bar = Scrolls ? Table->verticalScrollBar()->sizeHint().width() : 0;
    // Measured before the last column is set to stretch; after that the header's length would
    // follow the width of the widget, not of the contents.
    Table->setMinimumWidth(Table->horizontalHeader()->length() + Frame + Bar);
    Table->horizontalHeader()->setStretchLastSection(true);
    // Set by Rows, not by the real number of rows: a shorter table keeps blank space, a longer one
    // scrolls.
    Table->setFixedHeight(Table->horizontalHeader()->sizeHint().height() + Rows * Table->verticalHeader()->defaultSectionSize() + Frame);
}

} // namespace

QString StreakText(int Days)
{
    // One day has a text of its own, since the counted text is in the plural.
    return Days == 0 ? Tr("Statistics", "none yet")
                     : (Days == 1 ? Tr("Statistics", "1 day in a row") : Tr("Statistics", "%1 days in a row").arg(Days));
}

QString HelpText(const TSolve& Solve)
{
    // Collects a part for each kind of help with a count above zero: two hints and one check give
    // "2 hints, 1 check".
    QStringList Used;
    if (Solve.Hints > 0)
        Used.append(Solve.Hints == 1 ? Tr("Statistics", "1 hint") : Tr("Statistics", "%1 hints").arg(Solve.Hints));
    if (Solve.Checks > 0)
        Used.append(Solve.Checks == 1 ? Tr("Statistics", "1 check") : Tr("Statistics", "%1 checks").arg(Solve.Checks));
    if (Solve.Shows > 0)
        Used.append(Tr("Statistics", "%1 × Show me").arg(Solve.Shows));
    if (!Used.isEmpty())
        return Used.join(QStringLiteral(", "));
    // Reached when all counts are zero; a solve can still be marked as assisted, and then only the
    // fact of help can be told.
    return Solve.Assisted ? Tr("Statistics", "yes") : Tr("Statistics", "none");
}

TStatisticsDialog::TStatisticsDialog(const TStatistics& Statistics, const QTimeZone& Zone, const QString& Text, QWidget* Parent)
    : QDialog(Parent)
{
    setWindowTitle(Tr("Statistics", "Statistics"));
    setObjectName(QStringLiteral("statistics"));
    auto* Layout = new QVBoxLayout(this);

    NewsLine = new QLabel(Text, this);
    NewsLine->setObjectName(QStringLiteral("news"));
    NewsLine->setWordWrap(true);
    // A hidden widget takes no room in the layout, so without news the streak moves to the top.
    NewsLine->setVisible(!Text.isEmpty());
    Layout->addWidget(NewsLine);

    StreakLine = new QLabel(Tr("Statistics", "Daily puzzles: %1").arg(StreakText(Statistics.Streak)), this);
    StreakLine->setObjectName(QStringLiteral("streak"));
    Layout->addWidget(StreakLine);

    auto* Tables = new QHBoxLayout;
    Layout->addLayout(Tables);
    // The factors 2 and 3 share out the width, with more for the last solves, whose names and
    // dates are longer.
    Tables->addWidget(NewGroupsBox(Statistics), 2);
    Tables->addWidget(NewLastBox(Statistics, Zone), 3);
    // Rarely more than a few sizes and grades; a long list scrolls past the height of the last solves.
    FitTable(GroupTable, std::clamp(static_cast<int>(GroupTable->rowCount()), 3, LastSolvesShown));
    FitTable(LastTable, LastSolvesShown);
    // The tables have a fixed height, so the stretch lets the chart take up the height gained when
    // the window grows.
    Layout->addWidget(NewChartBox(Statistics, Zone), 1);

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box reports it as rejected, not accepted.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
    // The focus on Close, not on a table's first cell: Enter and Escape close, Tab reaches the tables.
    Buttons->button(QDialogButtonBox::Close)->setDefault(true);
    Buttons->button(QDialogButtonBox::Close)->setFocus();
}

QGroupBox* TStatisticsDialog::NewGroupsBox(const TStatistics& Statistics)
{
    auto* GroupBox = new QGroupBox(Tr("Statistics", "By size and grade"), this);
    auto* GroupLayout = new QVBoxLayout(GroupBox);
    // The order of these headers must match the column numbers given to Put below.
    GroupTable = NewTable({Tr("Statistics", "Puzzles"), Tr("Statistics", "Solved"), Tr("Statistics", "Unassisted"), Tr("Statistics", "Best"),
                           Tr("Statistics", "Median")},
                          QStringLiteral("groups"), GroupBox);
    GroupTable->setRowCount(static_cast<int>(Statistics.Groups.size()));
    for (int Row = 0; Row < GroupTable->rowCount(); ++Row) {
        const TGroupFigures& Group = Statistics.Groups[Row];
        constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
        Put(GroupTable, Row, 0, GroupTitle(Group.Grade, Group.Width, Group.Height));
        Put(GroupTable, Row, 1, QString::number(Group.Solved), Right);
        Put(GroupTable, Row, 2, QString::number(Group.Unassisted), Right);
        Put(GroupTable, Row, 3, TimeOrNone(Group.Best), Right);
        Put(GroupTable, Row, 4, TimeOrNone(Group.Median), Right);
    }
    GroupLayout->addWidget(GroupTable);
    // Takes up the spare height, so that a short table stays at the top of its box beside the
    // taller one.
    GroupLayout->addStretch();
    return GroupBox;
}

QGroupBox* TStatisticsDialog::NewLastBox(const TStatistics& Statistics, const QTimeZone& Zone)
{
    auto* LastBox = new QGroupBox(Tr("Statistics", "Last %1 solves").arg(LastSolvesShown), this);
    auto* LastLayout = new QVBoxLayout(LastBox);
    LastTable = NewTable({Tr("Statistics", "Finished"), Tr("Statistics", "Puzzle"), Tr("Statistics", "Grade and size"), Tr("Statistics", "Time"),
                          Tr("Statistics", "Help")},
                         QStringLiteral("last"), LastBox);
    // The rows must exist before Put sets cells in them. Tally has already limited the list to
    // LastSolvesShown.
    LastTable->setRowCount(static_cast<int>(Statistics.Last.size()));
    for (int Row = 0; Row < LastTable->rowCount(); ++Row) {
        const TSolve& Solve = Statistics.Last[Row];
        // An invalid finish time would format as an empty text, so it gets a dash. Valid ones are
        // shown in the zone that Tally used for the days.
        const QString When = Solve.Finished.isValid() ? Solve.Finished.toTimeZone(Zone).toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                                      : QStringLiteral("–");
        Put(LastTable, Row, 0, When);
        // A solve without a name is listed by its Puzzle text, so the cell does not stay blank for
        // want of a name.
        Put(LastTable, Row, 1, Solve.Name.isEmpty() ? Solve.Puzzle : Solve.Name);
        Put(LastTable, Row, 2, GroupTitle(Solve.Grade, Solve.Width, Solve.Height));
        Put(LastTable, Row, 3, TimeText(Solve.Seconds), Qt::AlignRight | Qt::AlignVCenter);
        Put(LastTable, Row, 4, HelpText(Solve));
    }
    LastLayout->addWidget(LastTable);
    LastLayout->addStretch();
    return LastBox;
}

QGroupBox* TStatisticsDialog::NewChartBox(const TStatistics& Statistics, const QTimeZone& Zone)
{
    auto* ChartBox = new QGroupBox(Tr("Statistics", "Solve times, last %1 days").arg(ChartDays), this);
    auto* ChartLayout = new QVBoxLayout(ChartBox);
    SolveChart = new TSolveChart(ChartBox);
    // Passes the same first and last day by which Tally chose the points, so these fall within the
    // plot.
    SolveChart->SetSeries(Statistics.Chart, Statistics.ChartFirst, Statistics.ChartLast, Zone);
    ChartLayout->addWidget(SolveChart);
    return ChartBox;
}

QDialog* OpenStatisticsWindow(const QString& Folder, QWidget* Parent)
{
    // One zone serves both the counting of days and the times shown, so the two agree.
    const QTimeZone Zone = QTimeZone::systemTimeZone();
    TRecordBook Book(Folder);
    QString Problem;
    const QList<TSolve> Solves = Book.Solves(&Problem);
    QString News = Book.News();
    // News from the book goes first; a problem with reading is told only when there is none. The
    // window opens in either case, with whatever solves were returned.
    if (News.isEmpty() && !Problem.isEmpty())
        News = Tr("Statistics", "The records cannot be read (%1).").arg(Problem);
    auto* Window = new TStatisticsDialog(Tally(Solves, QDate::currentDate(), Zone), Zone, News, Parent);
    // The window deletes itself when closed, so the caller must not keep using the pointer after
    // that. It is returned without being shown; that is left to the caller.
    Window->setAttribute(Qt::WA_DeleteOnClose);
    return Window;
}

} // namespace skerrow

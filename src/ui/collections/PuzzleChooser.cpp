/*
 * Shows a collection as a table and reports the puzzle the player picks through the Chosen signal.
 * The table model copies no puzzle data: each cell is read from the collection, or through the
 * Kept callback for state and time, when the view asks for it. Refresh and RefreshGrade therefore
 * only announce that cells changed, and the view reads them again. The summary line is the
 * exception, as it walks the whole collection each time it is written. Column widths come from
 * sample texts rather than from the rows, and the dialog's starting width is worked out from those
 * columns, so the table is set up first.
 */
#include "ui/collections/PuzzleChooser.h"

#include "game/GameClock.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace skerrow {

namespace {

// The order here is the order on screen and also the index into Headers, so a new column needs its
// title at the same place there. ColumnCount stays last to remain the count.
enum TColumn { cNumber, cName, cSize, cFleet, cGrade, cState, cTime, ColumnCount };

// The texts are only marked for translation here; headerData looks each one up when it is asked
// for.
constexpr std::array<const char*, ColumnCount> Headers = {
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "No."),   QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Name"),
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Size"),  QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Fleet"),
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Grade"), QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "State"),
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Time")};

// The grades as the list shows them (GradeShown), for the translators.
constexpr const char* GradesShown[] = {
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Easy"),      QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Medium"),
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Hard"),      QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Expert"),
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Search"),    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "More than one solution"),
    QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "No solution"), QT_TRANSLATE_NOOP("skerrow::TPuzzleChooser", "Undecided")};

// A null Kept counts as untouched. That case breaks out of the switch to the final return, so the
// one text serves both.
QString StateText(const TKeptPosition* Kept)
{
    switch (Kept ? Kept->State() : TPlayState::Untouched) {
    case TPlayState::Untouched: break;
    case TPlayState::InProgress: return TPuzzleChooser::tr("In progress");
    case TPlayState::Solved: return TPuzzleChooser::tr("Solved");
    }
    return TPuzzleChooser::tr("Untouched");
}

// The room a column needs for the widest of Texts, with the margins of its cells.
int Widest(const QFontMetrics& Metrics, const QStringList& Texts)
{
    int width = 0;
    for (const QString& text : Texts)
        width = std::max(width, Metrics.horizontalAdvance(text));
    return width + 24;
}

} // namespace

// The collection's puzzles as the list's rows, read when the list shows them.
class TChooserRows : public QAbstractTableModel {
public:
    TChooserRows(const TCollection& Collection, TPuzzleChooser::TKeptOf KeptOf, QObject* Parent)
        : QAbstractTableModel(Parent), Puzzles(Collection), Kept(std::move(KeptOf))
    {
    }

    int rowCount(const QModelIndex& Parent) const override
    {
        // A flat table: only the invalid root index has rows, and a cell has none beneath it.
        return Parent.isValid() ? 0 : static_cast<int>(Puzzles.Size());
    }
    int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= ColumnCount)
            return {};
        return TPuzzleChooser::tr(Headers[static_cast<std::size_t>(Section)]);
    }

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (!Index.isValid())
            return {};
        // Numbers and times are set to the right so that their digits line up; this is answered
        // without looking up the puzzle.
        if (Role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Index.column() == cNumber || Index.column() == cTime ? Qt::AlignRight | Qt::AlignVCenter
                                                                                            : Qt::AlignLeft | Qt::AlignVCenter);
        const std::size_t row = static_cast<std::size_t>(Index.row());
        const TPuzzleDef& def = *Puzzles.Puzzle(row);
        // A fleet of many kinds of ship, wider than its column, reads whole in its tooltip.
        if (Role == Qt::ToolTipRole && Index.column() == cFleet)
            return QString::fromStdString(FleetShown(def.Fleet()));
        if (Role != Qt::DisplayRole)
            return {};
        switch (Index.column()) {
        case cNumber: return Index.row() + 1;
        case cName: return QString::fromStdString(def.Name());
        case cSize: return QStringLiteral("%1 \u00d7 %2").arg(def.Width()).arg(def.Height());
        case cFleet: return QString::fromStdString(FleetShown(def.Fleet()));
        // GradeShown's text is the key of the translation, so its wording has to match an entry of
        // GradesShown to be found. The temporary string lives until tr has made its own QString.
        case cGrade: return TPuzzleChooser::tr(GradeShown(Puzzles.Grade(row)).c_str());
        case cState: return StateText(Kept(Index.row()));
        case cTime: {
            const TKeptPosition* kept = Kept(Index.row());
            // A clock below one second leaves the cell blank, as does a puzzle with nothing kept.
            return kept && kept->Clock.Seconds >= 1 ? QString::fromStdString(ClockText(kept->Clock.Seconds)) : QString();
        }
        default: return {};
        }
    }

    void Refresh()
    {
        // An empty collection has no cell to name as first or last, so nothing is announced. The
        // signal covers changed contents only: it does not tell the view of rows added or removed.
        if (!Puzzles.Empty())
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, ColumnCount - 1), {Qt::DisplayRole});
    }
    void RefreshGrade(int Row) { emit dataChanged(index(Row, cGrade), index(Row, cGrade), {Qt::DisplayRole}); }

private:
    const TCollection& Puzzles;
    TPuzzleChooser::TKeptOf Kept;
};

// Kept is declared before Rows, so it is already filled when the model copies it; KeptOf has been
// moved from by then and must not be used again.
TPuzzleChooser::TPuzzleChooser(const TCollection& Collection, TKeptOf KeptOf, int Current, QWidget* Parent)
    : QDialog(Parent), Puzzles(Collection), Kept(std::move(KeptOf)), Rows(new TChooserRows(Collection, Kept, this)),
      Table(new QTableView(this)), Summary(new QLabel(this)), Note(new QLabel(this))
{
    setObjectName(QStringLiteral("PuzzleChooser"));
    setWindowTitle(tr("Choose puzzle"));
    Summary->setObjectName(QStringLiteral("ChooserSummary"));
    // Plain text, so that a title with markup characters reads as it is written.
    Summary->setTextFormat(Qt::PlainText);
    Note->setObjectName(QStringLiteral("ChooserNote"));
    Note->setTextFormat(Qt::PlainText);
    Note->setWordWrap(true);
    Note->hide();

    SetUpTable();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* play = buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
    play->setObjectName(QStringLiteral("PlayButton"));
    play->setDefault(true);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CloseButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Table, 1);
    layout->addWidget(Note);
    layout->addWidget(buttons);

    // One click plays the puzzle; Enter (the Play button) the one selected.
    connect(Table, &QAbstractItemView::clicked, this, [this](const QModelIndex& Index) { emit Chosen(Index.row()); });
    // Without a current row, as in an empty collection, Play does nothing. The box's accepted
    // signal is not connected here, so pressing Play does not by itself close the dialog.
    connect(play, &QPushButton::clicked, this, [this] {
        if (Table->currentIndex().isValid())
            emit Chosen(Table->currentIndex().row());
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A place outside the collection falls back to the first row: of 10 puzzles, 9 is kept, while
    // 10 and -1 both become 0.
    const int selected = Current >= 0 && static_cast<std::size_t>(Current) < Collection.Size() ? Current : 0;
    if (!Collection.Empty()) {
        Table->setCurrentIndex(Rows->index(selected, cName));
        Table->scrollTo(Rows->index(selected, cName), QAbstractItemView::PositionAtCenter);
    }
    Table->setFocus();
    ShowSummary();
    // This comes after SetUpTable because the width adds up the column sizes set there; 760 is the
    // least it can be.
    resize(std::max(760, WidthShowingNames(*layout)), 480);
}

// The model, the table and the labels are children of the dialog, so Qt deletes them with it. The
// model has its own copy of Kept and does not depend on the dialog's.
TPuzzleChooser::~TPuzzleChooser() = default;

// A list of set row heights and column widths: nothing is measured row by row, however long the
// list.
void TPuzzleChooser::SetUpTable()
{
    Table->setObjectName(QStringLiteral("PuzzleTable"));
    Table->setAccessibleName(tr("Puzzles"));
    // The model goes in before the header is set up: the header has no sections to size until the
    // model gives it columns.
    Table->setModel(Rows);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setWordWrap(false);
    Table->setShowGrid(false);
    Table->setAlternatingRowColors(true);
    Table->setCornerButtonEnabled(false);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(QFontMetrics(Table->font()).height() + 8);
    QHeaderView* header = Table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // This must follow the call for the whole header, which would set the name column back to
    // Fixed.
    header->setSectionResizeMode(cName, QHeaderView::Stretch);
    header->setHighlightSections(false);
    SizeColumns();
}

// Each column as wide as its title and the widest text it can show, in the player's language.
void TPuzzleChooser::SizeColumns()
{
    const QFontMetrics metrics(Table->font());
    QHeaderView* header = Table->horizontalHeader();
    // Fixed stops the player from dragging a column, but resizeSection still applies. The name
    // column is left out below because it stretches.
    const auto size = [&](TColumn Column, QStringList Texts) {
        Texts << Rows->headerData(Column, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(Column, Widest(metrics, Texts));
    };
    QStringList grades;
    for (const char* grade : GradesShown)
        grades << tr(grade);
    size(cNumber, {QStringLiteral("10000")});
    size(cSize, {QStringLiteral("15 \u00d7 15")});
    // As wide as the usual fleet of the largest board.
    size(cFleet, {QStringLiteral("5 \u00d72, 4 \u00d73, 3 \u00d74, 2 \u00d75, 1 \u00d76")});
    size(cGrade, grades);
    size(cState, {tr("In progress"), tr("Solved"), tr("Untouched")});
    size(cTime, {QStringLiteral("10:00:00")});
}

// Wide enough that the names, the one column that takes the room left, show whole: a generated
// puzzle's on a large board or a pasted collection's, beside the other columns and the scroll bar.
int TPuzzleChooser::WidthShowingNames(const QLayout& Layout) const
{
    const QStringList names = {Rows->headerData(cName, Qt::Horizontal, Qt::DisplayRole).toString(),
                               QStringLiteral("Medium 12x12 #48213"), QStringLiteral("Shared puzzle (10000)")};
    int width = Widest(QFontMetrics(Table->font()), names) + Table->verticalScrollBar()->sizeHint().width() +
                2 * Table->frameWidth() + Layout.contentsMargins().left() + Layout.contentsMargins().right();
    // The name column's present size is skipped, as its share is already in width from the sample
    // names.
    for (int column = 0; column < ColumnCount; ++column)
        if (column != cName)
            width += Table->horizontalHeader()->sectionSize(column);
    return width;
}

void TPuzzleChooser::ShowSummary()
{
    // Puzzles with nothing kept, or kept but untouched, add to neither count. With 10 puzzles, 3
    // solved and 2 in progress, the line ends "10 puzzles, 3 solved, 2 in progress" and the other
    // 5 go unmentioned.
    int solved = 0, started = 0;
    for (std::size_t i = 0; i < Puzzles.Size(); ++i)
        if (const TKeptPosition* kept = Kept(static_cast<int>(i))) {
            solved += kept->State() == TPlayState::Solved;
            started += kept->State() == TPlayState::InProgress;
        }
    const QString count = Puzzles.Size() == 1 ? tr("1 puzzle") : tr("%1 puzzles").arg(Puzzles.Size());
    Summary->setText(tr("%1: %2, %3 solved, %4 in progress")
                         .arg(QString::fromStdString(Puzzles.Title()), count)
                         .arg(solved)
                         .arg(started));
}

void TPuzzleChooser::Refresh()
{
    Rows->Refresh();
    ShowSummary();
}

// The summary is not rewritten, since it counts states and no grades.
void TPuzzleChooser::RefreshGrade(int Index)
{
    Rows->RefreshGrade(Index);
}

// The text stays under the list until a later call replaces it.
void TPuzzleChooser::Refuse(const QString& Why)
{
    Note->setText(Why);
    Note->show();
}

} // namespace skerrow

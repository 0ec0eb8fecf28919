/*
 * Presents a TStringGrid to assistive tools as a table with one small object for each cell asked
 * for. Once GridFactory is installed, Qt gets a TGridAccessible for a grid; child, childAt,
 * focusChild and TellCellFocused then reach cells through Cell, which makes the object on first
 * request and afterwards finds it by its stored id. Names and focus are not kept here but read
 * from the grid's callbacks at each question.
 */
#include "ui/draw/GridAccessibility.h"

#include "ui/draw/StringGrid.h"

#include <QAccessible>
#include <QPointer>


namespace skerrow {

namespace {

// A cell has no QObject, so Qt cannot tie its life to one and the table deletes it by id. Owner
// turns null when the grid is destroyed, after which the cell reports itself invalid and answers
// with empty values.
class TCellAccessible : public QAccessibleInterface {
public:
    TCellAccessible(TStringGrid* Grid, int ACol, int ARow) : Owner(Grid), Col(ACol), Row(ARow) {}

    bool isValid() const override { return !Owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner ? Owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind != QAccessible::Name || !Owner || !Owner->OnDescribeCell)
            return {};
        return Owner->OnDescribeCell(Col, Row);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!Owner)
            return {};
        const QRect cell = Owner->CellRect(Col, Row).ToQRect();
        return QRect(Owner->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.focusable = true;
        // The grid must hold the keyboard focus too, the same condition as in focusChild, so both
        // give one answer.
        if (Owner && Owner->OnFocusCell) {
            const TGridCell focused = Owner->OnFocusCell();
            State.focused = Owner->hasFocus() && focused == TGridCell{Col, Row};
        }
        return State;
    }

    int Column() const { return Col; }
    int RowIndex() const { return Row; }

private:
    QPointer<TStringGrid> Owner;
    int Col;
    int Row;
};

QAccessibleInterface* GridFactory(const QString&, QObject* Object)
{
    if (auto* grid = dynamic_cast<TStringGrid*>(Object))
        return new TGridAccessible(grid);
    // Null lets Qt go on to its other factories for objects that are no grid.
    return nullptr;
}

} // namespace

void InstallGridAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(GridFactory);
        installed = true;
    }
}

TGridAccessible::TGridAccessible(TStringGrid* Owner) : QAccessibleWidget(Owner, QAccessible::Table) {}

TGridAccessible::~TGridAccessible()
{
    for (QAccessible::Id id : CellIds)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

// The cast holds because the constructor accepts nothing but a TStringGrid.
TStringGrid* TGridAccessible::Grid() const { return static_cast<TStringGrid*>(widget()); }

int TGridAccessible::childCount() const { return Grid()->ColCount() * Grid()->RowCount(); }

QAccessibleInterface* TGridAccessible::Cell(int ACol, int ARow) const
{
    TStringGrid* grid = Grid();
    if (ACol < 0 || ARow < 0 || ACol >= grid->ColCount() || ARow >= grid->RowCount())
        return nullptr;
    // Must precede the indexing: CellIds starts empty and gets its slots here.
    FitCells();
    const auto index = static_cast<std::size_t>(ARow * grid->ColCount() + ACol);
    if (CellIds[index])
        return QAccessible::accessibleInterface(CellIds[index]);
    auto* cell = new TCellAccessible(grid, ACol, ARow);
    // Registering hands the object to Qt's cache, which owns it until its id is deleted.
    CellIds[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

void TGridAccessible::FitCells() const
{
    const auto count = static_cast<std::size_t>(childCount());
    // The total alone is not enough: 10 by 12 and 12 by 10 both make 120 cells, yet slot 25 is
    // column 5 in the first and column 1 in the second.
    if (CellIds.size() == count && CellCols == Grid()->ColCount())
        return;
    // This destroys the cell objects, so a pointer from Cell must not be kept across a change of
    // the counts.
    for (QAccessible::Id id : CellIds)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    CellIds.assign(count, 0);
    CellCols = Grid()->ColCount();
}

QAccessibleInterface* TGridAccessible::child(int Index) const
{
    const int cols = Grid()->ColCount();
    if (Index < 0 || Index >= childCount())
        return nullptr;
    // With 11 columns, index 25 is column 3, row 2; indexOfChild turns it back as 2 * 11 + 3.
    return Cell(Index % cols, Index / cols);
}

int TGridAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    const auto* cell = dynamic_cast<const TCellAccessible*>(Child);
    return cell ? cell->RowIndex() * Grid()->ColCount() + cell->Column() : -1;
}

QAccessibleInterface* TGridAccessible::childAt(int X, int Y) const
{
    const TGridCell cell = Grid()->MouseToCell(Grid()->mapFromGlobal(QPoint(X, Y)));
    // A point on a grid line or the frame belongs to no cell.
    return cell.Col < 0 ? nullptr : Cell(cell.Col, cell.Row);
}

QAccessibleInterface* TGridAccessible::focusChild() const
{
    if (!Grid()->hasFocus() || !Grid()->OnFocusCell)
        return nullptr;
    const TGridCell focused = Grid()->OnFocusCell();
    return Cell(focused.Col, focused.Row);
}

void TellCellFocused(TStringGrid* Grid, int ACol, int ARow)
{
    if (!QAccessible::isActive())
        return;
    // The cast relies on InstallGridAccessibility having run before the grid's interface was first
    // requested.
    auto* table = static_cast<TGridAccessible*>(QAccessible::queryAccessibleInterface(Grid));
    if (QAccessibleInterface* cell = table ? table->Cell(ACol, ARow) : nullptr) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace skerrow

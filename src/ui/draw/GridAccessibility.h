// What a screen reader is told about an owner-drawn grid: a table whose cells are named by the
// grid's OnDescribeCell ("column 3, row 7: water"), with the cell its OnFocusCell names as the
// focused one. The toolkit asks for these interfaces itself once the factory is installed.
#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace skerrow {

class TStringGrid;

// Makes the toolkit describe every TStringGrid by the interface below. Safe to call again.
void InstallGridAccessibility();

class TGridAccessible : public QAccessibleWidget {
public:
    explicit TGridAccessible(TStringGrid* Grid);
    ~TGridAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;

    TStringGrid* Grid() const;
    // The interface of a cell (made the first time it is asked for), or null off the grid.
    QAccessibleInterface* Cell(int ACol, int ARow) const;

private:
    // Forgets the cells made for another number of columns and rows.
    void FitCells() const;

    mutable std::vector<QAccessible::Id> CellIds;  // by row, then column; 0 until made
    mutable int CellCols = 0;                      // the grid's columns when they were made
};

// Tells a screen reader that the grid's focused cell is now (ACol, ARow).
void TellCellFocused(TStringGrid* Grid, int ACol, int ARow);

} // namespace skerrow

// The chooser: every puzzle of a collection in a list, with its name, size, fleet and grade, and
// the player's state of it (untouched, in progress, solved) with its time. One click on a puzzle
// plays it; Enter plays the one selected, Escape closes the list.
//
// The list asks for the rows it shows only, so a collection of thousands opens as fast as one of
// ten; grades found later fill in as they come (Refresh).
#pragma once

#include "ui/collections/Collection.h"
#include "ui/collections/Progress.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLayout;
class QTableView;

namespace skerrow {

class TChooserRows;

class TPuzzleChooser : public QDialog {
    Q_OBJECT
public:
    // What is kept of the puzzle at a place of the collection, or null for one never played.
    using TKeptOf = std::function<const TKeptPosition*(int Index)>;

    // The puzzles of Collection, which outlives the chooser, the puzzle at Current (-1: none)
    // selected.
    TPuzzleChooser(const TCollection& Collection, TKeptOf KeptOf, int Current, QWidget* Parent);
    ~TPuzzleChooser() override;

    // The grades and the states are shown again; the grade of the puzzle at Index.
    void Refresh();
    void RefreshGrade(int Index);
    // Why the puzzle chosen cannot be played, under the list; the list stays open.
    void Refuse(const QString& Why);

signals:
    void Chosen(int Index);

private:
    void SetUpTable();
    void SizeColumns();
    int WidthShowingNames(const QLayout& Layout) const;
    void ShowSummary();

    const TCollection& Puzzles;
    TKeptOf Kept;
    TChooserRows* Rows;
    QTableView* Table;
    QLabel* Summary;
    QLabel* Note;
};

} // namespace skerrow

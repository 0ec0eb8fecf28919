// The main window: the board, the fleet, the sample cases and the instructions.
//
// The window owns the puzzle and shows it; it keeps no picture of the board of its own. Every cell
// is painted from the puzzle's texts and counters, and the puzzle tells the window which cell or
// whether the fleet changed, so only that is repainted.
#pragma once

#include "model/Puzzle.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace skerrow {

class TRadioGroup;
class TStaticText;
class TStringGrid;

class TForm1 : public QWidget {
public:
    explicit TForm1(TCaseList Cases = SampleCases(), QWidget* Parent = nullptr);
    ~TForm1() override;

    // Components, named after the window's stored description.
    TStaticText* StaticText1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TStringGrid* BoardGrid = nullptr;
    TStringGrid* ShipGrid = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* DefcaseBtn = nullptr;
    TRadioGroup* CasesGrp = nullptr;
    QLabel* NameLbl = nullptr;
    QPushButton* ShowMeBtn = nullptr;
    QLabel* Label2 = nullptr;

    // The ship menu, built the first time it is needed. Items 2i and 2i + 1 place ship class i
    // horizontally and vertically; the Destroyer has only item 6.
    QMenu* ShipsMenu();

    // Event handlers.
    void StaticText1Click();
    void FormActivate();
    void BoardGridClick();
    void PlaceShipClick(QAction* Item);
    void BoardGridDblClick();
    void DefcaseBtnClick();
    void CheckBox1Click();
    void ShowMeBtnClick();

    // The puzzle shown in the window.
    const TPuzzle& Puzzle() const { return Board; }
    // Loads a case and shows its name.
    void LoadCase(int CaseIndex);

    // Runs once, after the window's first paint: for work the first picture does not need.
    std::function<void()> OnFirstPainted;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void CreateControls();
    void CreateInstructions();
    void ConnectPuzzle();
    void PlaceFooter();
    // The board square under the mouse pointer, or -1, -1.
    std::pair<int, int> SquareUnderPointer() const;

    TPuzzle Board;
    QMenu* Menu = nullptr;
    bool Activated = false;
    bool Painted = false;
};

} // namespace skerrow

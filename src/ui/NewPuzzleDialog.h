// Game ▸ New puzzle…: a new puzzle's board, fleet and grade. The board is 6 to 15 squares each
// way; its fleet is the size's usual one, shown as it changes with the size, or so many ships of
// 1 to 5 squares. A fleet that cannot lie on the board without ships touching is refused with the
// reason in the dialog, which stays open.
#pragma once

#include "engine/Generator.h"
#include "engine/Logic.h"
#include "ui/Settings.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLayout;
class QRadioButton;
class QSpinBox;

namespace skerrow {

class TNewPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with the choices made last.
    TNewPuzzleDialog(const TNewPuzzleChoice& Last, TGrade Grade, QWidget* Parent = nullptr);

    TNewPuzzleChoice Choice() const;
    TGrade Grade() const;
    // The board the generator is asked for.
    TBoardPlan Plan() const;

    void accept() override;

private:
    // The rows of the form that set the size and the fleet, with their boxes.
    QLayout* NewSizeRow(const TNewPuzzleChoice& Last);
    QLayout* NewFleetChoice(const TNewPuzzleChoice& Last);
    // The counts follow the size while the usual fleet is chosen; the player's own stay as typed.
    void ShowFleet();
    void HideProblem();

    QSpinBox* WidthBox;
    QSpinBox* HeightBox;
    QRadioButton* UsualFleet;
    QRadioButton* OwnFleet;
    std::array<QSpinBox*, 5> ShipBoxes{};
    std::array<int, 5> OwnCounts{};
    QComboBox* GradeBox;
    QLabel* Problem;
};

// The usual fleet of a size as counts: Counts[i] ships of i + 1 squares.
std::array<int, 5> UsualCounts(int Width, int Height);

} // namespace skerrow

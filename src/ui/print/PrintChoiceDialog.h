// The small dialog of Game ▸ Print… and Export PDF… that asks what to put on paper, filled with
// the choices made last.
#pragma once

#include "ui/print/PrintChoice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace skerrow {

class TPrintChoiceDialog : public QDialog {
public:
    // A dialog titled Title whose button says Go ("Preview…", "Export…"), for the puzzle on the
    // board named Current, filled with Choice.
    TPrintChoiceDialog(const QString& Title, const QString& Go, const QString& Current, const TPrintChoice& Choice,
                       QWidget* Parent);

    TPrintChoice Choice() const;

private:
    void ShowWhat();

    QRadioButton* ThisPuzzle;
    QRadioButton* NewPuzzles;
    QSpinBox* Count;
    QComboBox* Grade;
    QComboBox* Size;
    QComboBox* PerPage;
    QCheckBox* Solutions;
    QComboBox* Paper;
};

} // namespace skerrow

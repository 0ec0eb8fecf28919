// The hints' part of the main window: the hint pane docked beside the board (View ▸ Show hints,
// which the first hint turns on unless the player chose otherwise, and which is remembered), View ▸
// Mark given parts, and the status line's news kept whole. The window grows by the pane's width
// while it is shown, so that the form beside it keeps its own size and look.
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;

namespace skerrow {

class TForm1;
class THintPane;
class TSettings;
class TWholeStatus;

class THintsRoom : public QObject {
    Q_OBJECT
public:
    // Problem is told why a setting could not be kept.
    THintsRoom(QMainWindow& Window, TForm1& Form, TSettings& Settings, std::function<void(const QString&)> Problem);

    // View ▸ Show hints and View ▸ Mark given parts.
    QList<QAction*> ViewActions() const;
    THintPane& Pane() const { return *HintPane; }

private:
    void ShowPane(bool Shown);

    QMainWindow& Window;
    TForm1& Form;
    TSettings& Settings;
    std::function<void(const QString&)> Tell;
    THintPane* HintPane;
    TWholeStatus* Status;
    QAction* ShowHintsAction;
    QAction* GivenMarksAction;
};

} // namespace skerrow

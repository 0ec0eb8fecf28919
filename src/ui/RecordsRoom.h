// The records in the window: each solve written at the congratulation, a new best time told on it
// on a line of its own, and Game ▸ Statistics….
//
// Nothing of the records loads before the first paint (Records.h). They open on their own thread
// at the player's first change of the game after it, so that the first solve is answered as
// quickly as the others, and a window that is only looked at never loads them. The congratulation
// does not wait for the answer: the best time joins the box while it is open, or goes to the
// status line once the box is closed.
#pragma once

#include "records/Solve.h"
#include "ui/Outside.h"

#include <QObject>
#include <QPointer>

class QAction;
class QDialog;
class QWidget;

namespace skerrow {

class TForm1;
class TGame;
class TRecords;

class TRecordsRoom : public QObject {
    Q_OBJECT
public:
    // The records of Outside's folder, none when it is empty, for the game of Form in Window.
    TRecordsRoom(QWidget& Window, TForm1& Form, const TOutside& Outside);
    ~TRecordsRoom() override;

    // Game ▸ Statistics….
    QAction* StatisticsAction() const { return Opening; }

    // The window's first paint is over.
    void FirstPainted();
    // The congratulation of the solve on the board, which took Seconds with Shows "Show me" presses.
    void Record(double Seconds, int Shows);

signals:
    // For the status line: a solve not recorded, a best time told after its box closed, the
    // records damaged and set aside.
    void News(const QString& Text);

private:
    void Written(const QString& BestLine, const QString& Problem);
    void OpenStatistics();

    QWidget& Window;
    TForm1& Form;
    std::function<QDateTime()> Wall;
    TRecords* Records = nullptr;  // none kept without a folder
    QAction* Opening;
    QPointer<QDialog> Statistics;
    bool Painted = false;
    bool Prepared = false;
};

// The solve of the puzzle on Game's board as the records keep it: its code, name, grade (none for
// a puzzle without exactly one solution), size and the help used on the way.
TSolve SolveOf(const TGame& Game, double Seconds, int Shows, const QDateTime& Finished);

} // namespace skerrow

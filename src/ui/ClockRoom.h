// The puzzle's clock in the window: its time in the status line's corner (View ▸ Show timer), and
// Game ▸ Pause (P), which stops the clock and covers the board until the player goes on.
//
// The clock runs while the window is active and the puzzle unsolved; minimising the window pauses
// the game as P does. Another puzzle on the board starts the clock from 0 (as it starts the counts
// of hints and checks again); restarting the same puzzle and "Show me" do not set it back. The
// congratulation stops it for good, for that puzzle. Any change of the game while it is paused
// (an undo, a hint, "Show me", another puzzle) ends the pause first.
//
// The time goes with the kept game (TKeptClock), with the "Show me" presses on the way, which the
// game's own count forgets when the puzzle starts again, so that a restart goes on from both.
#pragma once

#include "game/GameClock.h"
#include "game/SavedGame.h"
#include "model/PuzzleDef.h"

#include <QObject>

#include <memory>
#include <optional>
#include <unordered_map>

class QAction;
class QLabel;
class QMainWindow;
class QTimer;
class QWidget;

namespace skerrow {

class TForm1;
class TSettings;

class TClockRoom : public QObject {
    Q_OBJECT
public:
    // The clock of Form's puzzle in Window, reading the time from Now; its label joins the
    // window's status line.
    TClockRoom(QMainWindow& Window, TForm1& Form, TSettings& Settings, TGameClock::TNow Now);
    ~TClockRoom() override;

    // Game ▸ Pause, checked while paused, greyed once the puzzle is solved; View ▸ Show timer.
    QAction* PauseAction() const { return Pausing; }
    QAction* ShowTimerAction() const { return Showing; }

    const TGameClock& Clock() const { return Timer; }
    bool Paused() const { return Timer.Paused(); }
    // "Show me" presses since the puzzle came on the board.
    int Shows() const { return ShowCount; }

    // The congratulation: the clock stops. True the first time for the puzzle on the board, when
    // the solve is one to record.
    bool Solve();

    // The clock as the game keeps it, and back after a kept game is on the board again (none for a
    // game kept without one).
    TKeptClock Kept() const;
    void Restore(const std::optional<TKeptClock>& Kept);

signals:
    // The clock stopped at a time worth keeping: paused, the window left, the puzzle solved.
    void TimeStands();
    // Another puzzle came on the board: the clock of the one it replaced, as it stood then.
    void Left(const TPuzzleDefPtr& Puzzle, const TKeptClock& Clock);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void GameChanged();
    void SetPaused(bool Paused);
    void SetActive(bool Active);
    // The label's time, and the next tick while the clock runs and shows.
    void Refresh();

    QMainWindow& Window;
    TForm1& Form;
    TSettings& Settings;
    TGameClock Timer;
    QLabel* Time;
    QTimer* Tick;
    QAction* Pausing;
    QAction* Showing;
    QWidget* Cover = nullptr;  // over the board while paused, made at the first pause
    bool BoardHadFocus = false;
    TPuzzleDefPtr Seen;  // the puzzle the clock runs for
    // The clocks of the puzzles left in this run, for an undo or a redo that brings one back.
    struct TLeft {
        std::weak_ptr<const TPuzzleDef> Puzzle;
        std::size_t At = 0;  // the steps done in the history when it was left
        TKeptClock Clock;
    };
    std::unordered_map<const TPuzzleDef*, TLeft> Earlier;
    std::size_t SeenAt = 0;  // the steps done when the game last changed
    int ShowCount = 0;
    int ShowsSeen = 0;  // the game's own count when last looked at
};

} // namespace skerrow

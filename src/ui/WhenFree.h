// Holds a change of the puzzle on the board, such as a puzzle the maker finished, until the
// window is free for it: while a menu or a modal box is open, or "Show me" has the solution on the
// board, they wait on the puzzle as it is. The work waits for the end of what holds it (a window
// closing, the game changing), not for a timer.
#pragma once

#include <QObject>

#include <functional>

namespace skerrow {

class TWhenFree : public QObject {
public:
    // Busy: the window's own work holds the board (the solution is shown).
    TWhenFree(std::function<bool()> Busy, QObject* Parent);
    ~TWhenFree() override;

    // Runs Work now if the window is free, else once it is. Work still waiting is replaced.
    void Run(std::function<void()> Work);
    bool Waiting() const { return static_cast<bool>(Held); }
    // The game changed: what held the work may be over.
    void GameChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Free() const;
    void TryLater();
    void Try();

    std::function<bool()> Busy;
    std::function<void()> Held;
    bool Watching = false;
    bool TryPosted = false;
};

} // namespace skerrow

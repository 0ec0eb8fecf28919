// The time a puzzle has taken. It runs while the window is active and the puzzle unsolved, stands
// still while the game is paused (the board hidden, or the window minimised), and stops for good
// at the congratulation. The time goes with the kept game as a number of seconds, so a restart of
// the program goes on from where the last run left it.
//
// The clock reads the time through a function given to it, so tests can move time by hand; it
// keeps no thread and no timer of its own: whoever shows it asks for Seconds() when it repaints.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace skerrow {

class TGameClock {
public:
    using TTime = std::chrono::steady_clock::time_point;
    using TNow = std::function<TTime()>;

    // A clock at 0:00 for a puzzle not yet solved, in a window not yet active.
    explicit TGameClock(TNow Now = &std::chrono::steady_clock::now);

    // A new puzzle: back to 0, not stopped. Paused and active stay as they are.
    void Start();

    // The window became active or stopped being so (another window took the focus).
    void SetActive(bool Active);
    // The player paused the game or went on with it.
    void SetPaused(bool Paused);
    // The puzzle is solved: the time stands from now on, whatever else happens, until Start.
    void Stop();

    bool Active() const { return IsActive; }
    bool Paused() const { return IsPaused; }
    bool Stopped() const { return IsStopped; }
    bool Running() const { return IsActive && !IsPaused && !IsStopped; }

    // The time taken so far, in seconds.
    double Seconds() const;

    // The time of a kept game, and whether its puzzle was solved. Throws std::invalid_argument,
    // changing nothing, for a time that is negative or not a finite number.
    void Restore(double Seconds, bool Stopped);

private:
    // Adds the time since the clock last started running to what it has kept.
    void Settle();

    TNow Now;
    double Kept = 0;   // seconds counted up to Since
    TTime Since{};     // when the clock last started running (meaningful while Running)
    bool IsActive = false;
    bool IsPaused = false;
    bool IsStopped = false;
};

// A time as the status line and the records show it, in whole seconds: "0:07", "3:12", "1:02:03".
// A time that is negative, not a number, or over a thousand hours reads "?:??".
std::string ClockText(double Seconds);

} // namespace skerrow

/*
 * Keeps elapsed time as a stored sum plus, while running, the span since the last reading. Each
 * change of state first folds that span into the sum and then restarts it, so standing time is not
 * counted.
 */
#include "game/GameClock.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace skerrow {

TGameClock::TGameClock(TNow Now) : Now(std::move(Now)) {}

void TGameClock::Settle()
{
    if (!Running())
        return;
    const TTime Moment = Now();
    Kept += std::chrono::duration<double>(Moment - Since).count();
    Since = Moment;
}

void TGameClock::Start()
{
    Kept = 0;
    IsStopped = false;
    Since = Now();
}

void TGameClock::SetActive(bool Active)
{
    // Settle must run before the flag changes, because it counts the open span only if Running()
    // still holds under the old flags.
    Settle();
    IsActive = Active;
    Since = Now();
}

void TGameClock::SetPaused(bool Paused)
{
    Settle();
    IsPaused = Paused;
    Since = Now();
}

void TGameClock::Stop()
{
    Settle();
    IsStopped = true;
}

double TGameClock::Seconds() const
{
    if (!Running())
        return Kept;
    return Kept + std::chrono::duration<double>(Now() - Since).count();
}

void TGameClock::Restore(double Seconds, bool Stopped)
{
    if (!std::isfinite(Seconds) || Seconds < 0)
        throw std::invalid_argument("a kept time must be a number of seconds, 0 or more");
    Kept = Seconds;
    IsStopped = Stopped;
    Since = Now();
}

std::string ClockText(double Seconds)
{
    constexpr double Longest = 1000.0 * 3600;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. 3723.9
    // gives 1:02:03.
    if (!(Seconds >= 0 && Seconds < Longest))
        return "?:??";
    const long Whole = static_cast<long>(std::floor(Seconds));
    char Text[32];
    if (Whole < 3600)
        std::snprintf(Text, sizeof Text, "%ld:%02ld", Whole / 60, Whole % 60);
    else
        std::snprintf(Text, sizeof Text, "%ld:%02ld:%02ld", Whole / 3600, Whole / 60 % 60, Whole % 60);
    return Text;
}

} // namespace skerrow

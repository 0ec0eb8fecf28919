// The puzzle's clock with a clock of the test's own: it runs only while the window is active, the
// game not paused and the puzzle not solved, and a kept time goes on where it was.
#include "game/GameClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace skerrow {
namespace {

using namespace std::chrono_literals;

// A clock that moves only when the test says so.
struct TTestTime {
    TGameClock::TTime At{};
    void Pass(std::chrono::milliseconds Time) { At += Time; }
    TGameClock::TNow Now() { return [this] { return At; }; }
};

TEST(GameClock, RunsOnlyWhileActiveUnpausedAndUnsolved)
{
    TTestTime Time;
    TGameClock Clock(Time.Now());
    Clock.Start();
    Time.Pass(5s);
    EXPECT_EQ(Clock.Seconds(), 0) << "a window never activated counts nothing";

    // Each step: what happens, the time that passes after it, the clock's reading then.
    struct TStep {
        const char* What;
        std::function<void()> Do;
        std::chrono::milliseconds Then;
        double Reading;
        bool Running;
    };
    const TStep Steps[] = {
        {"activated", [&] { Clock.SetActive(true); }, 10s, 10, true},
        {"another window takes the focus", [&] { Clock.SetActive(false); }, 30s, 10, false},
        {"active again", [&] { Clock.SetActive(true); }, 2500ms, 12.5, true},
        {"paused", [&] { Clock.SetPaused(true); }, 60s, 12.5, false},
        {"loses the focus while paused", [&] { Clock.SetActive(false); }, 5s, 12.5, false},
        {"active, still paused", [&] { Clock.SetActive(true); }, 5s, 12.5, false},
        {"resumed", [&] { Clock.SetPaused(false); }, 7500ms, 20, true},
        {"solved", [&] { Clock.Stop(); }, 100s, 20, false},
        {"paused and resumed once solved", [&] { Clock.SetPaused(true); Clock.SetPaused(false); }, 10s, 20, false},
        {"deactivated and activated once solved", [&] { Clock.SetActive(false); Clock.SetActive(true); }, 10s, 20, false},
        {"a new puzzle", [&] { Clock.Start(); }, 3s, 3, true},
    };
    for (const TStep& Step : Steps) {
        Step.Do();
        Time.Pass(Step.Then);
        EXPECT_DOUBLE_EQ(Clock.Seconds(), Step.Reading) << Step.What;
        EXPECT_EQ(Clock.Running(), Step.Running) << Step.What;
    }
}

TEST(GameClock, ReadingDoesNotMoveIt)
{
    TTestTime Time;
    TGameClock Clock(Time.Now());
    Clock.SetActive(true);
    Clock.Start();
    for (int Tick = 1; Tick <= 4; ++Tick) {
        Time.Pass(250ms);
        EXPECT_DOUBLE_EQ(Clock.Seconds(), 0.25 * Tick);
    }
    // Pausing twice or activating twice must not count the time between twice.
    Clock.SetActive(true);
    Time.Pass(1s);
    Clock.SetPaused(true);
    Clock.SetPaused(true);
    Time.Pass(1s);
    EXPECT_DOUBLE_EQ(Clock.Seconds(), 2);
}

TEST(GameClock, AKeptTimeGoesOnWhereItWas)
{
    TTestTime Time;
    TGameClock Before(Time.Now());
    Before.SetActive(true);
    Before.Start();
    Time.Pass(192500ms);
    const double Kept = Before.Seconds();

    // The next run: another clock, at another moment of the machine's clock.
    TTestTime Later;
    Later.Pass(999h);
    TGameClock After(Later.Now());
    After.Restore(Kept, false);
    EXPECT_DOUBLE_EQ(After.Seconds(), 192.5) << "nothing counts before the window is active";
    After.SetActive(true);
    Later.Pass(7500ms);
    EXPECT_DOUBLE_EQ(After.Seconds(), 200);

    // A solved puzzle's time stays as it was kept.
    TGameClock Solved(Later.Now());
    Solved.SetActive(true);
    Solved.Restore(61, true);
    Later.Pass(1h);
    EXPECT_DOUBLE_EQ(Solved.Seconds(), 61);
    EXPECT_TRUE(Solved.Stopped());
}

TEST(GameClock, RefusesATimeThatIsNoTime)
{
    TTestTime Time;
    TGameClock Clock(Time.Now());
    Clock.Restore(42, false);
    for (double Bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Clock.Restore(Bad, true), std::invalid_argument) << Bad;
        EXPECT_EQ(Clock.Seconds(), 42) << "a refused time changes nothing";
        EXPECT_FALSE(Clock.Stopped());
    }
}

TEST(GameClock, TextInWholeSeconds)
{
    const struct {
        double Seconds;
        const char* Text;
    } Cases[] = {
        {0, "0:00"},      {7.99, "0:07"},       {59.999, "0:59"},      {60, "1:00"},
        {192.4, "3:12"},  {3599.9, "59:59"},    {3600, "1:00:00"},     {3723, "1:02:03"},
        {360000, "100:00:00"}, {-0.5, "?:??"}, {std::nan(""), "?:??"}, {1e300, "?:??"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ClockText(Case.Seconds), Case.Text) << Case.Seconds;
}

} // namespace
} // namespace skerrow

// The frame timer's 1/64 s schedule, and the frame counter's number as the top-right digits show it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_schedule.h"
#include "shell/game_state.h"
#include "support/frame_checks.h"
#include "support/game_fixture.h"

using platform::FrameSchedule;
using platform::kTimerGrainUs;
using platform::Send;

TEST(FrameSchedule, PeriodsRoundUpToWholeSixtyFourthsOfASecond) {
    struct Case {
        int periodMs;
        int64_t periodUs;
    } cases[] = {
        {10, 15625},  {30, 31250},  {15, 15625}, {16, 31250},     {31, 31250},     {32, 46875},
        {0, 15625},   {-5, 15625},  {1, 15625},  {1000, 1000000}, {47, 62500},
    };
    for (const Case& c : cases) {
        FrameSchedule s;
        s.Start(c.periodMs, 777);
        EXPECT_EQ(s.PeriodUs(), c.periodUs) << c.periodMs << " ms";
        EXPECT_EQ(s.NextTickUs(), 777 + c.periodUs) << "the first tick comes one period after the start";
    }
}

// A message loop that sleeps whole milliseconds on a clock read in whole milliseconds, as the real
// one does: a wake may come up to a millisecond early or some hundreds of microseconds late.
std::vector<int64_t> RunLoop(int periodMs, int64_t startUs, int64_t durationUs) {
    FrameSchedule s;
    s.Start(periodMs, startUs);
    std::vector<int64_t> ticks;
    uint32_t noise = 12345;
    int64_t now = startUs;
    while (now < startUs + durationUs) {
        if (s.Wake(now)) ticks.push_back(now);
        noise = noise * 1103515245u + 12345u;
        const int64_t jitter = static_cast<int64_t>(noise >> 16) % 1400 - 999;  // -999 .. +400 us
        now += std::max(1, s.WaitMs(now)) * 1000 + jitter;
    }
    return ticks;
}

TEST(FrameSchedule, TicksStayOnTheGridForTenMinutesAtBothRates) {
    struct Case {
        int periodMs;
        int perSecond;
    } cases[] = {{10, 64}, {30, 32}};
    const int64_t start = 1234567;  // any moment of the process
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.periodMs) + " ms");
        const int64_t period = c.periodMs == 10 ? kTimerGrainUs : 2 * kTimerGrainUs;
        const std::vector<int64_t> ticks = RunLoop(c.periodMs, start, 600 * 1000000ll + period / 2);
        ASSERT_EQ(ticks.size(), static_cast<size_t>(600 * c.perSecond));
        // Tick n (from 1) lies by its grid point start + n periods: no drift, however long it runs.
        for (size_t n = 0; n < ticks.size(); ++n) {
            const int64_t grid = start + static_cast<int64_t>(n + 1) * period;
            ASSERT_GE(ticks[n], grid - FrameSchedule::kEarlyUs) << "tick " << n + 1;
            ASSERT_LE(ticks[n], grid + 1400) << "tick " << n + 1;
        }
        // Every second holds the same number of ticks (counted from half a period after the start, so
        // no tick lies on a boundary).
        for (int second = 0; second < 600; ++second) {
            const int64_t from = start + period / 2 + second * 1000000ll;
            int count = 0;
            for (int64_t t : ticks) count += t >= from && t < from + 1000000;
            ASSERT_EQ(count, c.perSecond) << "second " << second;
        }
    }
}

TEST(FrameSchedule, ALateWakeGivesOneTickAndTheGridGoesOn) {
    FrameSchedule s;
    s.Start(10, 0);
    EXPECT_FALSE(s.Wake(14000)) << "1.6 ms early is too early";
    EXPECT_EQ(s.WaitMs(14000), 2);
    EXPECT_TRUE(s.Wake(14700)) << "under a millisecond early counts as the tick";
    EXPECT_EQ(s.NextTickUs(), 31250);
    EXPECT_FALSE(s.Wake(15700)) << "the same tick is not given twice";
    // A frame that took 100 ms: the six ticks it covered give one, and the next is on the grid.
    EXPECT_TRUE(s.Wake(131000));
    EXPECT_EQ(s.NextTickUs(), 140625);
    EXPECT_FALSE(s.Wake(132000));
    EXPECT_EQ(s.WaitMs(132000), 9);
    EXPECT_EQ(s.WaitMs(140625), 0);
    // Setting the timer again counts from the new start.
    s.Start(30, 200000);
    EXPECT_EQ(s.NextTickUs(), 231250);
    EXPECT_FALSE(s.Wake(215625)) << "the old grid is forgotten";
}

namespace {

class FrameCounter : public GameTest {
protected:
    // The number the three digits at (822 + 11i, 0) show, or -1 when one is not a digit of bitmap 125.
    // Each digit but the last is partly covered by the next, so its first 11 columns are compared.
    int ShownNumber() {
        const platform::Surface& frame = platform_.presented;
        int number = 0;
        for (int i = 0; i < 3; ++i) {
            int found = -1;
            for (int d = 0; d < 10 && found < 0; ++d)
                if (Mismatches(frame, 822 + 11 * i, 0, BitmapRect{3, 20 * d, 50, i < 2 ? 11 : 13, 16}) == 0) found = d;
            if (found < 0) return -1;
            number = number * 10 + found;
        }
        return number;
    }

    // Paints frames at the ticks of the given period for durationMs of the millisecond clock, as the
    // real loop does when nothing else happens.
    void PaintAtTicks(int periodMs, int durationMs) {
        FrameSchedule s;
        const int64_t start = int64_t(platform_.tick) * 1000;
        s.Start(periodMs, start);
        while (s.NextTickUs() <= start + int64_t(durationMs) * 1000) {
            platform_.tick = static_cast<uint32_t>(s.NextTickUs() / 1000);
            ASSERT_TRUE(s.Wake(s.NextTickUs()));
            Send(Msg::Timer);
            Send(Msg::Paint, kPaintIfChanged);
        }
    }

    // Paints `count` frames spread evenly over durationMs.
    void PaintEvenly(int count, int durationMs) {
        const uint32_t from = platform_.tick;
        for (int i = 1; i <= count; ++i) {
            platform_.tick = from + static_cast<uint32_t>(int64_t(durationMs) * i / count);
            Send(Msg::Paint);
        }
    }
};

}  // namespace

TEST_F(FrameCounter, ShowsTheMeasuredRateAsThreeDigits) {
    struct Case {
        const char* what;
        int rate;          // 60 or 30: paint at that setting's ticks; otherwise `frames` paints in `ms`
        int frames, ms;
        int shown;
    } cases[] = {
        {"the 60 setting, after two seconds", 60, 0, 2000, 64},
        {"the 30 setting, after two seconds", 30, 0, 2000, 32},
        {"nothing until a second has passed", 60, 0, 990, 0},
        {"a slow machine: leading zeros", 0, 14, 2100, 6},
        {"a rate over 999 shows its last three digits", 0, 2500, 2002, 248},
        {"exactly 1000 ms is not yet more than a second", 0, 50, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        platform_ = {};
        WriteFile("data/fps.dat", {static_cast<uint8_t>(c.rate == 30 ? 30 : 60), 0, 0, 0, 1, 0, 0, 0});
        CreateWindow();
        if (c.rate)
            PaintAtTicks(c.rate == 30 ? 30 : 10, c.ms);
        else
            PaintEvenly(c.frames, c.ms);
        EXPECT_EQ(ShownNumber(), c.shown);
        Send(Msg::Destroy);
    }
}

TEST_F(FrameCounter, FreezesWhileHiddenAndReadsLowOnceShownAgain) {
    WriteFile("data/fps.dat", {60, 0, 0, 0, 1, 0, 0, 0});
    CreateWindow();
    PaintAtTicks(10, 2000);
    EXPECT_EQ(ShownNumber(), 64);
    const int32_t frames = g.fpsFrames;
    g.showFps = 0;
    PaintEvenly(640, 10000);  // ten seconds of a scene that changes on its own, counter hidden
    EXPECT_EQ(g.fpsFrames, frames) << "hidden, no frame is counted";
    g.showFps = 1;
    PaintAtTicks(10, 100);
    // The first figure covers the time since the last update (1015 ms, the first frame after a
    // second), in which only the shown frames were counted: 64 frames in 11000 ms.
    EXPECT_EQ(ShownNumber(), 5);
    PaintAtTicks(10, 1100);
    EXPECT_EQ(ShownNumber(), 64) << "a second later it reads the rate again";
}

// The frame timer's schedule: ticks on a grid of 1/64 s, so the 10 ms period gives 64 frames a second
// and the 30 ms period 32, and the two frame-rate settings run 2 : 1.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int64_t kTimerGrainUs = 15625;  // 1/64 s

class FrameSchedule {
public:
    // Starts a timer of the given period at nowUs. The period is rounded up to whole grains (at least
    // one); tick n falls at nowUs + n periods, counted from this start, so rounding never accumulates.
    void Start(int periodMs, int64_t nowUs);

    // The timer woke at nowUs. Returns true when a tick is due: the wake is at or after the next tick,
    // or less than kEarlyUs before it (the sleep itself is measured in whole milliseconds). Then the
    // schedule moves to the first tick after both that tick and now: ticks missed while the program
    // was busy are dropped, not made up.
    bool Wake(int64_t nowUs);

    // Whole milliseconds to sleep from nowUs until the next tick, rounded up; 0 when it is due.
    int WaitMs(int64_t nowUs) const;

    int64_t PeriodUs() const { return periodUs_; }
    int64_t NextTickUs() const { return startUs_ + index_ * periodUs_; }

    static constexpr int64_t kEarlyUs = 1000;

private:
    int64_t startUs_ = 0;
    int64_t periodUs_ = kTimerGrainUs;
    int64_t index_ = 1;  // of the next tick
};

}  // namespace platform

// The frame timer's schedule on the 1/64 s grid.
#include "platform/frame_schedule.h"

#include <algorithm>

namespace platform {

void FrameSchedule::Start(int periodMs, int64_t nowUs) {
    const int64_t wanted = std::max<int64_t>(periodMs, 1) * 1000;
    // 10 ms, 10000 us, becomes one grain of 15625; 30 ms becomes two, 31250.
    periodUs_ = (wanted + kTimerGrainUs - 1) / kTimerGrainUs * kTimerGrainUs;
    startUs_ = nowUs;
    index_ = 1;
}

bool FrameSchedule::Wake(int64_t nowUs) {
    const int64_t due = NextTickUs();
    if (nowUs < due - kEarlyUs) return false;
    // Counted from an early nowUs, the index would not advance and the same tick would fire twice.
    const int64_t after = std::max(nowUs, due);
    // With period 15625, waking 40000 after the start gives 2 + 1 = 3, due at 46875.
    index_ = (after - startUs_) / periodUs_ + 1;
    return true;
}

int FrameSchedule::WaitMs(int64_t nowUs) const {
    const int64_t left = NextTickUs() - nowUs;
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

}  // namespace platform

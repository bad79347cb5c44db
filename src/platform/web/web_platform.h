// The browser platform: one canvas, a frame timer on the 1/64 s grid, mouse and keys from the page,
// Web Audio, and a dialog on the page as the message box. The page's script (page.js) has mounted
// the persisted folders before the program starts.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

class WebPlatform : public Platform {
public:
    // Sizes the canvas to the client area, delivers Msg::Create and starts taking input and ticks.
    void CreateWindow(const char* caption, int clientWidth, int clientHeight, const Surface* icon);

    void DesktopSize(int& width, int& height) override;
    void WindowPosition(int& x, int& y) override;
    void Invalidate() override { invalidated_ = true; }
    void Present(const Surface& frame, int width, int height) override;
    void SetFrameTimer(int periodMs) override;
    void KillFrameTimer() override;
    void PostQuit(int exitCode) override;
    void MessageBox(const char* caption, const char* text) override;
    void PlayWav(const uint8_t* image, size_t size, bool noStop) override;
    uint32_t TickMs() override;
    uint32_t ProcessMs() override;

    // Called from the page and the event callbacks.
    void Dispatch(Msg msg, uint32_t wParam = 0, uint32_t lParam = 0);
    void Tick();
    void SetHidden(bool hidden);
    void DialogClosed();
    bool TakesInput() const { return created_ && !quit_ && !dialogUp_; }
    int clientWidth = 0, clientHeight = 0;

private:
    void ScheduleTick();
    void KillTimeout();
    void PaintIfInvalidated();

    bool created_ = false;
    bool invalidated_ = false;
    bool fullRepaint_ = true;
    bool quit_ = false;
    bool hidden_ = false;
    bool dialogUp_ = false;
    int ticksPerSecond_ = 0;  // 0: no frame timer
    long timeout_ = 0;
    double lastPoint_ = 0;  // the grid point (in steps since the page opened) of the tick last set
    double start_ = 0;
    std::vector<Pixel> shown_;     // the frame as the canvas shows it, to find the rows that changed
    std::vector<uint8_t> band_;    // the changed rows as the canvas's RGBA bytes
};

}  // namespace platform

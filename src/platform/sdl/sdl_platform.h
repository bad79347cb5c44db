// The real platform: one fixed-size SDL window, a repaint timer, mouse and keys, and SDL audio.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform {

class SdlPlatform : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    // Opens the video (and, if it can, the audio) device. Returns false, after printing one line,
    // when there is no display to open a window on.
    bool Start();

    // Creates the window hidden at the outer position (x, y) with the given client size and icon,
    // delivers Msg::Create, then shows it. Returns false when the window cannot be created.
    bool CreateWindow(const char* caption, int x, int y, int clientWidth, int clientHeight, const Surface* icon);

    // Runs the message loop until PostQuit; returns the exit code given to it.
    int Run();

    void DesktopSize(int& width, int& height) override;
    void WindowPosition(int& x, int& y) override;
    void Invalidate() override;
    void Present(const Surface& frame, int width, int height) override;
    void SetFrameTimer(int periodMs) override;
    void KillFrameTimer() override;
    void PostQuit(int exitCode) override;
    void MessageBox(const char* caption, const char* text) override;
    void PlayWav(const uint8_t* image, size_t size, bool noStop) override;
    uint32_t TickMs() override;
    uint32_t ProcessMs() override;

private:
    int64_t NowUs() const;  // microseconds since Start, for the frame timer

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

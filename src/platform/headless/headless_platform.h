// A platform without window or sound device: tests and scripted runs post messages and read back
// the presented frame, the timer, the sounds that were started and the message boxes shown.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class HeadlessPlatform : public Platform {
public:
    struct PlayedSound {
        const uint8_t* image;
        size_t size;
        bool noStop;
        bool started;  // false when dropped because another sound was still playing
    };

    void DesktopSize(int& width, int& height) override;
    void WindowPosition(int& x, int& y) override;
    void Invalidate() override { invalidated = true; }
    void Present(const Surface& frame, int width, int height) override;
    void SetFrameTimer(int periodMs) override { timerPeriod = periodMs; }
    void KillFrameTimer() override { timerPeriod = 0; }
    void PostQuit(int exitCode) override;
    void MessageBox(const char* caption, const char* text) override;
    void PlayWav(const uint8_t* image, size_t size, bool noStop) override;
    uint32_t TickMs() override { return tick; }
    uint32_t ProcessMs() override { return tick; }

    // What the game did, for tests to read.
    int desktopWidth = 1920, desktopHeight = 1080;
    int windowX = 0, windowY = 0;
    bool invalidated = false;
    int timerPeriod = 0;
    bool quitPosted = false;
    int exitCode = 0;
    int presentCount = 0;
    Surface presented;                        // the last frame as the window would show it
    std::vector<std::string> messageBoxes;    // caption + "\n" + text
    std::vector<PlayedSound> sounds;
    bool soundPlaying = false;                // set by a started sound; tests clear it to "finish" it
    uint32_t tick = 0;                        // the millisecond clock; tests advance it
};

// Sends one message to WndProc, as a backend would. Returns its result.
int64_t Send(Msg msg, uint32_t wParam = 0, uint32_t lParam = 0);

// Convenience: mouse and key input as the window would deliver it.
void SendMove(int x, int y);
void SendLeftClick(int x, int y);   // move, press, release
void SendRightClick(int x, int y);
void SendKey(int virtualKey);

}  // namespace platform

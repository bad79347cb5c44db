// The small platform layer the game runs on: window, timer, input messages, sound, clocks, message box.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/surface.h"

// The messages that reach WndProc. The backends translate their own events into these, so the shell
// reads like a window procedure: one entry point, one message at a time, on one thread.
enum class Msg : int {
    Create,       // the window exists but is not shown yet
    Destroy,      // the window is closing (close box, or the loop ends)
    Paint,        // build and present one frame; wParam kPaintIfChanged: only if it may differ from the last
    Timer,        // a frame-timer tick: only asks for a repaint
    MouseMove,    // lParam: x in the low 16 bits, y in the high 16 bits (client pixels)
    LButtonDown,  // lParam as for MouseMove
    LButtonUp,
    RButtonDown,
    RButtonUp,
    NcMouseMove,  // the pointer left the client area (caption, border or outside)
    KeyDown,      // wParam: virtual key code (Enter 13, Escape 27, A 65, X 88, Z 90)
};

// Paint's wParam for the repaints the frame timer asks for: a frame that cannot have changed since the
// last one is not built again. Any other Paint (the window was uncovered, a test) always builds one.
constexpr uint32_t kPaintIfChanged = 1;

// Packs a client position the way mouse messages carry it.
constexpr uint32_t MakePointParam(int x, int y) {
    return (static_cast<uint32_t>(y) & 0xFFFFu) << 16 | (static_cast<uint32_t>(x) & 0xFFFFu);
}

// The game's window procedure; the backends call it for every message.
int64_t WndProc(Msg msg, uint32_t wParam, uint32_t lParam);

namespace platform {

// What the game asks of the machine it runs on. Two implementations: SDL (a real window and sound)
// and headless (tests and scripted runs). Exactly one is installed at a time.
class Platform {
public:
    virtual ~Platform() = default;

    // Window. The client size is fixed at creation; the window is not resizable.
    virtual void DesktopSize(int& width, int& height) = 0;
    virtual void WindowPosition(int& x, int& y) = 0;  // outer top-left corner in screen pixels
    virtual void Invalidate() = 0;                     // ask for one Paint; several requests give one
    virtual void Present(const Surface& frame, int width, int height) = 0;  // copy the frame's top-left
    virtual void SetFrameTimer(int periodMs) = 0;      // replaces any running timer
    virtual void KillFrameTimer() = 0;
    virtual void PostQuit(int exitCode) = 0;           // ends the message loop after this message

    // A modal message box with one OK button; UTF-8 texts. Input that arrives while it is up is dropped.
    virtual void MessageBox(const char* caption, const char* text) = 0;

    // Sound: play a whole WAV file image from memory, asynchronously. With noStop the request is
    // dropped while any sound is still playing; without it, the playing sound is cut off.
    virtual void PlayWav(const uint8_t* image, size_t size, bool noStop) = 0;

    // Milliseconds on a monotonic clock; TickMs for the play clock, ProcessMs counts from process start.
    virtual uint32_t TickMs() = 0;
    virtual uint32_t ProcessMs() = 0;
};

// The installed implementation. Set once by the program's entry (or a test fixture).
Platform& Current();
void Install(Platform* platform);

}  // namespace platform

// The native Windows platform: one fixed-size window, SetTimer frames, GDI presentation, PlaySound.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform {

// Plays a whole WAV image from memory asynchronously with PlaySound (the image must outlive the sound).
// noStop: dropped while a sound of this process still plays; otherwise the playing one is cut off.
// Returns whether the sound was started (false with no sound device).
bool PlayWavImage(const uint8_t* image, size_t size, bool noStop);

class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;

    // Creates the window hidden at the outer position (x, y) with the given client size, the icon of the
    // program's resources (or the given surface when the resource is missing), delivers Msg::Create,
    // then shows it. Returns false, after printing one line, when the window cannot be created.
    bool CreateGameWindow(const char* caption, int x, int y, int clientWidth, int clientHeight, const Surface* icon);

    // Runs the message loop until PostQuit or the window's end; returns the exit code.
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

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

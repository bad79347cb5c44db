// The headless platform: every request is recorded instead of reaching a window or a sound device.
#include "platform/headless/headless_platform.h"

#include <cstdio>

namespace platform {

void HeadlessPlatform::DesktopSize(int& width, int& height) {
    width = desktopWidth;
    height = desktopHeight;
}

void HeadlessPlatform::WindowPosition(int& x, int& y) {
    x = windowX;
    y = windowY;
}

void HeadlessPlatform::Present(const Surface& frame, int width, int height) {
    // The whole area is copied over, so a frame of the same size needs no clearing first.
    if (presented.width != width || presented.height != height) presented.Resize(width, height);
    Blit(presented, 0, 0, width, height, frame, 0, 0);
    ++presentCount;
    invalidated = false;
}

void HeadlessPlatform::PostQuit(int code) {
    quitPosted = true;
    exitCode = code;
}

void HeadlessPlatform::MessageBox(const char* caption, const char* text) {
    messageBoxes.push_back(std::string(caption) + "\n" + text);
    // Also on standard error, so a test of a process that ends after the box can see it.
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

void HeadlessPlatform::PlayWav(const uint8_t* image, size_t size, bool noStop) {
    bool started = !(noStop && soundPlaying);
    sounds.push_back({image, size, noStop, started});
    if (started) soundPlaying = true;
}

int64_t Send(Msg msg, uint32_t wParam, uint32_t lParam) { return WndProc(msg, wParam, lParam); }

void SendMove(int x, int y) { Send(Msg::MouseMove, 0, MakePointParam(x, y)); }

void SendLeftClick(int x, int y) {
    SendMove(x, y);
    Send(Msg::LButtonDown, 0, MakePointParam(x, y));
    Send(Msg::LButtonUp, 0, MakePointParam(x, y));
}

void SendRightClick(int x, int y) {
    SendMove(x, y);
    Send(Msg::RButtonDown, 0, MakePointParam(x, y));
    Send(Msg::RButtonUp, 0, MakePointParam(x, y));
}

void SendKey(int virtualKey) { Send(Msg::KeyDown, static_cast<uint32_t>(virtualKey), 0); }

}  // namespace platform

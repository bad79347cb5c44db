// Presentation figures of the Win32 backend in a real window: the whole 860 x 700 frame sent with
// SetDIBitsToDevice, a 24-row band (one board row), and an idle repaint (hashes only, nothing sent);
// then a whole game frame (the title screen built and presented). Needs a display (Wine under Xvfb).
#include <cstdio>
#include <filesystem>

#include "bench_support.h"
#include "platform/win32/win32_platform.h"
#include "shell/game_state.h"

int main(int argc, char** argv) {
    // The game folder holds the sounds that window creation loads.
    if (argc > 1) std::filesystem::current_path(argv[1]);
    platform::Win32Platform win32;
    platform::Install(&win32);
    if (!win32.CreateGameWindow("numorika bench", 0, 0, 860, 700, nullptr)) {
        std::fprintf(stderr, "bench: no window\n");
        return 1;
    }
    platform::Surface a(860, 700, 0x204080), b(860, 700, 0xF0E0D0);
    bool flip = false;
    double wholeUs = MedianMicros(200, [&] {
        win32.Present(flip ? a : b, 860, 700);
        flip = !flip;
    });
    platform::Surface band = a;
    double bandUs = MedianMicros(400, [&] {
        platform::FillRect(band, 359, 199, 480, 24, flip ? 0x000000 : 0xFFFFFF);
        win32.Present(band, 860, 700);
        flip = !flip;
    });
    double idleUs = MedianMicros(400, [&] { win32.Present(band, 860, 700); });
    double gameUs = MedianMicros(200, [&] { WndProc(Msg::Paint, 0, 0); });
    std::printf("Win32 present, whole 860x700 frame: %8.3f ms\n", wholeUs / 1000);
    std::printf("Win32 present, 24-row band:         %8.3f ms\n", bandUs / 1000);
    std::printf("Win32 present, unchanged frame:     %8.3f ms\n", idleUs / 1000);
    std::printf("title frame built and presented:    %8.3f ms\n", gameUs / 1000);
    win32.KillFrameTimer();
    return 0;
}

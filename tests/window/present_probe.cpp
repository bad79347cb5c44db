// What the X server shows after each frame the SDL backend presents: the whole frame. Random play on the
// board (fills and crosses by dragging, the pointer over clue strips, slots and buttons) in a real x11
// window; after every frame the window is read back and compared with the frame pixel for pixel.
// Usage: present-probe GAME_FOLDER (DISPLAY names the X server). Exit 0 when every frame matched.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/sdl/sdl_platform.h"
#include "play/play_flow.h"
#include "shell/game_state.h"
#include "shell/surfaces.h"

namespace {

uint32_t Point(int x, int y) { return static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 16; }

// Pixels of the window's 860 x 700 client area that differ from the frame.
int DifferingPixels(Display* display, Window window) {
    XSync(display, False);
    XImage* image = XGetImage(display, window, 0, 0, 860, 700, AllPlanes, ZPixmap);
    if (!image) return -1;
    int differing = 0;
    for (int y = 0; y < 700; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
        for (int x = 0; x < 860; ++x) differing += (row[x] & 0xFFFFFF) != (BackBuffer.At(x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(argv[1]);
    platform::SdlPlatform sdl;
    if (!sdl.Start()) return 1;
    platform::Install(&sdl);
    if (!sdl.CreateWindow("present probe", 0, 0, 860, 700, nullptr)) return 1;
    SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdlWindow || !SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) {
        std::fprintf(stderr, "present-probe: no x11 window\n");
        return 1;
    }
    Display* display = info.info.x11.display;
    const Window window = info.info.x11.window;

    // A random picture, a third of its cells marked at random.
    std::mt19937 random(5);
    g.options = OptionBlock{};
    for (uint8_t& cell : g.questBuffer) cell = static_cast<uint8_t>(random() % 2);
    g.scene = Play;
    g.puzzleNumber = 1;
    StartPuzzle(true);
    for (uint8_t& cell : g.board)
        if (random() % 3 == 0) cell = random() % 2 ? Filled : Crossed;
    WndProc(Msg::Paint, 0, 0);

    int frames = 0, wrong = 0;
    bool left = false, right = false;
    for (int step = 0; step < 300; ++step) {
        int x = static_cast<int>(random() % 860), y = static_cast<int>(random() % 700);
        if (random() % 3 != 0) x = 359 + 24 * static_cast<int>(random() % 20) + 12, y = 199 + 24 * static_cast<int>(random() % 20) + 12;
        WndProc(Msg::MouseMove, 0, Point(x, y));
        if (random() % 8 == 0) {
            const bool useLeft = random() % 2 == 0;
            bool& held = useLeft ? left : right;
            WndProc(held ? (useLeft ? Msg::LButtonUp : Msg::RButtonUp) : (useLeft ? Msg::LButtonDown : Msg::RButtonDown), 0, Point(x, y));
            held = !held;
        }
        WndProc(Msg::Timer, 0, 0);
        WndProc(Msg::Paint, step % 40 == 39 ? 0 : kPaintIfChanged, 0);
        if (g.scene != Play) break;  // solved or left: the board journey ends here
        const int differing = DifferingPixels(display, window);
        ++frames;
        if (differing != 0) {
            ++wrong;
            std::fprintf(stderr, "frame %d: %d pixels of the window differ from the frame\n", step, differing);
        }
    }
    std::printf("%d frames read back from the X server, %d differ from the frame\n", frames, wrong);
    return wrong == 0 && frames >= 100 ? 0 : 1;
}

// Frame figures through the real SDL backend (SDL's offscreen video driver unless SDL_VIDEODRIVER names
// another): the CPU time of an idle timer frame, of a still frame painted again, and of the frames of a
// drag across the board on the play screen, with the share of a core at 64 and 100 frames a second.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "play/play_flow.h"
#include "shell/game_state.h"
#include "shell/presentation.h"

namespace {

double CpuMicros() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

struct Figures {
    double median, p90, max;
};

// Runs frame() n times; CPU microseconds per frame.
template <typename F>
Figures Measure(int n, F&& frame) {
    std::vector<double> us;
    for (int i = 0; i < n; ++i) {
        const double t0 = CpuMicros();
        frame(i);
        us.push_back(CpuMicros() - t0);
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10], us.back()};
}

uint32_t Point(int x, int y) { return static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 16; }

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // --whole: every play frame drawn whole, as before frames were composed, for comparison.
    if (argc > 1 && std::string(argv[1]) == "--whole") {
        SetPlayFrameComposing(false);
        --argc, ++argv;
    }
    std::filesystem::current_path(argc > 1 ? argv[1] : NUMORIKA_SOURCE_DIR "/game");
    platform::SdlPlatform sdl;
    if (!sdl.Start()) return 1;
    platform::Install(&sdl);
    if (!sdl.CreateWindow("bench", 0, 0, 860, 700, nullptr)) return 1;
    WndProc(Msg::Paint, 0, 0);

    // The play screen on a checkerboard puzzle: every clue slot used, a board half marked.
    g.options = OptionBlock{};
    for (int i = 0; i < 400; ++i) g.questBuffer[i] = (i / 20 + i % 20) % 2 == 0 ? 0 : 1;
    g.scene = Play;
    g.puzzleNumber = 1;
    StartPuzzle(true);
    for (int i = 0; i < 200; ++i) g.board[i] = g.answer[i] == 0 ? Filled : Crossed;
    WndProc(Msg::MouseMove, 0, Point(359 + 24 * 7 + 12, 199 + 24 * 11 + 12));
    WndProc(Msg::Paint, 0, 0);

    const Figures idle = Measure(2000, [](int) {
        WndProc(Msg::Timer, 0, 0);
        WndProc(Msg::Paint, kPaintIfChanged, 0);
    });
    const Figures still = Measure(1000, [](int) { WndProc(Msg::Paint, 0, 0); });
    // A drag: the button held on the lower half of the board, the pointer moving one cell a frame
    // along the rows, each frame a tick and a paint as in the real loop.
    WndProc(Msg::LButtonDown, 0, Point(359 + 12, 199 + 24 * 10 + 12));
    double tilesDrawn = 0;
    const Figures drag = Measure(2000, [&](int i) {
        const int cell = i % 200;
        const int x = 359 + 24 * (cell % 20) + 12, y = 199 + 24 * (10 + (cell / 20) % 10) + 12;
        WndProc(Msg::MouseMove, 0, Point(x, y));
        WndProc(Msg::Timer, 0, 0);
        WndProc(Msg::Paint, kPaintIfChanged, 0);
        tilesDrawn += ComposedTilesDrawn();
    });
    WndProc(Msg::LButtonUp, 0, Point(359 + 12, 199 + 12));

    std::printf("real SDL presentation (%s driver), CPU per frame:\n", std::getenv("SDL_VIDEODRIVER"));
    std::printf("%-34s %9s %9s %9s %14s %14s\n", "", "median us", "p90 us", "max us", "core at 64/s", "core at 100/s");
    auto row = [](const char* name, const Figures& f) {
        std::printf("%-34s %9.1f %9.1f %9.1f %13.2f%% %13.2f%%\n", name, f.median, f.p90, f.max, f.median * 64 / 1e4,
                    f.median * 100 / 1e4);
    };
    row("idle play frame (tick + paint)", idle);
    row("still frame painted again", still);
    row("drag across the board", drag);
    if (ComposedTileCount() > 0)
        std::printf("drag frames draw again %.1f %% of the frame's tiles on average\n",
                    100 * tilesDrawn / 2000 / ComposedTileCount());
    std::printf("goals: a frame under 300 us, a drag at the 60 setting under 3 %% of a core\n");
    return 0;
}

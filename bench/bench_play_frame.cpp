// Play frame figures: the drawing routine of the play screen on a full board with every clue slot used,
// hover highlights, help slots and the clock; and the whole paint (with text overlays and present).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bench_support.h"
#include "platform/headless/headless_platform.h"
#include "play/play_flow.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scenes.h"

int main(int argc, char** argv) {
    // The game folder holds the sounds that window creation loads.
    std::filesystem::path game = argc > 1 ? argv[1] : NUMORIKA_SOURCE_DIR "/game";
    std::filesystem::current_path(game);
    platform::HeadlessPlatform headless;
    platform::Install(&headless);
    platform::Send(Msg::Create);
    g.options = OptionBlock{};

    // A checkerboard: ten clue numbers on every row and column, 400 clue tiles and a raised column area.
    for (int i = 0; i < 400; ++i) g.questBuffer[i] = (i / 20 + i % 20) % 2 == 0 ? 0 : 1;
    g.scene = Play;
    g.puzzleNumber = 1;
    StartPuzzle(true);
    // Every cell marked (a wrong mark here and there keeps the puzzle from being complete), a few revealed.
    for (int i = 0; i < 400; ++i) g.board[i] = g.answer[i] == 0 ? Filled : Crossed;
    g.board[0] = Crossed;
    for (int i = 5; i < 400; i += 37) g.helpRevealed[i] = 1;
    g.options.crossColour = 1;
    headless.tick = 31 * 60000 + 12345;  // every tool unlocked, the plus mark shown
    // The pointer on a cell: its row and column lit, the cursor colour on it.
    platform::SendMove(359 + 24 * 7 + 12, 199 + 24 * 11 + 12);

    double drawUs = MedianMicros(5000, [] { PlayDraw(); });
    double paintUs = MedianMicros(2000, [] { platform::Send(Msg::Paint); });

    std::printf("play frame, full board with highlights (PlayDraw): %7.1f us  (goal <= 300 us)\n", drawUs);
    std::printf("whole paint (draw, overlays, present, sounds):      %7.1f us\n", paintUs);
    return 0;
}

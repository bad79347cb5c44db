// Frame composition figures: a full frame of tiles and texts, the block copy against memcpy, and the
// time from window creation to the first presented frame (headless).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bench_support.h"
#include "platform/headless/headless_platform.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "puzzle/catalogue.h"
#include "shell/game_state.h"
#include "shell/presentation.h"

int main(int argc, char** argv) {
    // The game folder holds the sounds that window creation loads.
    std::filesystem::path game = argc > 1 ? argv[1] : NUMORIKA_SOURCE_DIR "/game";
    std::filesystem::current_path(game);
    platform::HeadlessPlatform headless;
    platform::Install(&headless);

    auto t0 = std::chrono::steady_clock::now();
    platform::Send(Msg::Create);
    platform::Send(Msg::Paint);
    double startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

    // 100 background tiles, 400 cell tiles of 23 x 23 and three overlay texts.
    const char* texts[3] = {"307", CatalogueHint(0, 1), CatalogueAnswer(0, 1)};
    double frameUs = MedianMicros(2000, [&] {
        DrawCommonBackground();
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c) CopyFromBitmap(4, 24 * ((r + c) % 4), 0, 23, 23, 359 + 24 * c, 199 + 24 * r);
        for (int i = 0; i < 3; ++i) overlayFont->DrawSjis(BackBuffer, 92, 79 + 31 * i, texts[i], int(std::strlen(texts[i])));
    });

    // A whole 860 x 700 copy through Blit, against one memcpy of the same (contiguous) pixels.
    platform::Surface a(860, 700, 0x123456), b(860, 700, 0);
    double blitUs = MedianMicros(500, [&] { platform::Blit(b, 0, 0, 860, 700, a, 0, 0); });
    double memcpyUs = MedianMicros(500, [&] { std::memcpy(b.pixels.data(), a.pixels.data(), a.pixels.size() * 4); });
    // Small copies are where per-call cost shows: 400 tiles of 23 x 23.
    double tilesUs = MedianMicros(2000, [&] {
        for (int i = 0; i < 400; ++i) platform::Blit(b, 24 * (i % 20), 24 * (i / 20), 23, 23, a, 0, 0);
    });
    // The tile width comes from a table at run time in the game, so the baseline must not know it either.
    volatile int tileWidth = 23;
    double tilesMemcpyUs = MedianMicros(2000, [&] {
        size_t bytes = static_cast<size_t>(tileWidth) * 4;
        for (int i = 0; i < 400; ++i)
            for (int y = 0; y < 23; ++y)
                std::memcpy(&b.pixels[(24 * (i / 20) + y) * 860 + 24 * (i % 20)], &a.pixels[y * 860], bytes);
    });

    std::printf("create to first frame (headless):  %8.2f ms\n", startMs);
    std::printf("full frame, 100 + 400 tiles + 3 texts: %6.3f ms  (goal <= 0.3 ms)\n", frameUs / 1000);
    std::printf("Blit 860x700:   %7.1f us   memcpy: %7.1f us   rate %5.1f %%\n", blitUs, memcpyUs, 100 * memcpyUs / blitUs);
    std::printf("Blit 400x23x23: %7.1f us   memcpy: %7.1f us   rate %5.1f %%  (goal >= 50 %%)\n", tilesUs, tilesMemcpyUs,
                100 * tilesMemcpyUs / tilesUs);
    return 0;
}

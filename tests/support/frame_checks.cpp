// Frame comparisons shared by the screen tests.
#include "support/frame_checks.h"

#include <cstring>
#include <random>

#include "shell/presentation.h"
#include "support/game_fixture.h"

int Mismatches(const platform::Surface& frame, play_layout::Point at, const BitmapRect& r) {
    int bad = 0;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (frame.At(at.x + x, at.y + y) != BitmapPixel(r.slot, r.x + x, r.y + y)) ++bad;
    return bad;
}

// Draws the text alone on a white surface of exactly its measured size, then compares that whole
// block, so the frame must also be white around the glyphs.
int TextMismatches(const platform::Surface& frame, play_layout::Point at, const char* sjis) {
    const platform::Font* font = DefaultFont();
    // Returning -1 instead of 0 keeps a missing font from passing as a perfect match.
    if (!font) return -1;
    const int length = static_cast<int>(std::strlen(sjis));
    platform::Surface alone(font->MeasureSjis(sjis, length), font->CellHeight(), 0xFFFFFF);
    font->DrawSjis(alone, 0, 0, sjis, length);
    int ink = 0, bad = 0;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x) {
            // Any pixel that is not pure white counts as ink.
            ink += alone.At(x, y) != 0xFFFFFF;
            bad += frame.At(at.x + x, at.y + y) != alone.At(x, y);
        }
    // The bound is strict: 20 ink pixels still give -1, 21 give the real count.
    return ink > 20 ? bad : -1;  // a text without ink would prove nothing
}

platform::Surface Patterned(int w, int h, uint32_t seed) {
    platform::Surface s(w, h);
    std::mt19937 random(seed);
    // The mask keeps the low 24 bits of each random number, clearing the top byte.
    for (platform::Pixel& p : s.pixels) p = random() & 0xFFFFFF;
    return s;
}

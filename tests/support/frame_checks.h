// Comparisons of a presented frame with the art and with texts drawn on their own.
#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "play/play_layout.h"
#include "shell/surfaces.h"

// Pixels of the frame's block at `at` that differ from the bitmap rectangle r.
int Mismatches(const platform::Surface& frame, play_layout::Point at, const BitmapRect& r);
inline int Mismatches(const platform::Surface& frame, int dx, int dy, const BitmapRect& r) {
    return Mismatches(frame, play_layout::Point{dx, dy}, r);
}

// Pixels of the frame that differ from the Shift-JIS text drawn on its own in the default font, on white,
// with its corner at `at`; -1 when the text has too little ink to prove anything (or there is no font).
int TextMismatches(const platform::Surface& frame, play_layout::Point at, const char* sjis);

// A surface of random colours (the same for the same seed), to show any pixel copied from the wrong place.
platform::Surface Patterned(int w, int h, uint32_t seed);

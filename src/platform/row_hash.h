// The row hashes the windowed backends keep of the last presented frame, so an idle repaint sends
// only the band of rows that changed (usually none).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

// A 64-bit hash of one row of pixels.
uint64_t RowHash(const uint32_t* pixels, int count);

// Hashes the top-left width x height of the frame against the hashes of the last call and returns the
// band of rows that differ as [first, last]; last < first when nothing changed. everything: the window
// lost its contents, so every row counts as changed.
struct ChangedBand {
    int first = 0, last = -1;
};
ChangedBand FindChangedBand(std::vector<uint64_t>& hashes, const Surface& frame, int width, int height, bool everything);

}  // namespace platform

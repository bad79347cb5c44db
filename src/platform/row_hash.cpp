// Row hashes of presented frames: which band of rows a backend has to send to the window again.
#include "platform/row_hash.h"

#include <algorithm>

namespace platform {

// Four independent lanes, so the multiplies overlap.
uint64_t RowHash(const uint32_t* pixels, int count) {
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t lane[4] = {1, 2, 3, 4};
    int i = 0;
    for (; i + 8 <= count; i += 8)
        for (int j = 0; j < 4; ++j) {
            uint64_t word = uint64_t(pixels[i + 2 * j]) << 32 | pixels[i + 2 * j + 1];
            lane[j] = (lane[j] ^ word) * k;
        }
    for (; i < count; ++i) lane[0] = (lane[0] ^ pixels[i]) * k;
    uint64_t h = lane[0] ^ (lane[1] >> 7) ^ (lane[2] << 13) ^ (lane[3] >> 29) ^ (lane[1] * k) ^ (lane[3] * (k + 2));
    return h ^ (h >> 31);
}

ChangedBand FindChangedBand(std::vector<uint64_t>& hashes, const Surface& frame, int width, int height, bool everything) {
    ChangedBand band{height, -1};
    if (hashes.size() != static_cast<size_t>(height)) hashes.assign(static_cast<size_t>(height), 0), everything = true;
    for (int y = 0; y < height; ++y) {
        uint64_t h = RowHash(&frame.pixels[static_cast<size_t>(y) * frame.width], width);
        if (h != hashes[static_cast<size_t>(y)] || everything) {
            hashes[static_cast<size_t>(y)] = h;
            band.first = std::min(band.first, y);
            band.last = y;
        }
    }
    return band;
}

}  // namespace platform

// Solutions as a PNG picture, through the platform's PNG writer (so every build can write them).
#include "platform/png.h"
#include "platform/surface.h"
#include "solver/puzzle_formats.h"

namespace solver {

bool WriteBoardsPng(const char* path, const std::vector<std::vector<uint8_t>>& boards, int width, int height) {
    constexpr int kCell = 8, kGap = 2;  // pixels a cell; cells between boards
    if (boards.empty()) return false;
    const int n = static_cast<int>(boards.size());
    const int w = (n * width + (n - 1) * kGap) * kCell, h = height * kCell;
    platform::Surface image(w, h, platform::Rgb(0xc0, 0xc0, 0xc0));
    for (int b = 0; b < n; ++b)
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                const bool fill = boards[static_cast<size_t>(b)][static_cast<size_t>(r * width + c)] == 1;
                const int x0 = (b * (width + kGap) + c) * kCell, y0 = r * kCell;
                for (int y = 0; y < kCell; ++y)
                    for (int x = 0; x < kCell; ++x) {
                        // A thin grid line on the top and left edge of each cell.
                        const bool edge = x == 0 || y == 0;
                        const int v = fill ? (edge ? 0x40 : 0x00) : (edge ? 0xd0 : 0xff);
                        image.At(x0 + x, y0 + y) = platform::Rgb(v, v, v);
                    }
            }
    return platform::WritePng(path, image);
}

}  // namespace solver

// 32-bit software drawing surfaces and the block copies the screens compose their frames with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Pixels are 0x00RRGGBB, row-major, top row first.
using Pixel = uint32_t;

constexpr Pixel Rgb(int r, int g, int b) {
    return static_cast<Pixel>((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
}

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Surface() = default;
    Surface(int w, int h, Pixel fill = 0xFFFFFF);
    void Resize(int w, int h, Pixel fill = 0xFFFFFF);
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// How a block copy combines source and destination pixels.
enum class Rop { Copy, And, Or };

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst. The rectangle is clipped to both
// surfaces, so no argument can make it touch memory outside them. src and dst may be the same surface
// only when the rectangles do not overlap (rows are copied with memcpy).
void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop = Rop::Copy);

// Nearest-neighbour stretch of src's (sx, sy, sw, sh) onto dst's (dx, dy, dw, dh), clipped to dst and src.
// Works in place (src == dst) when the destination is at least as large and both start at (0, 0).
void StretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh);

// Fills a rectangle, clipped to the surface.
void FillRect(Surface& dst, int x, int y, int w, int h, Pixel colour);

}  // namespace platform

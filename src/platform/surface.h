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

    // Which parts were written, when tracked (after Track(); empty otherwise): per row, bit k for the
    // columns 64 k .. 64 k + 63 (bit 31 also covers everything to its right). `touched` is cleared by
    // the owner (e.g. when it restores those parts); `unpresented` after the frame was presented.
    std::vector<uint32_t> touched, unpresented;

    Surface() = default;
    Surface(int w, int h, Pixel fill = 0xFFFFFF);
    void Resize(int w, int h, Pixel fill = 0xFFFFFF);  // a tracked surface stays tracked, all written
    void Track();                                        // starts tracking, with every part written
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

constexpr int kTouchChunk = 64;
// The chunk bits of the columns x0 .. x1 - 1 (0 <= x0 < x1).
inline uint32_t TouchChunks(int x0, int x1) {
    const int c0 = x0 / kTouchChunk < 31 ? x0 / kTouchChunk : 31;
    const int c1 = (x1 - 1) / kTouchChunk < 31 ? (x1 - 1) / kTouchChunk : 31;
    return (c1 == 31 ? ~0u : (2u << c1) - 1) & ~((1u << c0) - 1);
}
// Marks the rectangle (clipped to the surface) as written, when the surface is tracked. Every drawing
// call here and in the fonts marks what it writes.
void Touch(Surface& s, int x, int y, int w, int h);

// How a block copy combines source and destination pixels.
enum class Rop { Copy, And, Or };

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst. The rectangle is clipped to both
// surfaces, so no argument can make it touch memory outside them. src and dst may be the same surface
// only when the rectangles do not overlap (rows are copied with memcpy).
// Shrinks a copy rectangle so that its destination lies inside a dstWidth x dstHeight surface and its
// source inside src, as Blit does. Returns false when nothing is left.
bool ClipCopy(int dstWidth, int dstHeight, int& dx, int& dy, int& w, int& h, const Surface& src, int& sx, int& sy);

void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop = Rop::Copy);

// Nearest-neighbour stretch of src's (sx, sy, sw, sh) onto dst's (dx, dy, dw, dh), clipped to dst and src.
// Works in place (src == dst) when the destination is at least as large and both start at (0, 0).
void StretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh);

// Fills a rectangle, clipped to the surface.
void FillRect(Surface& dst, int x, int y, int w, int h, Pixel colour);

}  // namespace platform

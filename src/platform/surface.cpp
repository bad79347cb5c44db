// Block copies over software surfaces: clipped, row by row, with the three raster operations the game uses.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

// Clips each drawing request to the surfaces' bounds, marks the covered destination area through
// Touch, then writes pixels straight into the row-major array. Blit and the equal-size path of
// StretchBlit share ClipCopy, while scaled copies test each pixel instead. Marking works only
// after Track has filled the per-row masks; the SDL backend's Present reads `unpresented` to limit
// which parts it compares.
Surface::Surface(int w, int h, Pixel fill) { Resize(w, h, fill); }

// Old pixels are discarded, not rescaled, and negative sizes become 0. A tracked surface gets new
// masks, since their row count must follow the height and all content is new.
void Surface::Resize(int w, int h, Pixel fill) {
    width = std::max(0, w);
    height = std::max(0, h);
    pixels.assign(static_cast<size_t>(width) * height, fill);
    if (!touched.empty()) Track();
}

void Surface::Track() {
    // At least one entry even at height 0, because an empty `touched` means tracking is off.
    touched.assign(static_cast<size_t>(std::max(1, height)), ~0u);
    unpresented = touched;
}

// Accepts unclipped rectangles. The masks only gain bits here, and both vectors have the same
// length, so one emptiness test covers both.
void Touch(Surface& s, int x, int y, int w, int h) {
    if (s.touched.empty()) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = int(std::min<int64_t>(s.width, int64_t(x) + w));
    const int y1 = int(std::min<int64_t>(s.height, int64_t(y) + h));
    if (x1 <= x0 || y1 <= y0) return;
    const uint32_t m = TouchChunks(x0, x1);
    for (int row = y0; row < y1; ++row) {
        s.touched[static_cast<size_t>(row)] |= m;
        s.unpresented[static_cast<size_t>(row)] |= m;
    }
}

// The in-out arguments change only when true is returned; on false they keep the caller's values.
bool ClipCopy(int dstWidth, int dstHeight, int& dx, int& dy, int& w, int& h, const Surface& src, int& sx, int& sy) {
    if (w <= 0 || h <= 0) return false;
    // Work in 64 bits so that extreme arguments cannot overflow while clipping.
    int64_t x0 = dx, y0 = dy, x1 = sx, y1 = sy, cw = w, ch = h;
    // Cutting one side moves the other by the same amount, keeping pixels paired: dx = -3, sx = 0,
    // w = 10 becomes dx = 0, sx = 3, w = 7.
    if (x0 < 0) x1 -= x0, cw += x0, x0 = 0;
    if (x1 < 0) x0 -= x1, cw += x1, x1 = 0;
    if (y0 < 0) y1 -= y0, ch += y0, y0 = 0;
    if (y1 < 0) y0 -= y1, ch += y1, y1 = 0;
    // A start beyond the right or bottom edge makes the size negative here, which the test below
    // rejects.
    if (cw > dstWidth - x0) cw = dstWidth - x0;
    if (cw > src.width - x1) cw = src.width - x1;
    if (ch > dstHeight - y0) ch = dstHeight - y0;
    if (ch > src.height - y1) ch = src.height - y1;
    if (cw <= 0 || ch <= 0) return false;
    dx = int(x0), dy = int(y0), sx = int(x1), sy = int(y1), w = int(cw), h = int(ch);
    return true;
}

void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
    if (!ClipCopy(dst.width, dst.height, dx, dy, w, h, src, sx, sy)) return;
    Touch(dst, dx, dy, w, h);
    // Taken only after clipping, which guarantees that both start indexes exist.
    Pixel* out = &dst.pixels[static_cast<size_t>(dy) * dst.width + dx];
    const Pixel* in = &src.pixels[static_cast<size_t>(sy) * src.width + sx];
    const size_t outStride = static_cast<size_t>(dst.width), inStride = static_cast<size_t>(src.width);
    const size_t rowBytes = static_cast<size_t>(w) * sizeof(Pixel);
    // One loop per operation, so the row loop carries no branch.
    switch (rop) {
    case Rop::Copy:
        for (int row = 0; row < h; ++row, out += outStride, in += inStride) std::memcpy(out, in, rowBytes);
        break;
    case Rop::And:
        for (int row = 0; row < h; ++row, out += outStride, in += inStride)
            for (int i = 0; i < w; ++i) out[i] &= in[i];
        break;
    case Rop::Or:
        for (int row = 0; row < h; ++row, out += outStride, in += inStride)
            for (int i = 0; i < w; ++i) out[i] |= in[i];
        break;
    }
}

void StretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (dw == sw && dh == sh) {
        if (&dst == &src && dx == sx && dy == sy) return;  // the scale-0 case: nothing changes
        if (&dst != &src) {
            Blit(dst, dx, dy, dw, dh, src, sx, sy);
            return;
        }
    }
    // Same-size copies within one surface also come here when the positions differ.
    Touch(dst, dx, dy, dw, dh);
    // Sample from a copy so that an in-place enlargement reads the original pixels.
    std::vector<Pixel> copy;
    const Pixel* base = src.pixels.data();
    if (&dst == &src) {
        copy = src.pixels;
        base = copy.data();
    }
    for (int y = 0; y < dh; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst.height) continue;
        // Nearest sample, rounded down: sh = 2 and dh = 4 give source offsets 0, 0, 1, 1. The
        // 64-bit product cannot overflow.
        int64_t fy = sy + int64_t(y) * sh / dh;
        if (fy < 0 || fy >= src.height) continue;
        for (int x = 0; x < dw; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst.width) continue;
            int64_t fx = sx + int64_t(x) * sw / dw;
            if (fx < 0 || fx >= src.width) continue;
            dst.pixels[static_cast<size_t>(ty) * dst.width + tx] = base[fy * src.width + fx];
        }
    }
}

void FillRect(Surface& dst, int x, int y, int w, int h, Pixel colour) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    // The sum is made in 64 bits, so a huge width is cut at the edge instead of wrapping.
    int x1 = int(std::min<int64_t>(dst.width, int64_t(x) + w));
    int y1 = int(std::min<int64_t>(dst.height, int64_t(y) + h));
    if (x1 <= x0 || y1 <= y0) return;
    Touch(dst, x0, y0, x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row)
        std::fill(&dst.pixels[static_cast<size_t>(row) * dst.width + x0],
                  &dst.pixels[static_cast<size_t>(row) * dst.width + x1], colour);
}

}  // namespace platform

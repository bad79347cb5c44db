// Frames drawn again only where their operations changed. Every operation changes each pixel it covers
// by a rule of that pixel alone (a copy, AND, OR, a fill, a blend), so a tile comes out of its background
// and the operations that cover it, in order: the same list over the same background gives the same
// pixels. The operations of the new frame are matched, in order, with equal ones of the last; a tile
// that no unmatched operation of either frame covers is covered by the same operations in the same
// order, and keeps its pixels. A drawing call (text) cannot be clipped to a tile, so when one of its
// tiles is drawn again, all of them are, and it is drawn whole over them.
#include "platform/frame_composer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace platform {

void FrameComposer::Begin(const Surface& background, int width, int height) {
    recording_ = true;
    background_ = &background;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kTileWidth - 1) / kTileWidth;
    rows_ = (height_ + kTileHeight - 1) / kTileHeight;
    current_.ops.clear();
    current_.keys.clear();
    current_.draws.clear();
}

void FrameComposer::Copy(const Surface& src, int sx, int sy, int w, int h, int dx, int dy, Rop rop) {
    if (!ClipCopy(width_, height_, dx, dy, w, h, src, sx, sy)) return;
    Op& op = current_.ops.emplace_back();
    op.src = &src;
    op.sx = sx, op.sy = sy, op.w = w, op.h = h, op.dx = dx, op.dy = dy;
    op.rop = rop;
    op.tx0 = dx / kTileWidth, op.tx1 = (dx + w - 1) / kTileWidth + 1;
    op.ty0 = dy / kTileHeight, op.ty1 = (dy + h - 1) / kTileHeight + 1;
}

void FrameComposer::Draw(DrawFn draw, const void* key, size_t keyBytes) {
    Op op;
    op.draw = draw;
    op.sx = static_cast<int>(current_.keys.size());
    op.w = static_cast<int>(keyBytes);
    const uint8_t* bytes = static_cast<const uint8_t*>(key);
    current_.keys.insert(current_.keys.end(), bytes, bytes + keyBytes);
    PlaceDraw(op);
    current_.draws.push_back(static_cast<uint32_t>(current_.ops.size()));
    current_.ops.push_back(op);
}

bool FrameComposer::SameOp(const Op& a, const Frame& fa, const Op& b, const Frame& fb) {
    if (a.src != b.src || a.draw != b.draw) return false;
    if (a.src)
        return a.sx == b.sx && a.sy == b.sy && a.w == b.w && a.h == b.h && a.dx == b.dx && a.dy == b.dy && a.rop == b.rop;
    return a.w == b.w && (a.w == 0 || std::memcmp(fa.keys.data() + a.sx, fb.keys.data() + b.sx, static_cast<size_t>(a.w)) == 0);
}

// The same call as in the last frame covers the same tiles. A new one is tried out on the scratch
// surface, and the tiles are those of the parts it marks.
void FrameComposer::PlaceDraw(Op& op) {
    for (uint32_t i : last_.draws)
        if (const Op& old = last_.ops[i]; SameOp(op, current_, old, last_)) {
            op.tx0 = old.tx0, op.ty0 = old.ty0, op.tx1 = old.tx1, op.ty1 = old.ty1;
            return;
        }
    if (scratch_.width != width_ || scratch_.height != height_ || scratch_.touched.empty()) {
        scratch_.Resize(width_, height_, 0);
        scratch_.Track();
    }
    std::fill(scratch_.touched.begin(), scratch_.touched.end(), 0u);
    op.draw(scratch_, current_.keys.data() + op.sx, static_cast<size_t>(op.w));
    uint32_t columns = 0;
    int first = -1, last = -1;
    for (int y = 0; y < height_; ++y)
        if (const uint32_t m = scratch_.touched[static_cast<size_t>(y)]) {
            columns |= m;
            if (first < 0) first = y;
            last = y;
        }
    if (!columns) return;  // it writes nothing: no tiles
    op.tx0 = std::min(columns_, std::countr_zero(columns));
    op.tx1 = columns >> 31 ? columns_ : std::min(columns_, 32 - std::countl_zero(columns));
    op.ty0 = first / kTileHeight, op.ty1 = last / kTileHeight + 1;
}

void FrameComposer::MarkTiles(const Op& op) {
    for (int ty = op.ty0; ty < op.ty1; ++ty)
        std::fill_n(&dirty_[static_cast<size_t>(ty * columns_ + op.tx0)], op.tx1 - op.tx0, uint8_t{1});
}

// A greedy match in drawing order: equal operations are kept; where they differ, a few operations ahead
// on either side are tried for the next equal pair (an operation added or removed), else both are new.
// Any match in order is exact; a better one only draws less.
void FrameComposer::MarkChangedTiles() {
    constexpr size_t kLookAhead = 8;
    const std::vector<Op>& now = current_.ops;
    const std::vector<Op>& before = last_.ops;
    size_t i = 0, j = 0;
    while (i < now.size() && j < before.size()) {
        if (SameOp(now[i], current_, before[j], last_)) {
            ++i, ++j;
            continue;
        }
        size_t skipNew = 0, skipOld = 0;
        for (size_t k = 1; k <= kLookAhead && !skipNew && !skipOld; ++k) {
            if (i + k < now.size() && SameOp(now[i + k], current_, before[j], last_)) skipNew = k;
            else if (j + k < before.size() && SameOp(now[i], current_, before[j + k], last_)) skipOld = k;
        }
        if (!skipNew && !skipOld) skipNew = skipOld = 1;
        for (size_t k = 0; k < skipNew; ++k) MarkTiles(now[i + k]);
        for (size_t k = 0; k < skipOld; ++k) MarkTiles(before[j + k]);
        i += skipNew, j += skipOld;
    }
    for (; i < now.size(); ++i) MarkTiles(now[i]);
    for (; j < before.size(); ++j) MarkTiles(before[j]);
}

void FrameComposer::SpreadDrawnTiles() {
    for (bool spread = true; spread;) {
        spread = false;
        for (uint32_t i : current_.draws) {
            const Op& op = current_.ops[i];
            bool any = false, all = true;
            for (int ty = op.ty0; ty < op.ty1; ++ty)
                for (int tx = op.tx0; tx < op.tx1; ++tx) {
                    const bool d = dirty_[static_cast<size_t>(ty * columns_ + tx)] != 0;
                    any |= d, all &= d;
                }
            if (!any || all) continue;
            MarkTiles(op);
            spread = true;
        }
    }
}

void FrameComposer::DrawTiles(Surface& target) {
    auto dirty = [&](int tx, int ty) { return dirty_[static_cast<size_t>(ty * columns_ + tx)] != 0; };
    // Calls f(x0, x1) for each run of tiles drawn again in tile row ty between tile columns tx0 and tx1.
    auto forRuns = [&](int ty, int tx0, int tx1, auto&& f) {
        for (int tx = tx0; tx < tx1; ++tx) {
            if (!dirty(tx, ty)) continue;
            const int start = tx;
            while (tx + 1 < tx1 && dirty(tx + 1, ty)) ++tx;
            f(start * kTileWidth, (tx + 1) * kTileWidth);
        }
    };
    // The background under the tiles drawn again.
    for (int ty = 0; ty < rows_; ++ty) {
        const int y0 = ty * kTileHeight, y1 = std::min(height_, y0 + kTileHeight);
        forRuns(ty, 0, columns_, [&](int x0, int x1) {
            x1 = std::min(x1, width_);
            Blit(target, x0, y0, x1 - x0, y1 - y0, *background_, x0, y0);
        });
    }
    // Then every operation, clipped to the tiles drawn again.
    for (const Op& op : current_.ops) {
        if (op.tx0 >= op.tx1 || op.ty0 >= op.ty1) continue;
        if (op.draw) {
            if (dirty(op.tx0, op.ty0)) op.draw(target, current_.keys.data() + op.sx, static_cast<size_t>(op.w));
            continue;
        }
        bool any = false, all = true;
        for (int ty = op.ty0; ty < op.ty1; ++ty)
            for (int tx = op.tx0; tx < op.tx1; ++tx) {
                const bool d = dirty(tx, ty);
                any |= d, all &= d;
            }
        if (!any) continue;
        if (all) {
            Blit(target, op.dx, op.dy, op.w, op.h, *op.src, op.sx, op.sy, op.rop);
            continue;
        }
        for (int ty = op.ty0; ty < op.ty1; ++ty) {
            const int y0 = std::max(op.dy, ty * kTileHeight), y1 = std::min(op.dy + op.h, (ty + 1) * kTileHeight);
            forRuns(ty, op.tx0, op.tx1, [&](int x0, int x1) {
                x0 = std::max(x0, op.dx), x1 = std::min(x1, op.dx + op.w);
                Blit(target, x0, y0, x1 - x0, y1 - y0, *op.src, op.sx + (x0 - op.dx), op.sy + (y0 - op.dy), op.rop);
            });
        }
    }
}

void FrameComposer::Finish(Surface& target) {
    recording_ = false;
    const size_t tiles = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    const bool incremental = valid_ && lastTarget_ == &target && lastBackground_ == background_ && lastWidth_ == width_ &&
                             lastHeight_ == height_ && target.width >= width_ && target.height >= height_;
    if (incremental) {
        dirty_.assign(tiles, 0);
        MarkChangedTiles();
        SpreadDrawnTiles();
    } else {
        dirty_.assign(tiles, 1);
    }
    tilesDrawn_ = static_cast<int>(std::count(dirty_.begin(), dirty_.end(), uint8_t{1}));
    if (tilesDrawn_ > 0) DrawTiles(target);
    std::swap(current_, last_);
    lastTarget_ = &target;
    lastBackground_ = background_;
    lastWidth_ = width_, lastHeight_ = height_;
    valid_ = true;
}

}  // namespace platform

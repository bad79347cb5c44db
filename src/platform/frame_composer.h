// A frame kept as the list of drawing operations it is made of, over a background. Drawn again into the
// surface that holds the last one, only the tiles whose operations changed are drawn, so an unchanged
// part of the frame costs neither a copy nor, later, a compare when it is presented.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

class FrameComposer {
public:
    // Draws what a key describes into a surface. The same key must always draw the same pixels given
    // the same pixels under them (it may blend with those), and write nothing beyond what it marks.
    using DrawFn = void (*)(Surface& target, const uint8_t* key, size_t keyBytes);

    // A tile is 64 pixels wide, the width of a surface's written-part marks, and 16 rows high.
    static constexpr int kTileWidth = kTouchChunk;
    static constexpr int kTileHeight = 16;

    // Starts recording a width x height frame whose pixels are the background's where nothing is drawn
    // over them. The background must cover the frame and keep its pixels while it is used.
    void Begin(const Surface& background, int width, int height);
    // Records a block copy (as Blit would make it) or a drawing call. The source surfaces must keep
    // their pixels from one frame to the next; a composer that might see them change is told to Forget.
    void Copy(const Surface& src, int sx, int sy, int w, int h, int dx, int dy, Rop rop = Rop::Copy);
    void Draw(DrawFn draw, const void* key, size_t keyBytes);
    bool Recording() const { return recording_; }

    // Brings the target's top-left width x height to the recorded frame. When the target is the surface
    // this composer finished last (of the same size, over the same background), only the tiles whose
    // operations changed are drawn again; otherwise, and after Forget, the whole frame is. The composer
    // cannot see other writes into the target: whoever makes them calls Forget.
    void Finish(Surface& target);
    // The next Finish draws the whole frame: for a target something else has drawn into.
    void Forget() { valid_ = false; }

    // What the last Finish drew: tiles drawn again, of how many.
    int TilesDrawn() const { return tilesDrawn_; }
    int TileCount() const { return columns_ * rows_; }

private:
    struct Op {
        const Surface* src = nullptr;  // null for a drawing call
        DrawFn draw = nullptr;
        // A copy: its rectangle clipped to the frame and the source. A drawing call: the key's offset in
        // the frame's key bytes (sx) and its length (w); its place is what it marks.
        int sx = 0, sy = 0, w = 0, h = 0, dx = 0, dy = 0;
        Rop rop = Rop::Copy;
        int tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;  // the tiles it covers, ends excluded
    };
    struct Frame {
        std::vector<Op> ops;
        std::vector<uint8_t> keys;
        std::vector<uint32_t> draws;  // which operations are drawing calls
    };

    static bool SameOp(const Op& a, const Frame& fa, const Op& b, const Frame& fb);
    void PlaceDraw(Op& op);          // the tiles a drawing call covers
    void MarkTiles(const Op& op);    // its tiles are drawn again
    void MarkChangedTiles();         // the tiles of every operation not kept from the last frame
    void SpreadDrawnTiles();         // a drawing call over a tile drawn again is drawn again whole
    void DrawTiles(Surface& target);

    Frame current_, last_;
    const Surface* background_ = nullptr;
    const Surface* lastBackground_ = nullptr;
    const Surface* lastTarget_ = nullptr;
    int width_ = 0, height_ = 0, lastWidth_ = 0, lastHeight_ = 0;
    int columns_ = 0, rows_ = 0;
    bool recording_ = false, valid_ = false;
    std::vector<uint8_t> dirty_;  // per tile of the frame being finished: drawn again
    Surface scratch_;             // where a new drawing call is tried out, to see what it marks
    int tilesDrawn_ = 0;
};

}  // namespace platform

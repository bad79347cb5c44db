// The drawing surfaces that live as long as the window: the frame, the sixteen bitmaps, the thumbnails.
#pragma once

#include "platform/surface.h"

// The frame being built. Its top-left 860 x 700 pixels are the logical screen; at scales above 0 it is
// as large as the client area, and the frame is enlarged inside it before the overlays are drawn.
extern platform::Surface BackBuffer;
// Bitmap resource 122 + i in slot i.
extern platform::Surface BitmapSlot[16];
// 2-pixel-per-cell thumbnails of the current set (and the maker slots), 480 x 440.
extern platform::Surface ThumbnailSurface;

// Copies a rectangle of bitmap slot `slot` into the BackBuffer.
inline void CopyFromBitmap(int slot, int sx, int sy, int w, int h, int dx, int dy,
                           platform::Rop rop = platform::Rop::Copy) {
    platform::Blit(BackBuffer, dx, dy, w, h, BitmapSlot[slot], sx, sy, rop);
}

// A source rectangle of one bitmap slot. Screens keep the art they copy as tables of these, so the
// rectangles can be checked against the bitmaps in one place.
struct BitmapRect {
    int slot, x, y, w, h;
};

inline void CopyFromBitmap(const BitmapRect& r, int dx, int dy, platform::Rop rop = platform::Rop::Copy) {
    CopyFromBitmap(r.slot, r.x, r.y, r.w, r.h, dx, dy, rop);
}

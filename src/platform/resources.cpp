// Reads the embedded bitmap blob (made by tools/embed at build time) into surfaces.
#include "platform/resources.h"

#include <cstddef>
#include <cstdint>

extern "C" const unsigned char numorika_bitmap_blob[];
extern "C" const unsigned char numorika_bitmap_blob_end[];

namespace platform {

namespace {

uint32_t Read32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}


// Entry i of the blob: the sixteen bitmaps in id order, then the icon.
bool LoadEntry(int entry, Surface& out) {
    const unsigned char* p = numorika_bitmap_blob;
    const unsigned char* end = numorika_bitmap_blob_end;
    for (int i = 0; p + 8 <= end; ++i) {
        uint32_t w = Read32(p), h = Read32(p + 4);
        size_t bytes = size_t(w) * h * 3;
        p += 8;
        if (size_t(end - p) < bytes) return false;
        if (i == entry) {
            out.Resize(int(w), int(h));
            for (size_t k = 0; k < size_t(w) * h; ++k, p += 3) out.pixels[k] = Rgb(p[0], p[1], p[2]);
            return true;
        }
        p += bytes;
    }
    return false;
}

}  // namespace

bool LoadBitmapResource(int id, Surface& out) {
    if (id < kFirstBitmapId || id >= kFirstBitmapId + kBitmapCount) return false;
    return LoadEntry(id - kFirstBitmapId, out);
}

bool LoadIconResource(Surface& out) { return LoadEntry(kBitmapCount, out); }

}  // namespace platform

// The sixteen bitmaps compiled into the executable as resources 122 to 137.
#pragma once

#include "platform/surface.h"

namespace platform {

constexpr int kFirstBitmapId = 122;
constexpr int kBitmapCount = 16;

// Loads bitmap resource id (122..137) into out. Returns false for an id that is not embedded.
bool LoadBitmapResource(int id, Surface& out);

// The program's icon (embedded after the sixteen bitmaps).
bool LoadIconResource(Surface& out);

}  // namespace platform

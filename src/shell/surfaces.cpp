// Storage of the window's drawing surfaces.
#include "shell/surfaces.h"

platform::Surface BackBuffer;
platform::Surface BitmapSlot[16];
platform::Surface ThumbnailSurface;

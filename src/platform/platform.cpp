// The installed platform implementation.
#include "platform/platform.h"

#include <cassert>

namespace platform {

namespace {
// Holds the one pointer through which Current reaches the platform; Install must run first and
// takes no ownership.
Platform* installed = nullptr;
}

Platform& Current() {
    assert(installed && "no platform installed");
    return *installed;
}

void Install(Platform* platform) { installed = platform; }

}  // namespace platform

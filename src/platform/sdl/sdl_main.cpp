// The SDL backend's program entry: start SDL, install it, create the window and run the loop.
#include "platform/host.h"
#include "platform/sdl/sdl_platform.h"

namespace platform {

int RunHost(int /*argc*/, char** /*argv*/, const char* caption, const Surface* icon, HostWindow (*plan)()) {
    // A local, not a static: when the display goes away, the X library ends the process with exit(),
    // and a static's destructor would then wait forever on the dead connection.
    SdlPlatform sdl;
    if (!sdl.Start()) return 1;
    Install(&sdl);
    HostWindow window = plan();
    if (!sdl.CreateWindow(caption, window.x, window.y, window.clientWidth, window.clientHeight, icon)) return 1;
    return sdl.Run();
}

}  // namespace platform

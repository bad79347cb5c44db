// Process entry: decide the window's place and size, create it, and run the message loop.
#include "platform/resources.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/window.h"

namespace {

int WinMain() {
    // A local, not a static: when the display goes away, the X library ends the process with exit(),
    // and a static's destructor would then wait forever on the dead connection.
    platform::SdlPlatform sdl;
    if (!sdl.Start()) return 1;
    platform::Install(&sdl);
    WindowPlan plan = PlanWindow();
    platform::Surface icon;
    platform::LoadIconResource(icon);
    if (!sdl.CreateWindow("ヌモリカ", plan.x, plan.y, plan.clientWidth, plan.clientHeight, &icon)) return 1;
    return sdl.Run();
}

}  // namespace

int main() { return WinMain(); }

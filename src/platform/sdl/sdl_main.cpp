// The SDL backend's program entry: enter the player's folder, start SDL, install it, create the window
// and run the loop.
#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/host.h"
#include "platform/posix/player_folder.h"
#include "platform/sdl/sdl_platform.h"

namespace platform {

int RunHost(int argc, char** argv, const char* caption, const Surface* icon, HostWindow (*plan)()) {
    // The folder first: the window's plan already reads the saved position from it.
    std::string message;
    if (int code = EnterPlayerFolder(argc, argv, message); code >= 0) {
        if (!message.empty()) {
            std::fprintf(stderr, "numorika: %s\n", message.c_str());
            // Started from a desktop menu nobody reads stderr; a box says it there.
            if (code == 1 && !::isatty(STDERR_FILENO))
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, message.c_str(), nullptr);
        }
        return code;
    }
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

// The Windows backend's program entry: choose the game's folder, install the platform, open the window.
#include <windows.h>

#include "platform/host.h"
#include "platform/win32/game_folder.h"
#include "platform/win32/win32_platform.h"

namespace platform {

int RunHost(int /*argc*/, char** /*argv*/, const char* caption, const Surface* icon, HostWindow (*plan)()) {
    // The game's paths are relative ("data\save.dat"): run in the folder chosen for its files.
    std::wstring folder = ChooseGameFolder(ProgramFolder(), ApplicationDataFolder());
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
    Win32Platform win32;
    Install(&win32);
    HostWindow window = plan();
    if (!win32.CreateGameWindow(caption, window.x, window.y, window.clientWidth, window.clientHeight, icon)) return 1;
    return win32.Run();
}

}  // namespace platform

// The program's entry on a real backend. Each windowed backend defines RunHost in its own library and
// the game's executable links exactly one of them, so nothing above src/platform names a backend.
#pragma once

#include "platform/platform.h"

namespace platform {

// Where the window goes and how large its fixed client area is.
struct HostWindow {
    int x = 0, y = 0;  // outer top-left corner in screen pixels
    int clientWidth = 0, clientHeight = 0;
};

// Starts the backend and installs it as Current(), then asks plan() for the window (the plan may ask the
// installed platform for the desktop size), creates it with the caption and icon, delivers Msg::Create,
// shows it and runs the message loop. Returns the process's exit code; a backend that cannot start says
// why in one line and returns non-zero.
int RunHost(int argc, char** argv, const char* caption, const Surface* icon, HostWindow (*plan)());

}  // namespace platform

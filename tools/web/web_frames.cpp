// Test tool: plays a script of input on the headless platform and writes the frames it asks for, so
// the browser journey can compare its screen with the desktop's frame of the same state.
//
//   numorika-web-frames GAME_DIR OUT_DIR < SCRIPT
//
// GAME_DIR is a game folder (quest/, wave/, data/, tmp/) the run works in. SCRIPT lines:
//   move X Y | left X Y | right X Y   the pointer moves there; left and right also click there
//   key CODE                          a key press (virtual key code)
//   wait MS                           MS milliseconds pass, with a frame-timer tick every 10 ms
//   shot NAME                         the frame, as presented, written to OUT_DIR/NAME.png
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/png.h"
#include "shell/window.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: numorika-web-frames GAME_DIR OUT_DIR < SCRIPT\n");
        return 2;
    }
    std::string out = argv[2];
    if (out.front() != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) out = std::string(cwd) + "/" + out;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "numorika-web-frames: no game folder %s\n", argv[1]);
        return 1;
    }
    platform::HeadlessPlatform headless;
    platform::Install(&headless);
    PlanWindow();
    platform::Send(Msg::Create);
    platform::Send(Msg::Paint);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string verb;
        int a = 0, b = 0;
        words >> verb >> a >> b;
        if (verb == "move") platform::SendMove(a, b);
        else if (verb == "left") platform::SendLeftClick(a, b);
        else if (verb == "right") platform::SendRightClick(a, b);
        else if (verb == "key") platform::SendKey(a);
        else if (verb == "wait")
            for (int t = 0; t < a; t += 10) {
                headless.tick += 10;
                platform::Send(Msg::Timer);
                platform::Send(Msg::Paint, kPaintIfChanged);
            }
        else if (verb == "shot") {
            std::string name;
            std::istringstream(line.substr(5)) >> name;
            platform::Send(Msg::Paint);
            if (!platform::WritePng((out + "/" + name + ".png").c_str(), headless.presented)) {
                std::fprintf(stderr, "numorika-web-frames: cannot write %s/%s.png\n", out.c_str(), name.c_str());
                return 1;
            }
        } else if (!verb.empty()) {
            std::fprintf(stderr, "numorika-web-frames: unknown step: %s\n", line.c_str());
            return 1;
        }
    }
    return 0;
}

// Process entry: the backend the program was linked with starts, asks where the window goes, and runs.
#include "platform/host.h"
#include "platform/resources.h"
#include "shell/window.h"

namespace {

platform::HostWindow PlanGameWindow() {
    WindowPlan plan = PlanWindow();
    return {plan.x, plan.y, plan.clientWidth, plan.clientHeight};
}

int WinMain(int argc, char** argv) {
    platform::Surface icon;
    platform::LoadIconResource(icon);
    return platform::RunHost(argc, argv, "ヌモリカ", &icon, PlanGameWindow);
}

}  // namespace

int main(int argc, char** argv) { return WinMain(argc, argv); }

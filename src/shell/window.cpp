// The window procedure, the only entry of events into the game, and the start-up decisions of WinMain.
#include "shell/window.h"

#include <cstring>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/save_files.h"
#include "shell/scenes.h"
#include "shell/sound.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyA = 65;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;

bool destroyed = false;
// Something may have changed what the frame shows since the last one was built: any message but a
// timer tick or a paint. Still scenes are not rebuilt a hundred times a second while nothing happens.
bool frameStale = true;

int TimerPeriod() { return g.frameRate == 30 ? 30 : 10; }

void MapMouse(uint32_t lParam) {
    g.mouseX = ScaleDown(static_cast<int>(lParam & 0xFFFF));
    g.mouseY = ScaleDown(static_cast<int>(lParam >> 16 & 0xFFFF));
}

// The board cell under the last mouse position becomes the origin of the press. Columns and rows are
// tried from the highest down, so a point on a shared border line takes the cell to the right or below.
void CaptureBoardCell() {
    for (int c = 19; c >= 0; --c)
        for (int r = 19; r >= 0; --r) {
            if (g.mouseX < 359 + 24 * c || g.mouseX > 383 + 24 * c) continue;
            if (g.mouseY < 199 + 24 * r || g.mouseY > 223 + 24 * r) continue;
            g.dragOriginColumn = static_cast<uint8_t>(c + 1);
            g.dragOriginRow = static_cast<uint8_t>(r + 1);
            g.dragStartValue = g.board[r * 20 + c];
            std::memset(g.dragVisited, 0, sizeof g.dragVisited);
            return;
        }
}

void OnCreate() {
    destroyed = false;
    frameStale = true;
    RemoveStaleTemporaryFiles();
    ReadFrameRate();
    platform::Current().SetFrameTimer(TimerPeriod());
    CreateSurfaces();
    CreateOverlayFont();
    std::memset(g.clearedFlags, 0, sizeof g.clearedFlags);
    std::memset(g.suspendedFlags, 0, sizeof g.suspendedFlags);
    ReadSaveFile();
    g.soundRequest = {};
    LoadSoundImages();
    g.scene = Title;
}

void OnDestroy() {
    if (destroyed) return;  // Escape runs these steps; the closing window must not run them twice
    destroyed = true;
    int x = 0, y = 0;
    platform::Current().WindowPosition(x, y);
    g.windowX = x;
    g.windowY = y;
    WriteWindowPosition();
    platform::Current().KillFrameTimer();
    ReleaseSurfaces();
    ReleaseSoundImages();
    platform::Current().PostQuit(0);
}

void OnKeyDown(uint32_t key) {
    switch (key) {
    case kKeyEnter:
        g.scene = Title;
        g.soundRequest.ok = 1;
        break;
    case kKeyA:
        if (g.scene == Play) {
            g.options.crossColour = static_cast<uint8_t>((g.options.crossColour + 1) % 3);
            g.soundRequest.select = 1;
        }
        break;
    case kKeyX:
        if (g.scene == AnalyserSolve) AnalyserKeyX();
        break;
    case kKeyZ:
        if (g.scene == AnalyserSolve) AnalyserKeyZ();
        break;
    default: break;
    }
}

}  // namespace

WindowPlan PlanWindow() {
    int w = 0, h = 0;
    platform::Current().DesktopSize(w, h);
    for (int k = 0; k < 3; ++k) g.scaleAvailable[k] = w >= 860 + 430 * k && h >= 700 + 350 * k ? 1 : 0;
    g.scaleAvailable[0] = 1;

    ReadWindowSettings();
    if (g.windowX < 0) g.windowX = 0;
    if (g.windowY < 0) g.windowY = 0;
    if (g.windowScale < 0 || g.windowScale > 4) g.windowScale = 0;
    if (g.windowScale >= 3 || (g.windowScale >= 1 && g.scaleAvailable[g.windowScale] != 1)) g.windowScale = 0;

    return {g.windowX, g.windowY, ClientWidth(), ClientHeight()};
}

int64_t WndProc(Msg msg, uint32_t wParam, uint32_t lParam) {
    if (msg == Msg::KeyDown && wParam == kKeyEscape) msg = Msg::Destroy;
    if (g.frameRateChanged == 1 && !destroyed) {
        platform::Current().KillFrameTimer();
        platform::Current().SetFrameTimer(TimerPeriod());
        g.frameRateChanged = 0;
    }

    if (msg != Msg::Timer && msg != Msg::Paint) frameStale = true;

    switch (msg) {
    case Msg::Create: OnCreate(); break;
    case Msg::Destroy: OnDestroy(); break;
    case Msg::Paint:
        if (destroyed) break;
        if (wParam != kPaintIfChanged || frameStale || g.showFps == 1) {
            frameStale = false;
            PaintFrame();
        } else {
            PaintFrameIfChanged();
        }
        PlayRequestedSounds();
        break;
    case Msg::Timer: platform::Current().Invalidate(); break;
    case Msg::MouseMove:
        MapMouse(lParam);
        RouteMouseMove();
        break;
    case Msg::LButtonDown:
        if (g.scene == Play || g.scene == MakerEdit) CaptureBoardCell();
        g.leftHeld = 1;
        RouteLeftPress();
        MapMouse(lParam);
        RouteMouseMove();
        break;
    case Msg::LButtonUp:
        g.leftHeld = 0;
        g.makerClickGuard = 0;
        break;
    case Msg::RButtonDown:
        if (g.scene == Play) CaptureBoardCell();
        g.rightHeld = 1;
        RouteRightPress();
        MapMouse(lParam);
        RouteMouseMove();
        break;
    case Msg::RButtonUp: g.rightHeld = 0; break;
    case Msg::NcMouseMove:
        if (g.scene == Play) {
            g.leftHeld = 0;
            g.rightHeld = 0;
        }
        break;
    case Msg::KeyDown: OnKeyDown(wParam); break;
    }
    return 0;
}

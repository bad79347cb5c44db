// The per-scene routing table: one row per scene with its left, right, move and draw entries.
#include "shell/scenes.h"

#include <iterator>

#include "shell/game_state.h"

namespace {

using Handler = void (*)();

// An entry left out stays null, and Run then ignores that event: Resolution has no left entry, so
// a left press does nothing there. FrameRate has its own right entry because it must write its
// file before going back.
constexpr SceneRoute kRoutes[] = {
    {.scene = Title, .left = TitleLeftPress, .draw = TitleDraw},
    {.scene = MainMenu, .left = MainMenuLeftPress, .draw = MainMenuDraw},
    {.scene = PuzzleSelect, .left = PuzzleSelectLeftPress, .right = BackToMainMenu, .move = PuzzleSelectMouseMove, .draw = PuzzleSelectDraw},
    {.scene = Play, .left = PlayLeftPress, .right = PlayRightPress, .move = PlayMouseMove, .draw = PlayDraw},
    {.scene = Clear, .left = ClearLeftPress, .right = ClearRightPress, .draw = ClearDraw},
    {.scene = AnalyserSolve, .left = AnalyserSolveLeftPress, .draw = AnalyserSolveDraw},
    {.scene = AnalyserEntry, .left = AnalyserEntryLeftPress, .right = AnalyserEntryRightPress, .draw = AnalyserEntryDraw},
    {.scene = MakerEdit, .left = MakerEditLeftPress, .right = MakerEditRightPress, .move = MakerEditMouseMove, .draw = MakerEditDraw},
    {.scene = MakerSave, .left = MakerSaveLeftPress, .right = BackToMakerEdit, .move = MakerSaveMouseMove, .draw = MakerSaveDraw},
    {.scene = MakerLoad, .left = MakerLoadLeftPress, .right = BackToMakerEdit, .move = MakerLoadMouseMove, .draw = MakerLoadDraw},
    {.scene = Settings, .left = SettingsLeftPress, .right = BackToMainMenu, .draw = SettingsDraw},
    {.scene = DeleteSave, .left = DeleteSaveLeftPress, .right = BackToMainMenu, .draw = DeleteSaveDraw},
    {.scene = Resolution, .right = BackToMainMenu, .draw = ResolutionDraw},
    {.scene = FrameRate, .left = FrameRateLeftPress, .right = FrameRateRightPress, .draw = FrameRateDraw},
    {.scene = HowToPlay, .left = HowToPlayLeftPress, .right = HowToPlayRightPress, .draw = HowToPlayDraw},
};
// Catches a missing or surplus row, but not a scene listed twice; FindRoute would then use the
// first row only.
static_assert(std::size(kRoutes) == 15, "one row per Scene");

// The member pointer picks the column, so the four Route functions share one lookup. The handler
// is fetched before it is called, so one that changes g.scene affects only the next event.
void Run(Handler SceneRoute::*entry) {
    if (const SceneRoute* route = FindRoute(g.scene))
        if (Handler h = route->*entry) h();
}

}  // namespace

// Compares codes rather than indexing, so row order is free and an unknown code gives null. The
// returned row lives as long as the process.
const SceneRoute* FindRoute(int16_t scene) {
    for (const SceneRoute& route : kRoutes)
        if (route.scene == scene) return &route;
    return nullptr;
}

void RouteLeftPress() { Run(&SceneRoute::left); }
void RouteRightPress() { Run(&SceneRoute::right); }
void RouteMouseMove() { Run(&SceneRoute::move); }
void RouteDraw() { Run(&SceneRoute::draw); }

// Only sets the scene and requests the sound; the menu appears when RouteDraw next runs.
void BackToMainMenu() {
    g.scene = MainMenu;
    g.soundRequest.ok = 1;
}

void BackToMakerEdit() {
    g.scene = MakerEdit;
    g.soundRequest.ok = 1;
}

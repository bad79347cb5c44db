// Every scene's handlers and drawing routine, and the routing that calls them by g.scene.
#pragma once

#include <cstdint>

// Routing: each runs the entry of the current scene, or nothing when the scene has none.
void RouteLeftPress();
void RouteRightPress();
void RouteMouseMove();
void RouteDraw();

// One row of the routing table; FindRoute gives the row of a scene, or null for a code with none.
struct SceneRoute {
    int16_t scene;
    void (*left)() = nullptr;
    void (*right)() = nullptr;
    void (*move)() = nullptr;
    void (*draw)() = nullptr;
};
const SceneRoute* FindRoute(int16_t scene);

// The right press that several screens share: back to the main menu with the ok sound.
void BackToMainMenu();

// Title and main menu (shell/title_menu.cpp).
void TitleLeftPress();
void TitleDraw();
void MainMenuLeftPress();
void MainMenuDraw();

// Option screens (shell/options_*.cpp).
void SettingsLeftPress();
void SettingsDraw();
void DeleteSaveLeftPress();
void DeleteSaveDraw();
void ResolutionDraw();
void FrameRateLeftPress();
void FrameRateRightPress();
void FrameRateDraw();

// Puzzle select, play and clear (play/).
void PuzzleSelectLeftPress();
void PuzzleSelectMouseMove();
void PuzzleSelectDraw();
void PlayLeftPress();
void PlayRightPress();
void PlayMouseMove();
void PlayDraw();        // PlayFrameLogic, then PlayDrawScreen
void PlayFrameLogic();  // the per-frame logic: held-button repeat and the clock
void PlayDrawScreen();  // the drawing alone, which only reads the state
void ClearLeftPress();
void ClearRightPress();
void ClearDraw();

// Analyser (solver/).
void AnalyserSolveLeftPress();
void AnalyserSolveDraw();
void AnalyserEntryLeftPress();
void AnalyserEntryRightPress();
void AnalyserEntryDraw();
void AnalyserKeyX();  // one probe step, then the consistency check
void AnalyserKeyZ();  // one line-solver pass, then the consistency check

// Maker (maker/).
void MakerEditLeftPress();
void MakerEditRightPress();
void MakerEditMouseMove();
void MakerEditDraw();
void MakerSaveLeftPress();
void MakerSaveMouseMove();
void MakerSaveDraw();
void MakerLoadLeftPress();
void MakerLoadMouseMove();
void MakerLoadDraw();
void BackToMakerEdit();

// How to play (tutorial/).
void HowToPlayLeftPress();
void HowToPlayRightPress();
void HowToPlayDraw();

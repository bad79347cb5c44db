// Placeholders until the title, menu and option screens land; remove each as its real definition is written.
#include "shell/scenes.h"

void TitleLeftPress() {}
void TitleDraw() {}
void MainMenuLeftPress() {}
void MainMenuDraw() {}
void SettingsLeftPress() {}
void SettingsDraw() {}
void DeleteSaveLeftPress() {}
void DeleteSaveDraw() {}
void ResolutionDraw() {}
void FrameRateLeftPress() {}
void FrameRateRightPress() {}
void FrameRateDraw() {}

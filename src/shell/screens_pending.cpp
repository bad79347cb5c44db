// Placeholders until the title, menu and option screens land; remove each as its real definition is written.
#include "shell/scenes.h"

void SettingsLeftPress() {}
void SettingsDraw() {}
void DeleteSaveLeftPress() {}
void DeleteSaveDraw() {}
void ResolutionDraw() {}
void FrameRateLeftPress() {}
void FrameRateRightPress() {}
void FrameRateDraw() {}

// Placeholders until the how-to-play pages land; remove each as its real definition is written.
#include "shell/scenes.h"

void HowToPlayLeftPress() {}
void HowToPlayRightPress() {}
void HowToPlayDraw() {}

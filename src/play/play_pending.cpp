// Placeholders until the select, play and clear screens land; remove each as its real definition is written.
#include "shell/scenes.h"

void PlayLeftPress() {}
void PlayRightPress() {}
void PlayMouseMove() {}
void PlayDraw() {}
void ClearLeftPress() {}
void ClearRightPress() {}
void ClearDraw() {}

#include "play/completion.h"
#include "play/help_tools.h"
#include "play/play_flow.h"

bool CompletionTest() { return false; }

// Placeholders until the select, play and clear screens land; remove each as its real definition is written.
#include "shell/scenes.h"

void PuzzleSelectLeftPress() {}
void PuzzleSelectMouseMove() {}
void PuzzleSelectDraw() {}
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

void StartPuzzle(bool) {}
void RetryPuzzle() {}
void SuspendOrChangePuzzle() {}
void PlayClock() {}
bool HelpToolsLeftPress() { return false; }
bool CompletionTest() { return false; }

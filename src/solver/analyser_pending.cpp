// Placeholders until the analyser screens and keys land; remove each as its real definition is written.
#include "shell/scenes.h"

void AnalyserSolveLeftPress() {}
void AnalyserSolveDraw() {}
void AnalyserEntryLeftPress() {}
void AnalyserEntryRightPress() {}
void AnalyserEntryDraw() {}

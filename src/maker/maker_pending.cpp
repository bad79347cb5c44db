// Placeholders until the maker screens land; remove each as its real definition is written.
#include "shell/scenes.h"

void MakerEditLeftPress() {}
void MakerEditRightPress() {}
void MakerEditMouseMove() {}
void MakerEditDraw() {}
void MakerSaveLeftPress() {}
void MakerSaveMouseMove() {}
void MakerSaveDraw() {}
void MakerLoadLeftPress() {}
void MakerLoadMouseMove() {}
void MakerLoadDraw() {}

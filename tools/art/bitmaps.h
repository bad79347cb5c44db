// The drawing routine of each bitmap of the game and of the icon.
#pragma once

#include "canvas.h"

namespace art {

Image DrawTitle();              // 122
Image DrawBoardScreen();        // 123
Image DrawPlainWhite();         // 124
Image DrawInterfaceParts();     // 125
Image DrawTiles();              // 126
Image DrawPlayButtons();        // 127
Image DrawRowHighlight();       // 128
Image DrawColumnHighlight();    // 129
Image DrawCongratulations();    // 130
Image DrawMakerParts();         // 131
Image DrawTextBitmap(int id);   // 132 to 136: the option screens and the main menu
Image DrawTutorialStrips();     // 137
Image DrawIcon(int size);

// Draws bitmap id (122..137).
Image DrawBitmap(int id);

}  // namespace art

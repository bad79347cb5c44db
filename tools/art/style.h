// The shared look of the bitmaps: colours, text sizes, bullets, buttons and text regions.
#pragma once

#include <string_view>

#include "canvas.h"
#include "fonts.h"
#include "regions.h"

namespace art {

// Colours. Text is black on white unless a screen asks for red; every text colour below keeps a contrast of
// at least 4.5 : 1 against the ground it is drawn on.
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kRed{210, 0, 24};
constexpr Rgb kBlueInk{20, 70, 190};
constexpr Rgb kPanel{0, 0, 0};               // the side panel of the board screen
constexpr Rgb kLineLight{176, 184, 196};     // thin grid and clue lines
constexpr Rgb kLineHeavy{52, 60, 76};        // every fifth line
constexpr Rgb kHighlight{196, 226, 255};     // line highlight (light blue)
constexpr Rgb kHighlightStrong{58, 112, 212};  // Filled under the line highlight (blue)
constexpr Rgb kCursorLight{255, 244, 168};   // cursor cell (light yellow)
constexpr Rgb kCursorStrong{236, 184, 0};    // Filled cursor cell (yellow)
constexpr Rgb kCellBlank{242, 243, 246};     // light grey Blank cell
constexpr Rgb kCellFilled{44, 46, 58};       // Filled cell
constexpr Rgb kCross{0, 0, 0};               // cross mark on a plain cell (cross colour 0: black)
constexpr Rgb kButtonFace{232, 234, 240};
constexpr Rgb kButtonBorder{132, 138, 152};
constexpr Rgb kButtonLitFace{206, 230, 255};
constexpr Rgb kButtonLitBorder{56, 120, 220};

// Text sizes.
constexpr int kScreenTextPx = 17;  // option and menu screens
constexpr int kButtonTextPx = 16;

enum class Bullet { Open, Double, Filled };

// A bullet mark centred in the 30 x 30 cell at (x, y).
void DrawBullet(Image& img, int x, int y, Bullet kind, Rgb colour = kInk);

// Fills a text region with white and draws its text: a leading "○ " becomes a bullet in the first 30
// pixels with the rest of the text after it; a lone "○" or "◎" becomes that bullet.
void PaintTextRegion(Image& img, const Region& region);

// A rounded button face with a centred caption, drawn over a ground of the given colour.
struct ButtonLook {
    Rgb ground, face, border, text;
    int textPx = kButtonTextPx;
};
void DrawButton(Image& img, Rect r, std::string_view caption, const ButtonLook& look);

constexpr ButtonLook kButtonPlain{kPanel, kButtonFace, kButtonBorder, kInk};
constexpr ButtonLook kButtonLit{kPanel, kButtonLitFace, kButtonLitBorder, kInk};

}  // namespace art

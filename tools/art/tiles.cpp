// Bitmap 126: cell tiles in every look, clue numbers 1..20 on four grounds, slot frames, preview frame and dots.
#include <string>

#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

constexpr Rgb kSlotGrey{222, 225, 232};       // empty clue slot of the analyser entry
constexpr Rgb kPaletteBorder{214, 160, 20};   // rim of the chosen palette number
constexpr Rgb kRevealedDark{112, 114, 122};   // help colour black: revealed Filled
constexpr Rgb kRevealedGrey{198, 200, 206};   // help colour black: revealed Crossed ground
constexpr Rgb kRevealedCross{52, 54, 62};
constexpr Rgb kRevealedRed{222, 34, 44};      // help colour red
constexpr Rgb kRevealedPink{255, 206, 212};
constexpr Rgb kCrossBlue{24, 86, 226};        // cross colour 1
constexpr Rgb kCrossRed{220, 16, 32};         // cross colour 2
constexpr Rgb kCursorCross{150, 104, 0};

enum class Mark { None, Cross };

struct CellLook {
    int x, y;
    Rgb ground;
    Mark mark;
    Rgb markColour;
};

// Every cell tile, 23 x 23 at (x, y): the nine of the plain row (Blank, Filled, Crossed, each plain, under the
// line highlight and under the cursor), the help colours and the two coloured crosses.
constexpr CellLook kCells[] = {
    {1, 101, kCellBlank, Mark::None, kInk},
    {31, 101, kCellFilled, Mark::None, kInk},
    {61, 101, kCellBlank, Mark::Cross, kCross},
    {91, 101, kHighlight, Mark::None, kInk},
    {121, 101, kHighlightStrong, Mark::None, kInk},
    {151, 101, kHighlight, Mark::Cross, kHighlightStrong},
    {181, 101, kCursorLight, Mark::None, kInk},
    {211, 101, kCursorStrong, Mark::None, kInk},
    {241, 101, kCursorLight, Mark::Cross, kCursorCross},
    {301, 101, kRevealedDark, Mark::None, kInk},
    {331, 101, kRevealedGrey, Mark::Cross, kRevealedCross},
    {301, 131, kRevealedRed, Mark::None, kInk},
    {331, 131, kRevealedPink, Mark::Cross, kCrossRed},
    {211, 131, kCellBlank, Mark::Cross, kCrossBlue},
    {241, 131, kCellBlank, Mark::Cross, kCrossRed},
};

void DrawCell(Image& img, const CellLook& look) {
    Rect r{look.x, look.y, 23, 23};
    img.Fill(r, look.ground);
    if (look.mark == Mark::Cross) {
        img.FillShape(r, look.markColour, SegmentShape(r.x + 5.5, r.y + 5.5, r.x + 17.5, r.y + 17.5, 2.4));
        img.FillShape(r, look.markColour, SegmentShape(r.x + 17.5, r.y + 5.5, r.x + 5.5, r.y + 17.5, 2.4));
    }
}

void DrawClueNumber(Image& img, int x, int y, int v, Rgb ground) {
    Rect r{x, y, 16, 14};
    img.Fill(r, ground);
    // Two-digit numbers are narrowed so that neighbouring numbers, 17 pixels apart, keep a visible gap.
    TextStyle style{Face::Condensed, 12, kInk, v >= 10 ? 10 : 0};
    DrawInkCentred(img, style, r, std::to_string(v));
}

}  // namespace

Image DrawTiles() {
    Image img(360, 210);
    // Analyser entry: empty slots, the highlighted slot and the square behind the chosen palette number.
    img.Fill({0, 0, 16, 14}, kSlotGrey);
    img.Fill({20, 0, 16, 14}, kCursorLight);
    img.Fill({40, 0, 20, 20}, kWhite);
    RoundBox(img, {40, 0, 20, 20}, 3.0, kPaletteBorder, kCursorLight, 1.5);
    // The illustration dot and the preview frame.
    img.Fill({185, 0, 5, 5}, kInk);
    img.Fill({200, 0, 86, 86}, kInk);
    img.Fill({202, 2, 82, 82}, kWhite);
    // Clue numbers: plain on white, on the light-blue line highlight, in a grey slot, in a yellow slot.
    const std::pair<int, Rgb> grounds[] = {{kClueGroundWhite, kWhite},
                                           {kClueGroundBlue, kHighlight},
                                           {kClueGroundGrey, kSlotGrey},
                                           {kClueGroundYellow, kCursorLight}};
    for (auto [top, ground] : grounds)
        for (int v = 1; v <= 20; ++v) DrawClueNumber(img, 20 * ((v - 1) % 10), top + 20 * ((v - 1) / 10), v, ground);
    for (const CellLook& look : kCells) DrawCell(img, look);
    return img;
}

}  // namespace art

// Bitmap 137: the 25 tutorial strips, each one 10-cell line with its clue box, before or after a deduction.
#include <string>
#include <vector>

#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

// Cell looks of a strip: '.' blank, '#' filled (grey), 'x' crossed, 'r', 'b', 'g' the red, blue and green
// trial placements.
struct Strip {
    std::vector<int> clue;
    bool coloured;     // clue numbers in the colours of their runs: blue, red, green
    const char* cells;  // cells 1..10
};

const Strip kStrips[25] = {
    {{10}, false, "##########"},     {{3, 4, 1}, false, "###x####x#"}, {{5}, false, "...#......"},
    {{5}, false, "...#rrrrxx"},      {{5}, false, "rrr#b....."},   {{5}, false, "...##...xx"},
    {{2, 4, 1}, false, ".........."}, {{2, 4, 1}, true, "bb.rrrr.g."}, {{2, 4, 1}, true, ".bb.rrrr.g"},
    {{2, 4, 1}, true, ".b..rrr..."}, {{2, 4, 1}, false, ".#..###..."}, {{1, 1, 4}, false, "...#......"},
    {{1, 1, 4}, true, "b.r#.gggg."},  {{1, 1, 4}, true, ".b.#r.gggg"}, {{1, 1, 4}, true, "..r#r....."},
    {{1, 1, 4}, false, "..x#x....."}, {{}, false, "xxxxxxxxxx"},    {{1, 3, 1}, false, "...x......"},
    {{1, 3, 1}, true, "b..xrrr.g."},  {{1, 3, 1}, true, "..bx.rrr.g"}, {{1, 3, 1}, true, "...x.rr..."},
    {{1, 2, 1}, false, "...##....."}, {{1, 2, 1}, false, "..x##x...."}, {{1, 3}, false, "..#.##...."},
    {{1, 3}, false, "..#x##...."},
};

constexpr Rgb kFilledGrey{128, 128, 128};
constexpr Rgb kTrialRed{255, 0, 0}, kTrialBlue{0, 0, 255}, kTrialGreen{0, 255, 0};
// The clue numbers take the hues of their runs, darkened where the pure colour is too light to read.
constexpr Rgb kClueColours[] = {{0, 0, 255}, {214, 0, 0}, {0, 128, 0}};

void DrawStrip(Image& img, int top, const Strip& s) {
    img.Fill({0, top, 260, 20}, kBlack);
    img.Fill({1, top + 1, 68, 18}, kWhite);
    for (int k = 0; k < 10; ++k) {
        Rect cell{70 + 19 * k, top + 1, 18, 18};
        char look = s.cells[k];
        Rgb ground = look == '#' ? kFilledGrey : look == 'r' ? kTrialRed : look == 'b' ? kTrialBlue
                   : look == 'g' ? kTrialGreen : kWhite;
        img.Fill(cell, ground);
        if (look == 'x') {
            img.FillShape(cell, kFilledGrey, SegmentShape(cell.x + 3.5, cell.y + 3.5, cell.x + 14.5, cell.y + 14.5, 2.2));
            img.FillShape(cell, kFilledGrey, SegmentShape(cell.x + 14.5, cell.y + 3.5, cell.x + 3.5, cell.y + 14.5, 2.2));
        }
    }
    // Clue numbers right-aligned in the clue box, read left to right.
    int x = 64;
    for (size_t i = s.clue.size(); i-- > 0;) {
        std::string text = std::to_string(s.clue[i]);
        TextStyle style{Face::GothicBold, 14, s.coloured ? kClueColours[i % 3] : kInk};
        int w = TextWidth(style, text);
        DrawTextIn(img, style, {x - w, top + 1, w, 18}, text);
        x -= w + 6;
    }
}

}  // namespace

Image DrawTutorialStrips() {
    Image img(260, 500);
    for (int n = 0; n < 25; ++n) DrawStrip(img, 20 * n, kStrips[n]);
    return img;
}

}  // namespace art

// Bitmaps 123 (the board screen), 124 (plain white), 128 and 129 (the light-blue line highlights).
#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

// The board: cell (c, r) at (359 + 24c, 199 + 24r), 23 x 23, one line between cells.
constexpr int kGridLeft = 358, kGridTop = 198, kPitch = 24, kCells = 20;
constexpr int kGridRight = kGridLeft + kPitch * kCells;   // 838, the last vertical line
constexpr int kGridBottom = kGridTop + kPitch * kCells;   // 678, the last horizontal line
constexpr int kRowClueLeft = 180;                         // left edge line of the row clue strips (181..357)
constexpr int kColumnClueTop = 21;                        // top edge line of the column clue strips (22..197)

// The info box: a rounded white box whose inside rows 59..78 and columns 80..109 are blank, so that the
// analyser and the maker can wipe the captions and stretch the blank inside upward to y 32.
constexpr Rect kInfoBox{20, 22, 326, 156};
// Captions sit in x 50..79 on the lines where the puzzle texts are written at (92, 79), (92, 110), (92, 142).
constexpr int kCaptionLeft = 50, kCaptionWidth = 30, kOverlayTextHeight = 17;
constexpr int kCaptionTops[] = {79, 110, 142};
constexpr const char* kCaptions[] = {"No:", "Q:", "A:"};
constexpr Rgb kInfoBorder{150, 162, 186};
constexpr Rgb kCaptionInk{30, 62, 132};
constexpr Rgb kSeparator{196, 206, 224};
// A small header with the game's name in rows 32..57, which the analyser and the maker wipe along with the
// captions when they widen the blank inside upward.
constexpr Rect kHeader{36, 33, 200, 20};
constexpr int kHeaderRule = 57;

// The white square of the small illustration (5 x 5 pixels per cell from (40, 474)), inside the areas
// the screens cover with plain black when the illustration is off.
constexpr Rect kIllustrationFrame{35, 469, 110, 110};

bool Heavy(int k) { return k % 5 == 0; }

void DrawGrid(Image& img) {
    // Clue areas are white; the cells carry the Blank colour.
    img.Fill({kRowClueLeft, kGridTop, kGridLeft - kRowClueLeft, kGridBottom - kGridTop + 1}, kWhite);
    img.Fill({kGridLeft, kColumnClueTop, kGridRight - kGridLeft + 1, kGridTop - kColumnClueTop}, kWhite);
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            img.Fill({kGridLeft + 1 + kPitch * c, kGridTop + 1 + kPitch * r, kPitch - 1, kPitch - 1}, kCellBlank);
    // Thin lines first, then the heavy ones over them, so that crossings take the heavy colour.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k <= kCells; ++k) {
            if (Heavy(k) != (pass == 1)) continue;
            Rgb c = Heavy(k) ? kLineHeavy : kLineLight;
            img.VLine(kGridLeft + kPitch * k, kColumnClueTop, kGridBottom, c);
            img.HLine(kRowClueLeft, kGridRight, kGridTop + kPitch * k, c);
        }
    img.VLine(kRowClueLeft, kGridTop, kGridBottom, kLineHeavy);
    img.HLine(kGridLeft, kGridRight, kColumnClueTop, kLineHeavy);
}

void DrawInfoBox(Image& img) {
    RoundBox(img, kInfoBox, 10.0, kInfoBorder, kWhite, 2.0);
    DrawTextIn(img, {Face::GothicBold, 15, kCaptionInk}, kHeader, "ヌモリカ");
    DrawTextIn(img, {Face::Gothic, 12, kCaptionInk}, {kHeader.x + 72, kHeader.y, 160, kHeader.h}, "20×20 ロジックパズル");
    for (int x = kInfoBox.x + 16; x < kInfoBox.Right() - 16; x += 2) img.Set(x, kHeaderRule, kSeparator);
    for (int i = 0; i < 3; ++i)
        DrawTextIn(img, {Face::GothicBold, 15, kCaptionInk},
                   {kCaptionLeft, kCaptionTops[i], kCaptionWidth, kOverlayTextHeight}, kCaptions[i]);
}

void DrawIllustrationFrame(Image& img) {
    img.Fill(kIllustrationFrame, kInfoBorder);
    img.Fill({kIllustrationFrame.x + 2, kIllustrationFrame.y + 2, kIllustrationFrame.w - 4, kIllustrationFrame.h - 4},
             kWhite);
}

}  // namespace

Image DrawBoardScreen() {
    Image img(860, 700, kPanel);
    DrawGrid(img);
    DrawInfoBox(img);
    DrawIllustrationFrame(img);
    return img;
}

Image DrawPlainWhite() { return Image(640, 480, kWhite); }

Image DrawRowHighlight() {
    Image img(180, 30);
    img.Fill({1, 1, 177, 23}, kHighlight);
    return img;
}

Image DrawColumnHighlight() {
    Image img(30, 180);
    img.Fill({1, 1, 23, 176}, kHighlight);
    return img;
}

}  // namespace art

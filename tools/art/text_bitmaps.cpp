// Bitmaps 132 to 136: the texts of Settings, DeleteSave, the main menu, Resolution and FrameRate, drawn from
// the region table, plus the digits and multiplication signs of the Resolution screen.
#include <string>

#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

// Window-size digits, 16 x 30 each at (280 + 20d, 0) and drawn 15 apart, so the ink stays in the first 15
// columns; the multiplication sign is 20 x 30 at (480, 0).
void DrawSizeFigures(Image& img, Rgb colour) {
    TextStyle digit{Face::GothicBold, 21, colour};
    for (int d = 0; d < 10; ++d) {
        Rect r{280 + 20 * d, 0, 16, 30};
        img.Fill(r, kWhite);
        DrawInkCentred(img, digit, {r.x, r.y, 15, 30}, std::to_string(d));
    }
    Rect times{480, 0, 20, 30};
    img.Fill(times, kWhite);
    img.FillShape(times, colour, SegmentShape(484.5, 10.5, 495.5, 21.5, 2.4));
    img.FillShape(times, colour, SegmentShape(495.5, 10.5, 484.5, 21.5, 2.4));
}

}  // namespace

Image DrawTextBitmap(int id) {
    int width = 0, height = 0;
    for (const BitmapSize& s : kBitmapSizes)
        if (s.id == id) width = s.width, height = s.height;
    Image img(width, height);
    for (const Region& r : SourceRegions())
        if (r.bitmap == id && IsText(r.paint)) PaintTextRegion(img, r);

    if (id == 133) DrawSizeFigures(img, kRed);
    if (id == 135) DrawSizeFigures(img, kInk);
    if (id == 136) {
        // The continuation of the first explanation line starts under its text, after the "・".
        TextStyle style{Face::Gothic, kScreenTextPx, kInk};
        Rect line{0, 60, 540, 30};
        img.Fill(line, kWhite);
        DrawTextIn(img, style, line, "操作性が良くなったり、音ズレを解消できることがあります", Align::Left,
                   2 + TextWidth(style, "・"));
    }
    return img;
}

}  // namespace art

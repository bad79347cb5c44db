// Bitmap 125: thumbnail frames, the blue hover outline, radio marks and set captions, small digits and letters,
// the 2 x 2 thumbnail swatches and the number, hint and answer boxes of the selection screen.
#include <string>

#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

constexpr Rgb kFrameBorder{150, 162, 186};
constexpr Rgb kLoadGround{255, 238, 240};
constexpr Rgb kOutlineBlue{58, 112, 212};
constexpr Rgb kCaptionInk{30, 62, 132};

// A thumbnail frame: its corners stay within rows 0..7 and 38..45, so rows 10..29 are only the two sides
// and can be stacked to join frames into taller ones.
void DrawFrame(Image& img, int x, Rgb inside) {
    Rect r{x, 0, 46, 46};
    img.Fill(r, kWhite);
    RoundBox(img, r, 6.0, kFrameBorder, inside, 2.0);
}

// The small glyphs of labels and the frame counter: ink centred in the 11 x 16 box at (x, y), which the
// labels copy; the counter copies 13 columns from x - 1 and draws them 11 apart, so the last two stay white.
void DrawSmallGlyph(Image& img, int x, int y, const char* glyph) {
    DrawInkCentred(img, {Face::Condensed, 14, kInk}, {x, y, 10, 16}, glyph);
}

// A set caption "○ No:S00-S99". The save and load screens copy only its first 105 columns, so the letters
// are spaced out to end "No:S00" just before column 105 and start "-S99" just after it: both screens then
// show whole characters.
void DrawSetCaption(Image& img, const Region& r, int set) {
    constexpr int kTextLeft = 33, kCut = 105;
    img.Fill({r.x, r.y, r.w, r.h}, kWhite);
    DrawBullet(img, r.x, r.y, Bullet::Open);
    TextStyle style{Face::Gothic, kScreenTextPx, kInk};
    std::string head = "No:" + std::to_string(set) + "00", tail = "-" + std::to_string(set) + "99";
    int spacing = (kCut - 2 - kTextLeft - TextWidth(style, head)) / static_cast<int>(head.size() - 1);
    int baseline = r.y + (r.h - style.px) / 2 + (style.px * 88 + 50) / 100;
    int x = r.x + kTextLeft;
    for (char c : head) x = DrawText(img, style, x, baseline, std::string(1, c)) + spacing;
    x = r.x + kCut + 1;
    for (char c : tail) x = DrawText(img, style, x, baseline, std::string(1, c)) + spacing;
}

void DrawBox(Image& img, Rect r, const char* caption, int captionPad) {
    img.Fill(r, kWhite);
    RoundBox(img, r, 5.0, kFrameBorder, kWhite, 1.5);
    if (caption) DrawTextIn(img, {Face::GothicBold, 15, kCaptionInk}, r, caption, captionPad < 0 ? Align::Centre : Align::Left,
                            captionPad);
}

}  // namespace

Image DrawInterfaceParts() {
    Image img(640, 160);
    DrawFrame(img, 0, kWhite);
    DrawFrame(img, 100, kLoadGround);
    DrawInkCentred(img, {Face::GothicBold, 14, kRed}, {100, 0, 46, 46}, "LOAD");

    // The hover outline: a 4-pixel blue ring; only its four bars are copied, so its inside stays magenta.
    img.Fill({150, 0, 50, 50}, kWhite);
    img.FillShape({150, 0, 50, 50}, kOutlineBlue, RoundRectShape(150, 0, 200, 50, 4.0));
    img.Fill({154, 4, 42, 42}, kMagenta);

    // Exclamation mark: every puzzle of the set is cleared.
    img.Fill({200, 0, 10, 30}, kWhite);
    img.FillShape({200, 0, 10, 30}, kRed, SegmentShape(205, 7.5, 205, 18.5, 3.6));
    img.FillShape({200, 0, 10, 30}, kRed, CircleShape(205, 23.5, 2.0));

    img.Fill({210, 0, 30, 60}, kWhite);
    DrawBullet(img, 210, 0, Bullet::Double);
    DrawBullet(img, 210, 30, Bullet::Filled);

    int set = 0;
    for (const Region& r : SourceRegions()) {
        if (r.bitmap != 125 || !IsText(r.paint)) continue;
        if (r.shows.starts_with("○ No:")) DrawSetCaption(img, r, set++);
        else PaintTextRegion(img, r);
    }

    for (int d = 0; d < 10; ++d) {
        img.Fill({20 * d, 50, 13, 16}, kWhite);
        DrawSmallGlyph(img, 20 * d + 1, 50, std::to_string(d).c_str());
    }
    img.Fill({197, 50, 11, 16}, kWhite);
    DrawSmallGlyph(img, 197, 50, "A");
    img.Fill({221, 70, 11, 36}, kWhite);
    DrawSmallGlyph(img, 221, 70, "b");
    DrawSmallGlyph(img, 221, 90, "C");

    // Thumbnail swatches: a picture cell is black, an empty one white.
    img.Fill({0, 68, 2, 2}, kBlack);
    img.Fill({2, 68, 2, 2}, kWhite);

    // The overlay writes the hint at +42 and the answer at +37 from the box's left, 7 below its top.
    DrawBox(img, {0, 70, 215, 30}, "Q:", 14);
    DrawBox(img, {0, 100, 215, 30}, "A:", 11);
    DrawBox(img, {0, 130, 58, 30}, "No:", -1);
    DrawBox(img, {60, 130, 58, 30}, nullptr, 0);
    return img;
}

}  // namespace art

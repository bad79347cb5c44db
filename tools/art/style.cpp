// The shared look of the bitmaps: bullets, buttons and the painter of text regions.
#include "style.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

// Draws the bullets, text regions and buttons of the bitmaps into the caller's Image.
// PaintTextRegion clears a region to white, then hands a lone mark or a leading one to DrawBullet
// and sets any remaining text beside it. Bullets and text paint over that white, so the clearing
// has to come first. DrawButton stands apart and takes its colours from a ButtonLook.
void DrawBullet(Image& img, int x, int y, Bullet kind, Rgb colour) {
    Rect cell{x, y, 30, 30};
    double cx = x + 15.0, cy = y + 15.0;
    switch (kind) {
        case Bullet::Open:
            img.FillShape(cell, colour, RingShape(cx, cy, 8.0, 6.5));
            break;
        case Bullet::Double:
            img.FillShape(cell, colour, RingShape(cx, cy, 8.0, 6.5));
            img.FillShape(cell, colour, RingShape(cx, cy, 4.6, 3.1));
            break;
        case Bullet::Filled:
            img.FillShape(cell, colour, CircleShape(cx, cy, 8.0));
            break;
    }
}

namespace {

constexpr std::string_view kBulletPrefix = "○ ";

int Glyphs(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// The even spacing that makes the text fill `room` pixels exactly; 0 when it already fills them.
double FlushSpacing(const TextStyle& style, std::string_view text, int room) {
    const int glyphs = Glyphs(text), spare = room - TextWidth(style, text);
    return glyphs > 1 && spare > 0 ? static_cast<double>(spare) / (glyphs - 1) : 0.0;
}

}  // namespace

void PaintTextRegion(Image& img, const Region& region) {
    Rect box{region.x, region.y, region.w, region.h};
    Rgb colour = region.paint == Paint::RedText ? kRed : kInk;
    Face face = region.paint == Paint::Heading ? Face::GothicBold : Face::Gothic;
    img.Fill(box, kWhite);
    std::string_view text = region.shows;
    if (text == "○" || text == "◎") {
        DrawBullet(img, box.x, box.y, text == "○" ? Bullet::Open : Bullet::Double, colour);
        return;
    }
    bool bullet = text.substr(0, kBulletPrefix.size()) == kBulletPrefix;
    if (bullet) {
        DrawBullet(img, box.x, box.y, Bullet::Open, colour);
        text.remove_prefix(kBulletPrefix.size());
    }
    int left = bullet ? 33 : region.pad;
    // A text that would overrun its region is set a size smaller rather than cut off.
    TextStyle style{face, kScreenTextPx, colour};
    while (style.px > 12 && left + TextWidth(style, text) > box.w - 1) --style.px;
    if (region.flush) style.spacing = FlushSpacing(style, text, box.w - left);
    if (!region.follows.empty()) {
        std::string_view main = region.follows;
        if (main.substr(0, kBulletPrefix.size()) == kBulletPrefix) main.remove_prefix(kBulletPrefix.size());
        const double wanted = FlushSpacing(style, main, region.followsWidth - 33);
        // Space before the first glyph as between glyphs, then as much of the spacing as the region holds.
        const int glyphs = Glyphs(text);
        for (double s = wanted; s >= 0; s -= 0.25) {
            const int pad = std::max(left, static_cast<int>(std::lround(s)));
            if (pad + TextWidth(style, text) + s * (glyphs - 1) <= box.w - 1) {
                style.spacing = s;
                left = pad;
                break;
            }
        }
    }
    DrawTextIn(img, style, {box.x + left, box.y, box.w - left, box.h}, text);
}

void DrawButton(Image& img, Rect r, std::string_view caption, const ButtonLook& look) {
    img.Fill(r, look.ground);
    RoundBox(img, r, 6.0, look.border, look.face, 1.5);
    DrawTextIn(img, {Face::GothicBold, look.textPx, look.text}, r, caption, Align::Centre);
}

}  // namespace art

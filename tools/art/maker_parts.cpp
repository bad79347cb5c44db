// Bitmap 131: the maker's palette icons (grey and lit), its four buttons, the anchor pushpin and its mask,
// the colour swatches, the slot digits and the captions of the save and load screens.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

constexpr Rgb kIconInk{36, 40, 54};
constexpr Rgb kIconGreyFace{204, 208, 218};
constexpr Rgb kIconGreyBorder{146, 152, 168};
constexpr Rgb kButtonGreyFace{198, 202, 212};
constexpr Rgb kButtonGreyBorder{120, 126, 140};

using Shape = std::function<bool(double, double)>;

// Icon pictures, drawn in the 30 x 30 cell whose top-left is (x, y).
struct Pen {
    Image& img;
    int x, y;
    void Draw(Rgb c, const Shape& s) const { img.FillShape({x, y, 30, 30}, c, s); }
    void Line(double x0, double y0, double x1, double y1, double w, Rgb c = kIconInk) const {
        Draw(c, SegmentShape(x + x0, y + y0, x + x1, y + y1, w));
    }
    void Poly(std::vector<std::pair<double, double>> pts, Rgb c = kIconInk) const {
        for (auto& p : pts) p = {p.first + x, p.second + y};
        Draw(c, PolygonShape(std::move(pts)));
    }
    // An arrow from (x0, y0) to (x1, y1) with a head at the far end.
    void Arrow(double x0, double y0, double x1, double y1) const {
        double len = std::hypot(x1 - x0, y1 - y0), dx = (x1 - x0) / len, dy = (y1 - y0) / len;
        Line(x0, y0, x1 - 4 * dx, y1 - 4 * dy, 2.6);
        Poly({{x1 + dx, y1 + dy}, {x1 - 6 * dx - 4.5 * dy, y1 - 6 * dy + 4.5 * dx}, {x1 - 6 * dx + 4.5 * dy, y1 - 6 * dy - 4.5 * dx}});
    }
};

void IconInvert(const Pen& p) {
    p.Poly({{23, 7}, {23, 23}, {7, 23}});
    p.Draw(kIconInk, [&](double px, double py) {
        double lx = px - p.x, ly = py - p.y;
        bool outer = lx >= 6 && lx <= 24 && ly >= 6 && ly <= 24;
        bool inner = lx > 7.6 && lx < 22.4 && ly > 7.6 && ly < 22.4;
        return outer && !inner;
    });
}

void IconRotateLeft(const Pen& p) {
    constexpr double cx = 15, cy = 16, r = 7.0, start = -30.0, end = 200.0;
    p.Draw(kIconInk, [&](double px, double py) {
        double dx = px - (p.x + cx), dy = -(py - (p.y + cy));
        double d = std::hypot(dx, dy);
        double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        if (a < start) a += 360.0;
        return d >= r - 1.3 && d <= r + 1.3 && a >= start && a <= end;
    });
    double t = end * std::numbers::pi / 180.0;
    double ex = cx + r * std::cos(t), ey = cy - r * std::sin(t);
    double dx = -std::sin(t), dy = -std::cos(t);  // direction of travel on screen
    double nx = std::cos(t), ny = -std::sin(t);   // outward
    p.Poly({{ex + 5 * dx, ey + 5 * dy}, {ex - dx + 4.5 * nx, ey - dy + 4.5 * ny}, {ex - dx - 4.5 * nx, ey - dy - 4.5 * ny}});
}

void IconFlip(const Pen& p) {
    p.Arrow(15, 15, 15, 5);
    p.Arrow(15, 15, 15, 25);
}

void IconMirror(const Pen& p) {
    p.Arrow(15, 15, 5, 15);
    p.Arrow(15, 15, 25, 15);
}

void IconFillPot(const Pen& p) {
    // A tipped bucket pouring a drop.
    p.Poly({{9, 13}, {18, 6}, {25, 15}, {16, 22}});
    p.Poly({{11.5, 13.4}, {18, 8.6}, {22.6, 14.6}}, kWhite);
    p.Line(9, 13, 6, 18, 2.4);
    p.Draw(kIconInk, CircleShape(p.x + 6, p.y + 21, 2.6));
}

void IconThickPen(const Pen& p) {
    p.Line(11, 19, 21, 9, 8.0, {150, 152, 160});
    p.Line(20, 10, 22.5, 7.5, 8.0, {96, 98, 108});
    p.Poly({{6, 24}, {7, 17}, {13, 23}}, {70, 72, 80});
}

void IconPencil(const Pen& p) {
    p.Line(12, 18, 22, 8, 5.4, {40, 156, 64});
    p.Poly({{5, 25}, {8.2, 16.8}, {13.2, 21.8}}, {236, 204, 150});
    p.Poly({{5, 25}, {6.4, 21.4}, {8.6, 23.6}}, kIconInk);
}

struct Icon {
    int x, y;  // grey look; the lit look is 210 to the right, except where given
    void (*draw)(const Pen&);
    int litX = -1, litY = -1;
};

const Icon kIcons[] = {
    {30, 0, IconInvert},
    {60, 0, IconRotateLeft},
    {90, 0, IconFlip},
    {120, 0, IconMirror},
    {60, 30, [](const Pen& p) { p.Arrow(15, 24, 15, 5); }},
    {90, 30, [](const Pen& p) { p.Arrow(24, 15, 5, 15); }},
    {30, 30, [](const Pen& p) { p.Arrow(15, 6, 15, 25); }},
    {120, 30, [](const Pen& p) { p.Arrow(6, 15, 25, 15); }},
    {150, 0, [](const Pen& p) { p.Draw(kIconInk, CircleShape(p.x + 15, p.y + 15, 8.5)); }},
    {180, 0, [](const Pen& p) { p.img.Fill({p.x + 7, p.y + 7, 16, 16}, kIconInk); }},
    {210, 0, IconFillPot},
    {150, 30, [](const Pen& p) { p.Draw(kIconInk, RingShape(p.x + 15, p.y + 15, 8.5, 6.6)); }},
    {180, 30, [](const Pen& p) { p.img.Frame({p.x + 7, p.y + 7, 16, 16}, kIconInk, 2); }},
    {210, 30, [](const Pen& p) { p.Line(7.5, 22.5, 22.5, 7.5, 2.6); }},
    {420, 120, IconThickPen, 420, 150},
    {420, 60, IconPencil, 420, 90},
};

void DrawIconCell(Image& img, int x, int y, bool lit, void (*draw)(const Pen&)) {
    Rect r{x, y, 30, 30};
    img.Fill(r, kWhite);
    RoundBox(img, r, 4.0, lit ? kButtonLitBorder : kIconGreyBorder, lit ? kWhite : kIconGreyFace, 1.5);
    draw(Pen{img, x, y});
}

// The anchor pin, 18 x 18: its image (the pin on black) and its mask (the pin black on white) are cut from
// the same hard-edged shapes, so the masked copy leaves no fringe.
void DrawPushpin(Image& img) {
    struct Part {
        Shape shape;
        Rgb colour;
    };
    const Part parts[] = {
        {SegmentShape(9.5, 8.5, 2.0, 16.0, 1.8), {168, 170, 180}},
        {SegmentShape(8.0, 6.0, 12.0, 10.0, 3.0), {150, 10, 20}},
        {CircleShape(12.5, 5.5, 4.6), {226, 28, 36}},
        {CircleShape(11.2, 4.2, 1.4), {255, 170, 170}},
    };
    img.Fill({400, 60, 18, 18}, kBlack);
    img.Fill({400, 80, 18, 18}, kWhite);
    for (const Part& part : parts) {
        auto at = [&](int dy) { return [&, dy](double x, double y) { return part.shape(x - 400, y - dy); }; };
        img.FillShapeHard({400, 60, 18, 18}, part.colour, at(60));
        img.FillShapeHard({400, 80, 18, 18}, kBlack, at(80));
    }
}

}  // namespace

Image DrawMakerParts() {
    Image img(450, 220);
    // Colour swatches: the value the tools paint, white (Blank) or black (Filled).
    img.Fill({0, 0, 30, 30}, kWhite);
    RoundBox(img, {0, 0, 30, 30}, 4.0, kIconGreyBorder, kWhite, 1.5);
    img.Fill({0, 30, 30, 30}, kWhite);
    RoundBox(img, {0, 30, 30, 30}, 4.0, kIconInk, kBlack, 1.5);

    for (const Icon& icon : kIcons) {
        DrawIconCell(img, icon.x, icon.y, false, icon.draw);
        DrawIconCell(img, icon.litX < 0 ? icon.x + 210 : icon.litX, icon.litY < 0 ? icon.y : icon.litY, true, icon.draw);
    }

    const char* buttons[] = {"やり直す", "解析する", "セーブする", "ロードする"};
    const ButtonLook grey{kPanel, kButtonGreyFace, kButtonGreyBorder, kInk};
    const ButtonLook white{kPanel, kWhite, kButtonLitBorder, kInk};
    for (int k = 0; k < 4; ++k) {
        DrawButton(img, {0, 60 + 40 * k, 146, 33}, buttons[k], grey);
        DrawButton(img, {150, 60 + 40 * k, 146, 33}, buttons[k], white);
    }

    DrawPushpin(img);

    // Slot captions under empty slots: digits 0..8 and, for slot 9, the analysis slot's word.
    TextStyle digit{Face::GothicBold, 16, kInk};
    for (int s = 0; s < 9; ++s) {
        Rect r{300 + 20 * (s % 5), 160 + 20 * (s / 5), 20, 20};
        img.Fill(r, kWhite);
        DrawInkCentred(img, digit, r, std::to_string(s));
    }
    img.Fill({300, 200, 40, 20}, kWhite);
    DrawTextIn(img, {Face::GothicBold, 15, kInk}, {300, 200, 40, 20}, "解析", Align::Centre);

    const char* captions[] = {"セーブ", "ロード"};
    for (int i = 0; i < 2; ++i) {
        Rect r{300, 60 + 50 * i, 96, 46};
        img.Fill(r, kWhite);
        RoundBox(img, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, 8.0, kButtonLitBorder, {232, 243, 255}, 2.0);
        DrawTextIn(img, {Face::GothicBold, 24, kInk}, r, captions[i], Align::Centre);
    }
    return img;
}

}  // namespace art

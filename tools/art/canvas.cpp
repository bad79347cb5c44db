// RGB drawing canvas of the art generator: pixel access, shapes by supersampling, PNG output.
#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace art {

// Draws on an RGB image held as packed bytes, three per pixel, row after row from the top.
// Painting ends in Set, which drops pixels outside the image, so shapes may hang over its edges;
// Get does not clip and needs coordinates inside. Shapes are predicates over pixel coordinates:
// the Shape functions return closures, FillShape turns their hits into coverage, and Blend mixes
// the colour in by that share.
Rgb Mix(Rgb a, Rgb b, double t) {
    auto ch = [t](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(std::lround(p + (q - p) * std::clamp(t, 0.0, 1.0)));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

double Contrast(Rgb a, Rgb b) {
    auto luminance = [](Rgb c) {
        auto lin = [](uint8_t v) {
            double s = v / 255.0;
            // Undoes the sRGB curve, because luminances add up only in linear light: 128 becomes
            // about 0.216, not 0.5.
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    double la = luminance(a), lb = luminance(b);
    // The larger luminance goes on top, so argument order does not matter; white and black give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Image::Image(int w, int h, Rgb fill) : w_(w), h_(h), rgb_(static_cast<size_t>(w) * h * 3) {
    Fill({0, 0, w, h}, fill);
}

Rgb Image::Get(int x, int y) const {
    assert(Contains(x, y));
    const uint8_t* p = &rgb_[(static_cast<size_t>(y) * w_ + x) * 3];
    return {p[0], p[1], p[2]};
}

void Image::Set(int x, int y, Rgb c) {
    if (!Contains(x, y)) return;
    uint8_t* p = &rgb_[(static_cast<size_t>(y) * w_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

void Image::Blend(int x, int y, Rgb c, double a) {
    // The range test must come before Get, which asserts on pixels outside the image.
    if (!Contains(x, y) || a <= 0.0) return;
    Set(x, y, a >= 1.0 ? c : Mix(Get(x, y), c, a));
}

void Image::Fill(Rect r, Rgb c) {
    for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) Set(x, y, c);
}

// Ring i is inset by i on all sides. A 4 x 4 rectangle at x = 10 gets columns 10..13, then 11..12;
// a third ring would run from 12 to 11 and paints nothing.
void Image::Frame(Rect r, Rgb c, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        HLine(r.x + i, r.Right() - 1 - i, r.y + i, c);
        HLine(r.x + i, r.Right() - 1 - i, r.Bottom() - 1 - i, c);
        VLine(r.x + i, r.y + i, r.Bottom() - 1 - i, c);
        VLine(r.Right() - 1 - i, r.y + i, r.Bottom() - 1 - i, c);
    }
}

void Image::HLine(int x0, int x1, int y, Rgb c) {
    for (int x = x0; x <= x1; ++x) Set(x, y, c);
}

void Image::VLine(int x, int y0, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y) Set(x, y, c);
}

void Image::Paste(const Image& src, Rect from, int dx, int dy) {
    for (int y = 0; y < from.h; ++y)
        for (int x = 0; x < from.w; ++x)
            if (src.Contains(from.x + x, from.y + y)) Set(dx + x, dy + y, src.Get(from.x + x, from.y + y));
}

void Image::FillShape(Rect clip, Rgb c, const std::function<bool(double, double)>& inside) {
    constexpr int kSamples = 4;
    for (int y = clip.y; y < clip.Bottom(); ++y)
        for (int x = clip.x; x < clip.Right(); ++x) {
            int hits = 0;
            // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel each way; 8 hits of 16
            // blend the colour in by half.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
            Blend(x, y, c, static_cast<double>(hits) / (kSamples * kSamples));
        }
}

void Image::FillShapeHard(Rect clip, Rgb c, const std::function<bool(double, double)>& inside) {
    for (int y = clip.y; y < clip.Bottom(); ++y)
        for (int x = clip.x; x < clip.Right(); ++x)
            if (inside(x + 0.5, y + 0.5)) Set(x, y, c);
}

bool Image::WritePng(const std::string& path) const {
    // The simplified writer stores no time or text chunks, so equal pixels give equal files.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w_);
    image.height = static_cast<png_uint_32>(h_);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are tightly packed, as rgb_ is.
    return png_image_write_to_file(&image, path.c_str(), 0, rgb_.data(), 0, nullptr) != 0;
}

std::function<bool(double, double)> RoundRectShape(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // The nearest point of the rectangle shrunk by radius must lie within radius. For a 0..10
        // square with radius 3, (1, 1) clamps to (3, 3) and 8 <= 9 is inside. The radius may not
        // exceed half a side, or the clamp bounds cross.
        double cx = std::clamp(x, x0 + radius, x1 - radius);
        double cy = std::clamp(y, y0 + radius, y1 - radius);
        double dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
    };
}

std::function<bool(double, double)> CircleShape(double cx, double cy, double radius) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

std::function<bool(double, double)> RingShape(double cx, double cy, double outer, double inner) {
    return [=](double x, double y) {
        double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    };
}

std::function<bool(double, double)> SegmentShape(double x0, double y0, double x1, double y1, double width) {
    return [=](double x, double y) {
        double vx = x1 - x0, vy = y1 - y0;
        double len2 = vx * vx + vy * vy;
        // The nearest point of the segment, held between its ends, which makes the ends round. A
        // segment of no length gives t = 0 and so a dot.
        double t = len2 > 0 ? std::clamp(((x - x0) * vx + (y - y0) * vy) / len2, 0.0, 1.0) : 0.0;
        double dx = x - (x0 + t * vx), dy = y - (y0 + t * vy);
        return dx * dx + dy * dy <= width * width / 4;
    };
}

std::function<bool(double, double)> PolygonShape(std::vector<std::pair<double, double>> points) {
    return [pts = std::move(points)](double x, double y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            auto [xi, yi] = pts[i];
            auto [xj, yj] = pts[j];
            // Counts the edges crossed to the right of the point. The first test also skips
            // horizontal edges, which keeps yj - yi from being zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

// The face radius shrinks with the inset so that the border stays equally thick round the corners.
void RoundBox(Image& img, Rect r, double radius, Rgb border, Rgb face, double thickness) {
    img.FillShape(r, border, RoundRectShape(r.x, r.y, r.Right(), r.Bottom(), radius));
    img.FillShape(r, face,
                  RoundRectShape(r.x + thickness, r.y + thickness, r.Right() - thickness, r.Bottom() - thickness,
                                 std::max(0.0, radius - thickness)));
}

}  // namespace art

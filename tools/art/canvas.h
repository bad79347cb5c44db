// RGB drawing canvas of the art generator: rectangles, anti-aliased shapes and PNG output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int Right() const { return x + w; }   // one past the last column
    int Bottom() const { return y + h; }  // one past the last row
};

// Mixes a toward b by t (0..1).
Rgb Mix(Rgb a, Rgb b, double t);
// Contrast ratio of two colours by their relative luminance, 1 (equal) to 21 (black and white).
double Contrast(Rgb a, Rgb b);

class Image {
public:
    Image() = default;
    Image(int w, int h, Rgb fill = kMagenta);

    int Width() const { return w_; }
    int Height() const { return h_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgb Get(int x, int y) const;
    void Set(int x, int y, Rgb c);
    // Blends c over the pixel with coverage a (0..1).
    void Blend(int x, int y, Rgb c, double a);

    void Fill(Rect r, Rgb c);
    // One-pixel outline just inside r.
    void Frame(Rect r, Rgb c, int thickness = 1);
    void HLine(int x0, int x1, int y, Rgb c);  // x0..x1 inclusive
    void VLine(int x, int y0, int y1, Rgb c);  // y0..y1 inclusive

    // Copies the w x h block at (sx, sy) of src to (dx, dy).
    void Paste(const Image& src, Rect from, int dx, int dy);

    // Fills every pixel of the clip rectangle by the share of 4 x 4 samples that fall inside the shape.
    // Coordinates passed to inside are pixel coordinates; the centre of pixel (x, y) is (x + 0.5, y + 0.5).
    void FillShape(Rect clip, Rgb c, const std::function<bool(double, double)>& inside);
    // The same without anti-aliasing: a pixel is set when its centre lies inside (for masks and pixel art).
    void FillShapeHard(Rect clip, Rgb c, const std::function<bool(double, double)>& inside);

    bool WritePng(const std::string& path) const;
    const std::vector<uint8_t>& Bytes() const { return rgb_; }

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> rgb_;
};

// Shape predicates for FillShape, in pixel coordinates.
std::function<bool(double, double)> RoundRectShape(double x0, double y0, double x1, double y1, double radius);
std::function<bool(double, double)> CircleShape(double cx, double cy, double radius);
std::function<bool(double, double)> RingShape(double cx, double cy, double outer, double inner);
// A stroke of the given width along the segment (x0, y0)-(x1, y1), with round ends.
std::function<bool(double, double)> SegmentShape(double x0, double y0, double x1, double y1, double width);
// A closed polygon (even-odd rule).
std::function<bool(double, double)> PolygonShape(std::vector<std::pair<double, double>> points);

// Fills a rounded box with a border of the given thickness: the border colour first, then the face inset.
void RoundBox(Image& img, Rect r, double radius, Rgb border, Rgb face, double thickness = 1.0);

}  // namespace art

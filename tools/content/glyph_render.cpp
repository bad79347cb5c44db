// Glyph rendering with FreeType: the pictograph and kanji sources of the puzzle pictures.
#include "glyph_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "likeness.h"
#include "platform/png.h"

namespace content {

namespace {

struct FontSpec {
    const char* key;
    const char* path;
    const char* family;  // face to pick inside a collection; nullptr for the first
};

// Only the two .ttc collections name a family, since one such file holds several faces. A key
// added here but not to DefaultOptions gets the defaults of RenderOptions.
constexpr FontSpec kFonts[] = {
    {"symbola", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", nullptr},
    {"symbols2", "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf", nullptr},
    {"symbols", "/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf", nullptr},
    {"notocjk", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"},
    {"notocjkbold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK JP"},
    {"mdi", "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf", nullptr},
    {"material", "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", nullptr},
    {"awesome", "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf", nullptr},
};

// Sets how much detail the bitmap carries, not how large the glyph ends up: RenderCoverage
// rescales the ink to the canvas anyway.
constexpr int kRenderSize = 512;  // pixels per em while rendering
// Must stay a multiple of 20, because RenderCoverage divides it by 20 in integers to get the side
// of a cell.
constexpr int kCanvas = 400;      // the picture at 20 pixels per cell

// Initialised on the first call and then shared; it is never released, because the faces cached by
// Face belong to it.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        FT_Init_FreeType(&lib);
        return lib;
    }();
    return library;
}

const FontSpec* FindFont(const std::string& key) {
    for (const FontSpec& f : kFonts)
        if (key == f.key) return &f;
    return nullptr;
}

// Opened faces stay open for the run of the tool.
FT_Face Face(const std::string& key) {
    // A null face is cached as well, so a key that is unknown or failed to open is not tried
    // again.
    static std::map<std::string, FT_Face> faces;
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (const FontSpec* font = FindFont(key)) {
        FT_Face probe = nullptr;
        // Face 0 is both the first candidate and the source of num_faces, which is read before the
        // probe may be released.
        if (FT_New_Face(Library(), font->path, 0, &probe) == 0) {
            const long count = probe->num_faces;
            if (!font->family || (probe->family_name && std::strcmp(probe->family_name, font->family) == 0)) {
                face = probe;
            } else {
                FT_Done_Face(probe);
                // Face 0 has been ruled out, so the search starts at 1 and stops at the first
                // family match. Without a match the face stays null and callers see a font that
                // cannot be opened.
                for (long i = 1; i < count && !face; ++i) {
                    FT_Face f = nullptr;
                    if (FT_New_Face(Library(), font->path, i, &f) != 0) continue;
                    if (f->family_name && std::strcmp(f->family_name, font->family) == 0)
                        face = f;
                    else
                        FT_Done_Face(f);
                }
            }
        }
    }
    faces[key] = face;
    return face;
}

// Square max filter of the given radius, separable.
void Dilate(std::vector<float>& img, int n, int radius) {
    if (radius <= 0) return;
    std::vector<float> tmp(img.size());
    // The row pass writes to tmp so that it reads only original values; writing in place would
    // spread ink further with every step. The column pass then reads tmp and can write back to
    // img.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float m = 0;
            for (int k = std::max(0, x - radius); k <= std::min(n - 1, x + radius); ++k) m = std::max(m, img[y * n + k]);
            tmp[y * n + x] = m;
        }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float m = 0;
            for (int k = std::max(0, y - radius); k <= std::min(n - 1, y + radius); ++k) m = std::max(m, tmp[k * n + x]);
            img[y * n + x] = m;
        }
}

// Fills every region of paper that the outside cannot reach: an outline drawing becomes its silhouette.
void FillHoles(std::vector<float>& img, int n) {
    std::vector<uint8_t> outside(img.size(), 0);
    std::vector<int> stack;
    auto push = [&](int x, int y) {
        const int i = y * n + x;
        // The bounds tests must come before the array reads: x = -1 would otherwise index the last
        // pixel of the row above. Coverage of 0.5 or more acts as a wall.
        if (x < 0 || y < 0 || x >= n || y >= n || outside[i] || img[i] >= 0.5f) return;
        outside[i] = 1;
        stack.push_back(i);
    };
    // Every border pixel is a seed, so paper cut off from the rest by ink that touches two edges
    // still counts as outside.
    for (int k = 0; k < n; ++k) push(k, 0), push(k, n - 1), push(0, k), push(n - 1, k);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % n, y = i / n;
        // Only the four direct neighbours are followed, so the fill cannot slip through a diagonal
        // gap between two ink pixels.
        push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
    }
    // Ink was never marked outside, so it becomes full 1 along with the holes; outside pixels keep
    // their faint coverage.
    for (size_t i = 0; i < img.size(); ++i)
        if (!outside[i]) img[i] = 1.0f;
}

}  // namespace

std::string FontPath(const std::string& key) {
    const FontSpec* font = FindFont(key);
    return font ? font->path : "";
}

RenderOptions DefaultOptions(const std::string& fontKey) {
    RenderOptions options;
    if (fontKey == "notocjk" || fontKey == "notocjkbold") {
        options.thicken = 0.0f;
        options.threshold = 0.40f;
    }
    // One percent of the 400 pixel canvas is a filter radius of 4, against 12 for the default of 3
    // percent.
    if (fontKey == "mdi" || fontKey == "material" || fontKey == "awesome") {
        // Icon fonts are drawn for small sizes already; they need little thickening.
        options.thicken = 1.0f;
        options.threshold = 0.45f;
    }
    return options;
}

bool RenderCoverage(const std::vector<float>& coverage, int width, int height, const RenderOptions& options,
                    Picture& out) {
    // The box starts inverted, so x1 is still -1 if no pixel reaches 32/255. Fainter pixels do not
    // widen the box, but those inside it still count when sampled.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (coverage[static_cast<size_t>(y) * width + x] >= 32 / 255.0f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return false;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const float frame = options.size * kCanvas;
    // Ink 200 wide and 400 high at size 1 gets scale 1 and a left margin of 100. With stretch, sx
    // becomes 2 and the margin disappears.
    float sx = frame / std::max(w, h), sy = sx;
    if (options.stretch) sx = frame / w, sy = frame / h;
    const float ox = (kCanvas - w * sx) / 2, oy = (kCanvas - h * sy) / 2;

    // Coordinates are relative to the ink box, and anything beyond it reads as paper, so the
    // interpolation below needs no edge cases.
    auto source = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
        return coverage[static_cast<size_t>(y + y0) * width + (x + x0)];
    };
    std::vector<float> img(kCanvas * kCanvas, 0.0f);
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) {
            // Maps pixel centres to pixel centres, hence the two halves. At scale 2 without
            // margin, x = 0 gives fx = -0.25, so ix = -1 and ax = 0.75: a quarter paper, three
            // quarters first column. A plain cast would round -0.25 to 0 and make the weight
            // negative.
            const float fx = (x + 0.5f - ox) / sx - 0.5f, fy = (y + 0.5f - oy) / sy - 0.5f;
            const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
            const float ax = fx - ix, ay = fy - iy;
            const float v = source(ix, iy) * (1 - ax) * (1 - ay) + source(ix + 1, iy) * ax * (1 - ay) +
                            source(ix, iy + 1) * (1 - ax) * ay + source(ix + 1, iy + 1) * ax * ay;
            img[y * kCanvas + (options.mirror ? kCanvas - 1 - x : x)] = v;
        }
    // Thickening comes before filling, so that small gaps in an outline can close first; an open
    // outline would let the outside flow in.
    Dilate(img, kCanvas, static_cast<int>(std::lround(options.thicken / 100.0f * kCanvas)));
    if (options.solid) FillHoles(img, kCanvas);
    const int cell = kCanvas / 20;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            float sum = 0;
            for (int y = r * cell; y < (r + 1) * cell; ++y)
                for (int x = c * cell; x < (c + 1) * cell; ++x) sum += img[y * kCanvas + x];
            // Compares the mean over the 400 pixels of a cell: at threshold 0.45 a cell needs the
            // equivalent of 180 fully inked pixels.
            out[r * 20 + c] = sum / (cell * cell) >= options.threshold ? 1 : 0;
        }
    return true;
}

bool HasGlyph(const std::string& fontKey, uint32_t codepoint) {
    FT_Face face = Face(fontKey);
    // Index 0 is FreeType's missing glyph, so it means that the font does not map the code point.
    return face && FT_Get_Char_Index(face, codepoint) != 0;
}

bool RenderGlyph(const std::string& fontKey, uint32_t codepoint, const RenderOptions& options, Picture& out,
                 std::string& error) {
    FT_Face face = Face(fontKey);
    if (!face) {
        error = "font '" + fontKey + "' cannot be opened";
        return false;
    }
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (index == 0) {
        error = "font '" + fontKey + "' has no glyph for this code point";
        return false;
    }
    // The size belongs to the cached face, which DrawText may have set differently, so it is set
    // before every load. Width 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, kRenderSize);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        error = "glyph cannot be rendered";
        return false;
    }
    // The bitmap lives in the face's glyph slot and is overwritten by the next load, so its values
    // are copied out here.
    const FT_Bitmap& bm = face->glyph->bitmap;
    std::vector<float> coverage(static_cast<size_t>(bm.width) * bm.rows);
    // Rows are pitch bytes apart, which can differ from the width, while coverage is packed
    // tightly. A blank glyph such as a space ends in the "no ink" error below.
    for (int y = 0; y < static_cast<int>(bm.rows); ++y)
        for (int x = 0; x < static_cast<int>(bm.width); ++x)
            coverage[static_cast<size_t>(y) * bm.width + x] = bm.buffer[y * bm.pitch + x] / 255.0f;
    if (!RenderCoverage(coverage, static_cast<int>(bm.width), static_cast<int>(bm.rows), options, out)) {
        error = "glyph has no ink";
        return false;
    }
    return true;
}

bool RenderIcon(const std::string& pngPath, const RenderOptions& options, Picture& out, std::string& error) {
    platform::Surface image;
    if (!platform::ReadPng(pngPath.c_str(), image)) {
        error = pngPath + " cannot be read (run tools/content/icons.sh to rasterise the icons)";
        return false;
    }
    std::vector<float> coverage(image.pixels.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        const platform::Pixel p = image.pixels[i];
        // Weights of 3, 6 and 1 tenths for the three colour bytes, from high to low. A pixel with
        // only the highest at 255 gets lum 76 and so coverage 179/255, about 0.7.
        const int lum = (static_cast<int>((p >> 16) & 0xFF) * 3 + static_cast<int>((p >> 8) & 0xFF) * 6 +
                         static_cast<int>(p & 0xFF)) / 10;
        coverage[i] = (255 - lum) / 255.0f;
    }
    if (!RenderCoverage(coverage, image.width, image.height, options, out)) {
        error = pngPath + " has no ink";
        return false;
    }
    return true;
}

void DrawText(uint8_t* canvas, int width, int height, int x, int baseline, int pixelSize, const std::string& utf8) {
    FT_Face face = Face("notocjk");
    if (!face) return;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    for (char32_t cp : DecodeUtf8(utf8)) {
        // A character that fails to load is skipped without moving the pen.
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        for (int y = 0; y < static_cast<int>(slot->bitmap.rows); ++y)
            for (int gx = 0; gx < static_cast<int>(slot->bitmap.width); ++gx) {
                // bitmap_top counts upwards from the baseline while canvas rows count downwards,
                // hence the subtraction. Pixels off the canvas are clipped one by one.
                const int px = x + slot->bitmap_left + gx, py = baseline - slot->bitmap_top + y;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                uint8_t& dst = canvas[py * width + px];
                // Keeps the darker value, so a glyph box overlapping its neighbour does not erase
                // ink.
                dst = std::max(dst, slot->bitmap.buffer[y * slot->bitmap.pitch + gx]);
            }
        // The advance is in 1/64 pixel; the shift drops the fraction, so 1000 moves the pen by 15.
        x += static_cast<int>(slot->advance.x >> 6);
    }
}

}  // namespace content

// Text of the art generator: faces by fontconfig, hinted anti-aliased glyphs by FreeType, blended onto the canvas.
#include "fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <climits>
#include <map>
#include <cstdio>
#include <string>

namespace art {
namespace {

// One wanted font. OpenFace compares both strings exactly with what fontconfig reports, so a
// different spelling of a style counts as a missing font.
struct FaceSpec {
    const char* family;
    const char* style;
};

// Wanted faces, best first. The first family fontconfig really has is used.
constexpr FaceSpec kGothic[] = {{"Noto Sans CJK JP", "Regular"}, {"IPAPGothic", "Regular"}};
constexpr FaceSpec kGothicBold[] = {{"Noto Sans CJK JP", "Bold"}, {"IPAPGothic", "Regular"}};
constexpr FaceSpec kCondensed[] = {{"DejaVu Sans", "Condensed Bold"}, {"Noto Sans CJK JP", "Bold"}};

FT_Library gLibrary = nullptr;
// DrawText appends here and main reads the list for its contrast check. Measuring with TextWidth
// or InkBounds adds nothing.
std::vector<DrawnText> gDrawn;
// Indexed by the numeric value of Face, so the enum and the assignments in InitFonts must keep the
// same order.
FT_Face gFaces[3] = {};

// Tries the choices in order and returns the first that matches exactly and that FreeType can
// open. When none does, it prints the wanted names and returns null, which InitFonts turns into
// false.
FT_Face OpenFace(const FaceSpec* choices, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(choices[i].family));
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(choices[i].style));
        // Both substitutions must come before FcFontMatch, which expects a pattern already
        // completed by the configuration and the defaults.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) continue;
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        FcPatternGetString(match, FC_STYLE, 0, &style);
        FcPatternGetString(match, FC_FILE, 0, &file);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // fontconfig always answers something; only an exact family and style keep the output reproducible.
        bool exact = family && style && file && std::string(reinterpret_cast<char*>(family)) == choices[i].family &&
                     std::string(reinterpret_cast<char*>(style)) == choices[i].style;
        FT_Face face = nullptr;
        // The file string belongs to match, so the face is opened before match is destroyed. The
        // index picks one face out of a collection file that holds several.
        if (exact && FT_New_Face(gLibrary, reinterpret_cast<char*>(file), index, &face) == 0) {
            FcPatternDestroy(match);
            return face;
        }
        FcPatternDestroy(match);
    }
    std::fprintf(stderr, "numorika-art: no face among:");
    for (size_t i = 0; i < count; ++i) std::fprintf(stderr, " \"%s %s\"", choices[i].family, choices[i].style);
    std::fprintf(stderr, " (install fonts-noto-cjk and fonts-dejavu-core)\n");
    return nullptr;
}

// Decodes one UTF-8 sequence at s[i], advancing i.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    // The caller guarantees i < s.size(). Since i moves on by at least one byte, the loop in Walk
    // ends on malformed text too.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // The shift leaves the payload bits of the lead byte: mask 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For "○" (E2 97 8B) cp goes 0x2, 0x97, 0x25CB. A sequence cut off by the end
    // of the string stops early instead of reading past it.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// The pixel size is state of the shared face, so it is set again before each glyph; otherwise a
// glyph would come out at the size of whichever style used the face last.
FT_Face Select(const TextStyle& style) {
    FT_Face face = gFaces[static_cast<int>(style.face)];
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(style.pxWidth ? style.pxWidth : style.px), static_cast<FT_UInt>(style.px));
    return face;
}

// Loads and renders one glyph, falling back to the gothic face for characters the face lacks.
FT_GlyphSlot LoadGlyph(const TextStyle& style, char32_t cp) {
    FT_Face face = Select(style);
    FT_UInt index = FT_Get_Char_Index(face, cp);
    // FreeType returns index 0 for a character without a glyph. The substitute keeps the wanted
    // size and narrowing; spacing may be left out because Walk applies it from the original style.
    // If the gothic face lacks the character too, its glyph 0 is rendered.
    if (index == 0 && style.face != Face::Gothic) {
        face = Select({Face::Gothic, style.px, style.colour, style.pxWidth});
        index = FT_Get_Char_Index(face, cp);
    }
    // The returned slot belongs to the face and is overwritten by the next load, so callers must
    // finish with it before asking for another glyph.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return nullptr;
    return face->glyph;
}

// Walks the glyphs of a text, calling visit(slot, penX) for each.
template <typename Visit>
int Walk(const TextStyle& style, std::string_view utf8, Visit visit) {
    int pen = 0, glyphs = 0;
    // The spacing is rounded as a running total, not per gap, so fractions do not pile up. With
    // spacing 0.4 the extra pixels before glyphs 0 to 4 are 0, 0, 1, 1, 2.
    auto spaced = [&] { return pen + static_cast<int>(std::lround(glyphs * style.spacing)); };
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        FT_GlyphSlot slot = LoadGlyph(style, cp);
        // A glyph that fails to load is skipped and takes no room: neither the pen nor the glyph
        // count moves.
        if (!slot) continue;
        visit(slot, spaced());
        // Advances come in 1/64 pixel; adding 32 rounds to the nearest pixel, so 600 (9.375
        // pixels) gives 632 >> 6 = 9.
        pen += static_cast<int>((slot->advance.x + 32) >> 6);
        ++glyphs;
    }
    if (glyphs > 0) --glyphs;  // no extra space after the last glyph
    return spaced();
}

}  // namespace

// Must succeed before any text is measured or drawn, since Select uses the faces unchecked. All
// three are tried before the result is tested, so one run reports every missing face.
bool InitFonts() {
    if (FT_Init_FreeType(&gLibrary) != 0 || !FcInit()) return false;
    gFaces[0] = OpenFace(kGothic, std::size(kGothic));
    gFaces[1] = OpenFace(kGothicBold, std::size(kGothicBold));
    gFaces[2] = OpenFace(kCondensed, std::size(kCondensed));
    return gFaces[0] && gFaces[1] && gFaces[2];
}

int TextWidth(const TextStyle& style, std::string_view utf8) {
    return Walk(style, utf8, [](FT_GlyphSlot, int) {});
}

Rect InkBounds(const TextStyle& style, std::string_view utf8) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    Walk(style, utf8, [&](FT_GlyphSlot slot, int pen) {
        // Blank glyphs such as a space move the pen but must not stretch the ink box.
        if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return;
        int gx = pen + slot->bitmap_left;
        // FreeType counts bitmap_top upward from the baseline, while y grows downward here, hence
        // the minus sign.
        int gy = -slot->bitmap_top;
        x0 = std::min(x0, gx);
        y0 = std::min(y0, gy);
        x1 = std::max(x1, gx + static_cast<int>(slot->bitmap.width));
        y1 = std::max(y1, gy + static_cast<int>(slot->bitmap.rows));
    });
    // x0 still holds its start value when no glyph had ink; subtracting the untouched limits would
    // overflow.
    if (x0 == INT_MAX) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

const std::vector<DrawnText>& DrawnTexts() { return gDrawn; }

int DrawText(Image& img, const TextStyle& style, int x, int baseline, std::string_view utf8) {
    // The ground of a text is the colour found most often under its solid ink.
    std::map<uint32_t, int> grounds;
    int end = Walk(style, utf8, [&](FT_GlyphSlot slot, int pen) {
        const FT_Bitmap& bm = slot->bitmap;
        int gx = x + pen + slot->bitmap_left;
        int gy = baseline - slot->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                // Rows start pitch bytes apart, which may be more than the width. Each byte is a
                // coverage from 0 to 255.
                unsigned char a = bm.buffer[row * bm.pitch + col];
                int px = gx + static_cast<int>(col), py = gy + static_cast<int>(row);
                if (!a || !img.Contains(px, py)) continue;
                // The ground is sampled before Blend changes the pixel, and only where the ink
                // covers at least half of it, so faint edges do not vote.
                if (a >= 128) {
                    Rgb g = img.Get(px, py);
                    ++grounds[uint32_t(g.r) << 16 | uint32_t(g.g) << 8 | g.b];
                }
                img.Blend(px, py, style.colour, a / 255.0);
            }
    });
    if (!grounds.empty()) {
        // The key is packed as 0xRRGGBB. On a tie max_element keeps the first entry, the smallest
        // key, so the result is repeatable.
        uint32_t g = std::max_element(grounds.begin(), grounds.end(),
                                      [](auto& a, auto& b) { return a.second < b.second; })->first;
        Rgb ground{uint8_t(g >> 16), uint8_t(g >> 8), uint8_t(g)};
        // Text without solid ink on the canvas, such as an empty string or one wholly outside,
        // leaves no entry. Every face but Gothic counts as bold.
        gDrawn.push_back({std::string(utf8), style.px, style.face != Face::Gothic, Contrast(style.colour, ground)});
    }
    return x + end;
}

void DrawTextIn(Image& img, const TextStyle& style, Rect box, std::string_view utf8, Align align, int pad) {
    // The width is needed for right and centre alignment; centred text ignores pad. For the
    // baseline, a box 30 high and 16-pixel text give 7 + (1408 + 50) / 100 = 21 pixels below the
    // top.
    int width = TextWidth(style, utf8);
    int x = align == Align::Left    ? box.x + pad
            : align == Align::Right ? box.Right() - pad - width
                                    : box.x + (box.w - width) / 2;
    // The ideographic em box spans 0.88 em above the baseline and 0.12 em below it.
    int baseline = box.y + (box.h - style.px) / 2 + (style.px * 88 + 50) / 100;
    DrawText(img, style, x, baseline, utf8);
}

void DrawInkCentred(Image& img, const TextStyle& style, Rect box, std::string_view utf8, int dx, int dy) {
    Rect ink = InkBounds(style, utf8);
    // Subtracting ink.x and ink.y cancels the offset between pen and ink. In a box 16 high, ink
    // with y = -10 and h = 10 gets its baseline at 3 + 10 = 13 and so fills rows 3 to 12.
    int x = box.x + (box.w - ink.w) / 2 - ink.x + dx;
    int baseline = box.y + (box.h - ink.h) / 2 - ink.y + dy;
    DrawText(img, style, x, baseline, utf8);
}

}  // namespace art

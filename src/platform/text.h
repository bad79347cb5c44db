// Shift-JIS text drawn with FreeType: the overlay font and the default font of the text screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/surface.h"

namespace platform {

// Decodes Shift-JIS (code page 932, where 0x5C is a backslash) into code points.
// Bytes that do not decode become U+FFFD, one per byte, so nothing is silently lost.
std::u32string DecodeSjis(const char* bytes, int length);

// Encodes UTF-8 text as code page 932. Returns false when a character has no Shift-JIS form.
bool EncodeSjis(const std::string& utf8, std::string& sjis);

// A font face at one pixel height, with a cache of rendered glyphs.
class Font {
public:
    // family: a fontconfig family name, resolved through the game's own alias rules (so the name the
    // game asks for, "ＭＳ Ｐゴシック", finds a Japanese proportional gothic). cellHeight: the height of a
    // text line in pixels, ascent plus descent. Returns null when no usable face is found.
    static std::unique_ptr<Font> Open(const std::string& family, int cellHeight);
    ~Font();

    int CellHeight() const { return cellHeight_; }

    // Draws Shift-JIS text with its top-left corner at (x, y): each glyph's cell is first filled with
    // the background, then the glyph is blended on in the text colour. Clipped to the surface.
    // Returns the advance in pixels.
    int DrawSjis(Surface& dst, int x, int y, const char* bytes, int length, Pixel colour = 0x000000,
                 Pixel background = 0xFFFFFF) const;
    int DrawText(Surface& dst, int x, int y, const std::u32string& text, Pixel colour = 0x000000,
                 Pixel background = 0xFFFFFF) const;

    // Width in pixels of a text without drawing it.
    int MeasureSjis(const char* bytes, int length) const;

private:
    struct Glyph {
        int advance = 0;
        int left = 0;  // offset of the bitmap from the pen position
        int top = 0;   // offset of the bitmap from the cell top
        int width = 0;
        int height = 0;
        std::basic_string<uint8_t> coverage;  // width * height grey levels
    };
    struct Impl;
    Font() = default;
    const Glyph& GlyphFor(char32_t code) const;

    std::unique_ptr<Impl> impl_;
    int cellHeight_ = 0;
    int ascent_ = 0;
    mutable std::unordered_map<char32_t, Glyph> cache_;
};

// The family the overlays ask for, and the face and size of the analyser, tutorial and resolution texts.
inline constexpr const char* kOverlayFamily = "ＭＳ Ｐゴシック";
inline constexpr const char* kDefaultFamily = "ＭＳ Ｐゴシック";
inline constexpr int kOverlayCellHeight = 17;
inline constexpr int kDefaultCellHeight = 16;

}  // namespace platform

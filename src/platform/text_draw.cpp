// Drawing and measuring text from a font's glyphs, on every system (the glyphs come from text.cpp or,
// in the browser, from the glyphs rasterised at build time).
#include "platform/text.h"

namespace platform {

// The pen moves right by each glyph's advance. A cell is filled just before its own glyph is
// blended, so the next fill covers any overhang of the previous glyph.
int Font::DrawText(Surface& dst, int x, int y, const std::u32string& text, Pixel colour, Pixel background) const {
    int pen = x;
    for (char32_t code : text) {
        const Glyph& glyph = GlyphFor(code);
        FillRect(dst, pen, y, glyph.advance, cellHeight_, background);
        // FillRect gets only the cell, but the bitmap may stick out of it sideways or above, so
        // its rectangle is marked too.
        Touch(dst, pen + glyph.left, y + glyph.top, glyph.width, glyph.height);
        for (int row = 0; row < glyph.height; ++row) {
            int ty = y + glyph.top + row;
            // Rows below the cell are dropped, so a line cannot write into the one beneath it.
            if (ty < 0 || ty >= dst.height || ty >= y + cellHeight_) continue;
            for (int col = 0; col < glyph.width; ++col) {
                int tx = pen + glyph.left + col;
                if (tx < 0 || tx >= dst.width) continue;
                int a = glyph.coverage[static_cast<size_t>(row) * glyph.width + col];
                if (a == 0) continue;
                Pixel& p = dst.At(tx, ty);
                // Adding 127 rounds to nearest: black on 255 at a = 128 gives (0 + 255 * 127 +
                // 127) / 255 = 127.
                auto mix = [&](int shift) {
                    int fg = (colour >> shift) & 0xFF, bg = (p >> shift) & 0xFF;
                    return static_cast<Pixel>((fg * a + bg * (255 - a) + 127) / 255) << shift;
                };
                p = mix(16) | mix(8) | mix(0);
            }
        }
        pen += glyph.advance;
    }
    return pen - x;
}

int Font::DrawSjis(Surface& dst, int x, int y, const char* bytes, int length, Pixel colour, Pixel background) const {
    return DrawText(dst, x, y, DecodeSjis(bytes, length), colour, background);
}

// Sums the advances DrawText moves its pen by, so both give the same width.
int Font::MeasureSjis(const char* bytes, int length) const {
    int width = 0;
    for (char32_t code : DecodeSjis(bytes, length)) width += GlyphFor(code).advance;
    return width;
}

}  // namespace platform

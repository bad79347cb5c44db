// Block copies and text: clipping against both surfaces, the raster operations, the stretch, glyphs.
#include <gtest/gtest.h>

#include <climits>

#include "platform/row_hash.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace {

using platform::Blit;
using platform::Rop;
using platform::Surface;

Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int i = 0; i < w * h; ++i) s.pixels[i] = static_cast<platform::Pixel>(i + 1);
    return s;
}

TEST(Surface, CopyClipsToBothSurfaces) {
    Surface src = Numbered(4, 4);
    struct Case {
        int dx, dy, w, h, sx, sy;
        int checkX, checkY;            // a destination pixel that must hold...
        platform::Pixel expected;      // ...this value (0xFFFFFF = untouched)
    } cases[] = {
        {0, 0, 4, 4, 0, 0, 3, 3, 16},
        {-2, -2, 4, 4, 0, 0, 0, 0, 11},       // off the top-left of the destination
        {6, 6, 4, 4, 0, 0, 7, 7, 6},          // off its bottom-right
        {0, 0, 4, 4, -1, -1, 1, 1, 1},        // source rectangle starting outside
        {0, 0, 4, 4, 3, 3, 0, 0, 16},         // source rectangle running off its end
        {0, 0, 4, 4, 3, 3, 1, 1, 0xFFFFFF},
        {INT_MAX, 0, 4, 4, 0, 0, 0, 0, 0xFFFFFF},
        {0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0, 0, 0xFFFFFF},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0, 0xFFFFFF},
        {2, 2, -3, 5, 0, 0, 2, 2, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy);
        Surface dst(8, 8);
        Blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
        EXPECT_EQ(dst.At(c.checkX, c.checkY), c.expected);
    }
}

TEST(Surface, AndThenOrIsAMaskedCopy) {
    // Mask: black where the sprite shows, white elsewhere. Sprite: colours where it shows, black elsewhere.
    Surface dst(2, 1, 0x336699), mask(2, 1), sprite(2, 1, 0);
    mask.At(0, 0) = 0x000000;
    sprite.At(0, 0) = 0xFF0000;
    Blit(dst, 0, 0, 2, 1, mask, 0, 0, Rop::And);
    Blit(dst, 0, 0, 2, 1, sprite, 0, 0, Rop::Or);
    EXPECT_EQ(dst.At(0, 0), 0xFF0000u);
    EXPECT_EQ(dst.At(1, 0), 0x336699u);
}

TEST(Surface, StretchEnlargesInPlace) {
    Surface s(6, 6, 0);
    s.At(0, 0) = 1, s.At(1, 0) = 2, s.At(0, 1) = 3, s.At(1, 1) = 4;
    platform::StretchBlit(s, 0, 0, 4, 4, s, 0, 0, 2, 2);
    EXPECT_EQ(s.At(1, 1), 1u);
    EXPECT_EQ(s.At(2, 0), 2u);
    EXPECT_EQ(s.At(3, 3), 4u);
    EXPECT_EQ(s.At(0, 3), 3u);
    platform::StretchBlit(s, -10, -10, 1000, 1000, s, 0, 0, 6, 6);  // clipped, no crash
}

TEST(Text, ShiftJisDecodesAsCodePage932) {
    const char yen[] = "\x5C";  // a backslash in code page 932, not a yen sign
    EXPECT_EQ(platform::DecodeSjis(yen, 1), U"\\");
    const char question[] = "\x81\x48\x83\x4C";  // ？キ
    EXPECT_EQ(platform::DecodeSjis(question, 4), U"？キ");
    const char broken[] = "\x81";  // a lead byte with nothing after it
    EXPECT_EQ(platform::DecodeSjis(broken, 1), U"\uFFFD");
    std::string out;
    EXPECT_TRUE(platform::EncodeSjis("ヌモリカ", out));
    EXPECT_EQ(out.size(), 8u);
    EXPECT_FALSE(platform::EncodeSjis("😀", out));
}

TEST(Text, OverlayFontDrawsBlackOnAnOpaqueWhiteCell) {
    auto font = platform::Font::Open(platform::kOverlayFamily, 17);
    ASSERT_NE(font, nullptr) << "a Japanese gothic must be installed";
    Surface s(200, 40, 0x00FF00);
    const char text[] = "\x83\x4C\x83\x8A\x83\x93";  // キリン
    int advance = font->DrawSjis(s, 10, 10, text, 6);
    EXPECT_GT(advance, 20);
    EXPECT_LT(advance, 60);
    int dark = 0, green = 0;
    for (int y = 10; y < 27; ++y)
        for (int x = 10; x < 10 + advance; ++x) {
            if (s.At(x, y) == 0x00FF00) ++green;
            if ((s.At(x, y) & 0xFF) < 0x60) ++dark;
        }
    EXPECT_EQ(green, 0) << "the whole cell behind the glyphs is painted";
    EXPECT_GT(dark, 20);
    EXPECT_EQ(s.At(10, 27), 0x00FF00u) << "nothing below the 17-pixel cell";
    EXPECT_EQ(s.At(10 + advance, 15), 0x00FF00u);
}

}  // namespace

TEST(RowHash, TheChangedBandCoversExactlyTheRowsThatDiffer) {
    platform::Surface frame(40, 30, 0xFFFFFF);
    std::vector<uint64_t> hashes;
    auto band = platform::FindChangedBand(hashes, frame, 40, 30, false);
    EXPECT_EQ(band.first, 0);  // the first frame: everything
    EXPECT_EQ(band.last, 29);
    band = platform::FindChangedBand(hashes, frame, 40, 30, false);
    EXPECT_LT(band.last, band.first);  // unchanged
    frame.At(3, 5) = 0;
    frame.At(39, 25) = 1;
    band = platform::FindChangedBand(hashes, frame, 40, 30, false);
    EXPECT_EQ(band.first, 5);
    EXPECT_EQ(band.last, 25);
    platform::FindChangedBand(hashes, frame, 39, 30, false);  // presenting one column less
    frame.At(39, 12) = 0;  // right of the presented width: not shown, not sent
    band = platform::FindChangedBand(hashes, frame, 39, 30, false);
    EXPECT_LT(band.last, band.first);
    frame.At(38, 12) = 5;
    frame.At(38, 14) = 5;
    band = platform::FindChangedBand(hashes, frame, 39, 30, false);
    EXPECT_EQ(band.first, 12);
    EXPECT_EQ(band.last, 14);
    band = platform::FindChangedBand(hashes, frame, 40, 30, true);  // the window lost its contents
    EXPECT_EQ(band.first, 0);
    EXPECT_EQ(band.last, 29);
    band = platform::FindChangedBand(hashes, frame, 40, 20, false);  // another size: everything again
    EXPECT_EQ(band.first, 0);
    EXPECT_EQ(band.last, 19);
}

// The committed bitmaps against the art's region table: sizes, no magenta where the screens copy, masks that
// make transparent copies, glyphs that stay clear of the columns their neighbours overwrite, and the board
// screen's blank areas where the analyser and the maker wipe and stretch it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../tools/art/regions.h"
#include "platform/png.h"
#include "platform/surface.h"
#include "maker/maker_layout.h"
#include "play/play_layout.h"
#include "play/select_layout.h"
#include "shell/menu_layout.h"
#include "solver/analyser_layout.h"
#include "shell/options_layout.h"
#include "tutorial/howtoplay_layout.h"

using platform::Pixel;
using platform::Rgb;
using platform::Surface;

namespace {

constexpr Pixel kMagenta = Rgb(255, 0, 255);
constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kWhite = Rgb(255, 255, 255);

struct Box {
    int x, y, w, h;
};

class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const art::BitmapSize& s : art::kBitmapSizes) {
            std::string path = std::string(NUMORIKA_SOURCE_DIR) + "/assets/bitmaps/bitmap" + std::to_string(s.id) + ".png";
            ASSERT_TRUE(platform::ReadPng(path.c_str(), bitmaps_[s.id])) << path;
        }
    }
    static const Surface& Bitmap(int id) { return bitmaps_.at(id); }

    // Counts the pixels of the box for which test holds.
    template <typename Test>
    static int Count(int id, Box b, Test test) {
        const Surface& s = Bitmap(id);
        int n = 0;
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x)
                if (test(s.At(x, y))) ++n;
        return n;
    }
    static int CountNot(int id, Box b, Pixel colour) {
        return Count(id, b, [colour](Pixel p) { return p != colour; });
    }
    static bool Same(int id, Box a, Box b) {
        const Surface& s = Bitmap(id);
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (s.At(a.x + x, a.y + y) != s.At(b.x + x, b.y + y)) return false;
        return true;
    }

    static std::map<int, Surface> bitmaps_;
};

std::map<int, Surface> ArtTest::bitmaps_;

TEST_F(ArtTest, EveryBitmapHasItsSize) {
    for (const art::BitmapSize& s : art::kBitmapSizes) {
        EXPECT_EQ(Bitmap(s.id).width, s.width) << s.id;
        EXPECT_EQ(Bitmap(s.id).height, s.height) << s.id;
    }
}

TEST_F(ArtTest, EveryCopiedRectangleLiesInsideItsBitmapAndHoldsNoMagenta) {
    for (const art::Region& r : art::SourceRegions()) {
        const Surface& s = Bitmap(r.bitmap);
        SCOPED_TRACE(std::to_string(r.bitmap) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + r.shows);
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= s.width && r.y + r.h <= s.height);
        EXPECT_EQ(Count(r.bitmap, {r.x, r.y, r.w, r.h}, [](Pixel p) { return p == kMagenta; }), 0);
        if (r.paint == art::Paint::Mask) {
            EXPECT_EQ(Count(r.bitmap, {r.x, r.y, r.w, r.h}, [](Pixel p) { return p != kBlack && p != kWhite; }), 0);
        }
    }
}

// AND with the mask, then OR with the image, must leave the screen unchanged wherever the mask is white:
// the image is black there. Where the mask is black, the image shows.
TEST_F(ArtTest, MaskedCopiesAreTransparentOutsideTheirShapes) {
    struct Pair {
        int id;
        Box image, mask;
    };
    const Pair pairs[] = {
        {130, {0, 0, 574, 80}, {0, 160, 574, 80}},   // the word
        {130, {0, 80, 574, 80}, {0, 160, 574, 80}},  // its shadow, the black band through the same mask
        {131, {400, 60, 18, 18}, {400, 80, 18, 18}},  // the anchor pushpin
    };
    for (const Pair& p : pairs) {
        const Surface& s = Bitmap(p.id);
        int shape = 0, leaks = 0;
        for (int y = 0; y < p.mask.h; ++y)
            for (int x = 0; x < p.mask.w; ++x) {
                bool inside = s.At(p.mask.x + x, p.mask.y + y) == kBlack;
                shape += inside;
                if (!inside && s.At(p.image.x + x, p.image.y + y) != kBlack) ++leaks;
            }
        EXPECT_GT(shape, 0) << p.id;
        EXPECT_EQ(leaks, 0) << p.id;
    }
    EXPECT_EQ(CountNot(130, {0, 80, 574, 80}, kBlack), 0);
}

// The clear animation unfolds each letter inside its own columns: every letter has ink, and no letter
// touches the first column of a letter range, where a glyph would cross into its neighbour.
TEST_F(ArtTest, CongratulationsLettersStayInTheirColumns) {
    for (int i = 0; i < 15; ++i) {
        int left = art::kCongratulationsColumns[i], right = art::kCongratulationsColumns[i + 1];
        SCOPED_TRACE("letter " + std::to_string(i));
        EXPECT_GT(Count(130, {left, 160, right - left, 80}, [](Pixel p) { return p == kBlack; }), 100);
        EXPECT_EQ(CountNot(130, {left, 160, 1, 80}, kWhite), 0);
        EXPECT_EQ(CountNot(130, {right - 1, 160, 1, 80}, kWhite), 0);
    }
}

TEST_F(ArtTest, ThumbnailSwatchesAreBlackAndWhite) {
    EXPECT_EQ(CountNot(125, {0, 68, 2, 2}, kBlack), 0);
    EXPECT_EQ(CountNot(125, {2, 68, 2, 2}, kWhite), 0);
}

// Glyphs drawn closer than their tile width: the columns the next glyph overwrites must hold only ground,
// or the glyph would be clipped on screen.
TEST_F(ArtTest, GlyphsStayClearOfOverlappedColumns) {
    struct Row {
        int id, firstX, pitch, count, y, h, overlapFrom, overlapTo;
        Pixel ground;
    };
    const Row rows[] = {
        {125, 0, 20, 10, 50, 16, 11, 12, kWhite},   // frame counter: 13 wide, drawn 11 apart
        {125, 1, 20, 10, 50, 16, 10, 10, kWhite},   // labels: 11 wide, drawn 11 apart; keep a blank column
        {127, 0, 30, 10, 80, 34, 29, 29, kBlack},   // clock: 30 wide, drawn 29 apart
        {133, 280, 20, 10, 0, 30, 15, 15, kWhite},  // window sizes: 16 wide, drawn 15 apart
        {135, 280, 20, 10, 0, 30, 15, 15, kWhite},
    };
    for (const Row& r : rows)
        for (int i = 0; i < r.count; ++i) {
            int x = r.firstX + r.pitch * i;
            EXPECT_EQ(CountNot(r.id, {x + r.overlapFrom, r.y, r.overlapTo - r.overlapFrom + 1, r.h}, r.ground), 0)
                << r.id << " glyph " << i;
        }
}

// Each set of glyph tiles shows as many different pictures as it has members, none of them empty ground.
TEST_F(ArtTest, GlyphTilesAreDistinctAndDrawn) {
    struct Set {
        int id;
        std::vector<Box> tiles;
    };
    std::vector<Set> sets;
    for (int top : {art::kClueGroundWhite, art::kClueGroundBlue, art::kClueGroundGrey, art::kClueGroundYellow}) {
        Set s{126, {}};
        for (int v = 1; v <= 20; ++v) s.tiles.push_back({20 * ((v - 1) % 10), top + 20 * ((v - 1) / 10), 16, 14});
        sets.push_back(s);
    }
    Set clock{127, {}}, small{125, {}}, red{133, {}}, black{135, {}}, slots{131, {}};
    for (int d = 0; d < 10; ++d) {
        clock.tiles.push_back({30 * d, 80, 30, 34});
        small.tiles.push_back({20 * d, 50, 13, 16});
        red.tiles.push_back({280 + 20 * d, 0, 16, 30});
        black.tiles.push_back({280 + 20 * d, 0, 16, 30});
    }
    for (int s = 0; s < 9; ++s) slots.tiles.push_back({300 + 20 * (s % 5), 160 + 20 * (s / 5), 20, 20});
    sets.insert(sets.end(), {clock, small, red, black, slots});

    for (const Set& set : sets) {
        const Surface& s = Bitmap(set.id);
        std::set<std::vector<Pixel>> pictures;
        for (const Box& b : set.tiles) {
            std::vector<Pixel> picture;
            for (int y = b.y; y < b.y + b.h; ++y)
                for (int x = b.x; x < b.x + b.w; ++x) picture.push_back(s.At(x, y));
            Pixel ground = picture.front();
            EXPECT_GT(CountNot(set.id, b, ground), 10) << set.id << " (" << b.x << ", " << b.y << ")";
            pictures.insert(picture);
        }
        EXPECT_EQ(pictures.size(), set.tiles.size()) << set.id;
    }
}

// Numbers are copied onto grounds they must match: the white clue strips, the light-blue highlight bars, and
// the grey and yellow slots of the analyser entry.
TEST_F(ArtTest, ClueNumberGroundsMatchWhatTheyAreDrawnOver) {
    const Pixel highlight = Bitmap(128).At(1, 1);
    EXPECT_EQ(CountNot(128, {1, 1, 177, 23}, highlight), 0);
    EXPECT_EQ(CountNot(129, {1, 1, 23, 176}, highlight), 0);
    const Pixel strip = Bitmap(123).At(200, 210);  // inside the first row clue strip
    const std::pair<int, Pixel> grounds[] = {{art::kClueGroundWhite, strip},
                                             {art::kClueGroundBlue, highlight},
                                             {art::kClueGroundGrey, Bitmap(126).At(0, 0)},
                                             {art::kClueGroundYellow, Bitmap(126).At(20, 0)}};
    for (auto [top, ground] : grounds)
        for (int v = 1; v <= 20; ++v) {
            int x = 20 * ((v - 1) % 10), y = top + 20 * ((v - 1) / 10);
            for (auto [cx, cy] : {std::pair{x, y}, {x + 15, y}, {x, y + 13}, {x + 15, y + 13}})
                EXPECT_EQ(Bitmap(126).At(cx, cy), ground) << "number " << v << " at row " << top;
        }
    EXPECT_EQ(CountNot(126, {0, 0, 16, 14}, Bitmap(126).At(0, 0)), 0);
    EXPECT_EQ(CountNot(126, {20, 0, 16, 14}, Bitmap(126).At(20, 0)), 0);
}

// The play screen draws cell (c, r) at (359 + 24c, 199 + 24r), 23 x 23, over the background's grid: each
// cell there is one colour, and the lines between cells are not that colour.
TEST_F(ArtTest, BoardGridSitsUnderTheCells) {
    const Pixel blank = Bitmap(123).At(359, 199);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            int x = 359 + 24 * c, y = 199 + 24 * r;
            EXPECT_EQ(CountNot(123, {x, y, 23, 23}, blank), 0) << c << ", " << r;
            EXPECT_NE(Bitmap(123).At(x - 1, y + 10), blank) << c << ", " << r;
            EXPECT_NE(Bitmap(123).At(x + 10, y - 1), blank) << c << ", " << r;
        }
    // Heavier lines every five cells: line k (x = 358 + 24k) of a multiple of five differs from the others.
    const Pixel heavy = Bitmap(123).At(358, 300), thin = Bitmap(123).At(382, 300);
    EXPECT_NE(heavy, thin);
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(Bitmap(123).At(358 + 24 * k, 300), k % 5 == 0 ? heavy : thin) << k;
}

// The analyser and the maker blank the info box by copying its rows 59..78 upward and the blank columns
// 80..109 over the captions; the play screens hide the illustration frame and the clock with plain black.
TEST_F(ArtTest, BoardScreenAreasThatOthersCopyArePlain) {
    for (int y = 60; y < 79; ++y) EXPECT_TRUE(Same(123, {17, 59, 341, 1}, {17, y, 341, 1})) << "row " << y;
    EXPECT_EQ(CountNot(123, {80, 80, 30, 80}, kWhite), 0);
    // The rows the blank inside is copied over (32..65) are, apart from the header, the same inside rows.
    EXPECT_TRUE(Same(123, {17, 59, 18, 1}, {17, 40, 18, 1}));
    EXPECT_EQ(CountNot(123, {17, 340, 120, 120}, kBlack), 0);
    EXPECT_EQ(CountNot(123, {20, 180, 120, 120}, kBlack), 0);
    EXPECT_EQ(CountNot(123, {17, 652, 146, 48}, kBlack), 0);
    // Those covers hide the whole illustration frame; its white inside holds every dot of both screens
    // (play from y 474, the analyser from y 471).
    EXPECT_GT(CountNot(123, {30, 464, 120, 117}, kBlack), 0);
    EXPECT_EQ(CountNot(123, {0, 440, 30, 180}, kBlack) + CountNot(123, {150, 440, 30, 180}, kBlack), 0);
    EXPECT_EQ(CountNot(123, {40, 471, 100, 103}, kWhite), 0);
}

// The title screen covers x 500..559, y 30..109 of the picture with the blank block at (0, 300): the block
// is white, and all that lies under the cover is the plus sign in x 501..551, y 36..96.
TEST_F(ArtTest, TitleCoverHidesOnlyThePlusSign) {
    EXPECT_EQ(CountNot(122, {0, 300, 60, 80}, kWhite), 0);
    EXPECT_GT(Count(122, {501, 36, 51, 61}, [](Pixel p) { return p == kBlack; }), 100);
    int outside = 0;
    for (int y = 30; y < 110; ++y)
        for (int x = 500; x < 560; ++x)
            if ((x < 501 || x > 551 || y < 36 || y > 96) && Bitmap(122).At(x, y) != kWhite) ++outside;
    EXPECT_EQ(outside, 0);
    // The name ends left of the cover.
    EXPECT_GT(CountNot(122, {40, 20, 460, 100}, kWhite), 1000);
}

// The rectangles the screens' own tables copy: each lies inside its bitmap, holds no magenta, and lies
// within a rectangle of the art's table, so nothing is copied that the art was not drawn for.
TEST_F(ArtTest, ScreenCopiesLieOnDrawnArt) {
    std::vector<BitmapRect> copies(play_layout::kAllSourceRects.begin(), play_layout::kAllSourceRects.end());
    copies.insert(copies.end(), {title_layout::kPicture, title_layout::kBlank, menu_layout::kBullet,
                                 menu_layout::kBulletHover});
    for (const menu_layout::MenuEntry& e : menu_layout::kEntries) copies.push_back(e.text);
    using namespace select_layout;
    copies.insert(copies.end(), {kFrame, kLoadFrame, kJoinBand, kLetterA, kLetterB, kLetterC, kOutlineTop,
                                 kOutlineBottom, kOutlineLeft, kOutlineRight, kRadioHover, kRadioSelected,
                                 kCompleteMark, kNumberBox, kNumberBoxEmpty, kHintBox, kAnswerBox, kPreviewFrame,
                                 kPreviewCell});
    for (int d = 0; d < 10; ++d) copies.push_back(Digit(d));
    for (int k = 0; k < 10; ++k) copies.push_back(RadioLine(k));
    for (int k = 0; k < 3; ++k) copies.push_back(BonusRadioLine(k));
    copies.insert(copies.end(), analyser_layout::kAllSourceRects.begin(), analyser_layout::kAllSourceRects.end());
    for (const howtoplay_layout::PageStrips& page : howtoplay_layout::kPageStrips)
        for (int i = 0; i < page.count; ++i) copies.push_back(howtoplay_layout::Strip(page.places[i].strip));
    copies.insert(copies.end(), options_layout::kAllSourceRects.begin(), options_layout::kAllSourceRects.end());
    copies.insert(copies.end(), maker_layout::kAllSourceRects.begin(), maker_layout::kAllSourceRects.end());

    const std::vector<art::Region> regions = art::SourceRegions();
    for (const BitmapRect& c : copies) {
        int id = 122 + c.slot;
        const Surface& s = Bitmap(id);
        SCOPED_TRACE(std::to_string(id) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") " +
                     std::to_string(c.w) + " x " + std::to_string(c.h));
        ASSERT_TRUE(c.x >= 0 && c.y >= 0 && c.w > 0 && c.h > 0 && c.x + c.w <= s.width && c.y + c.h <= s.height);
        EXPECT_EQ(Count(id, {c.x, c.y, c.w, c.h}, [](Pixel p) { return p == kMagenta; }), 0);
        bool described = false;
        for (const art::Region& r : regions)
            described |= r.bitmap == id && c.x >= r.x && c.y >= r.y && c.x + c.w <= r.x + r.w && c.y + c.h <= r.y + r.h;
        EXPECT_TRUE(described);
    }
}

}  // namespace

// The crosses of the three cross colours: plain black (0), blue (1), red (2), each on the Blank cell's
// ground. The cross's centre is the colour; the corners keep the ground.
TEST_F(ArtTest, CrossTilesShowTheirCrossColour) {
    struct Case {
        int x, y;
        Pixel cross;
    } cases[] = {{61, 101, kBlack}, {211, 131, Rgb(24, 86, 226)}, {241, 131, Rgb(220, 16, 32)}};
    const Pixel blankGround = Bitmap(126).At(1 + 11, 101 + 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(Bitmap(126).At(c.x + 11, c.y + 11), c.cross);
        EXPECT_GT(Count(126, {c.x, c.y, 23, 23}, [&](Pixel p) { return p == c.cross; }), 20) << "a cross, not a dot";
        EXPECT_EQ(Bitmap(126).At(c.x + 1, c.y + 1), blankGround);
        EXPECT_EQ(Bitmap(126).At(c.x + 11, c.y + 1), blankGround);
    }
}

// Every Settings row at every value, put together as the screen puts it (main part, then the value part at
// w1), reads as one sentence: between the first and the last ink after the bullet no blank stretch is
// wider than the even spacing of a row needs (a missing glyph's worth of blank, 17 pixels, is a break).
TEST_F(ArtTest, SettingsRowsReadAsOneSentenceAtEveryValue) {
    const Surface& s = Bitmap(132);
    for (size_t i = 0; i < std::size(settings_layout::kRows); ++i) {
        const settings_layout::OptionRow& row = settings_layout::kRows[i];
        for (int v = 0; v < row.states; ++v) {
            SCOPED_TRACE("row " + std::to_string(i) + " value " + std::to_string(v));
            const BitmapRect main = settings_layout::MainPart(row, v), value = settings_layout::ValuePart(row, v);
            // Ink per column of the composed row.
            std::vector<bool> ink(static_cast<size_t>(row.w1 + row.w2), false);
            for (int x = 0; x < row.w1 + row.w2; ++x)
                for (int y = 0; y < 30; ++y) {
                    const Pixel p = x < row.w1 ? s.At(main.x + x, main.y + y) : s.At(value.x + x - row.w1, value.y + y);
                    if (p != kWhite) ink[static_cast<size_t>(x)] = true;
                }
            int first = -1, last = -1, widest = 0, run = 0;
            for (int x = 30; x < row.w1 + row.w2; ++x) {
                if (!ink[static_cast<size_t>(x)]) {
                    ++run;
                    continue;
                }
                if (first < 0) first = x;
                else widest = std::max(widest, run);
                last = x;
                run = 0;
            }
            ASSERT_GE(first, 0) << "no text";
            EXPECT_LE(first, 40) << "the text starts right after the bullet";
            EXPECT_LE(widest, 14) << "a gap inside the sentence";
            if (row.w2 != 0) {
                EXPECT_GT(last, row.w1) << "the value text is there";
                EXPECT_LT(last, row.w1 + row.w2 - 1) << "the value text is not cut at its width";
                EXPECT_FALSE(ink[static_cast<size_t>(row.w1 + row.w2 - 1)]);
            }
        }
    }
}

// The DeleteSave, Resolution and FrameRate screens: their frames, their bullets, the files they write and
// what they leave alone; and the right press that leaves each option screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "shell/game_state.h"
#include "shell/options_layout.h"
#include "shell/scenes.h"
#include "shell/surfaces.h"
#include "support/game_fixture.h"

namespace {

using options_layout::Band;
using options_layout::PlacedText;

// Pixels of the frame's block at (dx, dy) that differ from the bitmap rectangle r (its first `w` columns
// when w is given).
int Mismatches(const platform::Surface& frame, int dx, int dy, const BitmapRect& r, int w = -1) {
    // A negative `w` compares the whole width of `r`, and the height is always `r.h`. A result of
    // 0 means the frame holds an exact copy of the bitmap block; a result above 0 only says that
    // some pixel differs.
    int bad = 0;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < (w < 0 ? r.w : w); ++x)
            if (frame.At(dx + x, dy + y) != BitmapPixel(r.slot, r.x + x, r.y + y)) ++bad;
    return bad;
}

// Pixels of a frame rectangle that are not the background's white.
int Marks(const platform::Surface& frame, int x0, int y0, int w, int h) {
    // White is not a constant here: it is read from pixel (0, 0) of slot 2, so that pixel has to
    // stay plain background for the "nothing drawn" checks to mean anything.
    int marks = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) marks += frame.At(x, y) != BitmapPixel(2, 0, 0);
    return marks;
}

// Builds the expected content of data/fps.dat: `a` in bytes 0 to 3 and `b` in bytes 4 to 7, both
// in the machine's own byte order because memcpy copies them as they lie in memory.
std::vector<uint8_t> Int32Bytes(int32_t a, int32_t b) {
    std::vector<uint8_t> out(8);
    std::memcpy(out.data(), &a, 4);
    std::memcpy(out.data() + 4, &b, 4);
    return out;
}

// Base fixture of the screens below. The tests set `g.scene` directly instead of walking through
// the menu, then drive the window with mouse messages and compare painted frames with the bitmaps.
class OptionScreen : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
    }
    // Clears the sound request first, so what a test reads afterwards comes from this click and
    // not from an earlier one. The click includes the release, which matters for the frame rate
    // timer.
    void Press(int x, int y) {
        g.soundRequest = {};
        platform::SendLeftClick(x, y);
    }
};

// ---- DeleteSave ----

TEST_F(OptionScreen, DeleteSaveShowsTheButtonUntilItIsUsedAndThenTheRedConfirmation) {
    using namespace delete_layout;
    g.scene = DeleteSave;
    // The tests aim at band corners because both edges are inclusive: left and bottom here, then
    // `right + 1` as the first column outside.
    platform::SendMove(kButtonBand.left, kButtonBand.bottom);
    const platform::Surface& before = PaintFrame();
    SaveFrame("delete-before-hover");
    for (const PlacedText& t : kTexts) EXPECT_EQ(Mismatches(before, t.x, t.y, t.rect), 0);
    EXPECT_EQ(Mismatches(before, kButton.x, kButton.y, kHoverMark), 0);
    // The hover mark replaces the bullet at the left end, so the text is compared separately from
    // column 30 on, over the remaining `w - 30` columns.
    const BitmapRect buttonText{kSlot, kButton.rect.x + 30, kButton.rect.y, kButton.rect.w - 30, 30};
    EXPECT_EQ(Mismatches(before, kButton.x + 30, kButton.y, buttonText), 0) << "the button's text";

    platform::SendMove(kButtonBand.right + 1, kButtonBand.top);
    EXPECT_EQ(Mismatches(PaintFrame(), kButton.x, kButton.y, kButton.rect), 0) << "the plain bullet off the band";

    Press(kButtonBand.left, kButtonBand.top);
    // The pointer goes back onto the band on purpose: a hover mark that was still being drawn
    // after the deletion would show up in the Marks check below.
    platform::SendMove(kButtonBand.left, kButtonBand.top);
    const platform::Surface& after = PaintFrame();
    SaveFrame("delete-after");
    for (const PlacedText& t : kTexts) EXPECT_EQ(Mismatches(after, t.x, t.y, t.rect), 0);
    EXPECT_EQ(Mismatches(after, kDone.x, kDone.y, kDone.rect), 0);
    EXPECT_EQ(Marks(after, kButton.x, kButton.y, kDone.x - kButton.x, 30), 0) << "no bullet and no hover mark after deleting";
    // The confirmation is red: some pixel has more red than green and blue.
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < kDone.rect.w; ++x) {
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. A pixel 0xFF0000
            // counts, while white 0xFFFFFF does not, because its green and blue are over 0x60.
            platform::Pixel p = after.At(kDone.x + x, kDone.y + y);
            red += ((p >> 16) & 0xFF) > 0x90 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
        }
    EXPECT_GT(red, 0);
}

TEST_F(OptionScreen, DeleteSaveClearsTheMarksAndKeepsOptionsAndSuspendFiles) {
    using namespace delete_layout;
    g.scene = DeleteSave;
    // The strides scatter marks over both arrays of 1300: cleared flags at 0, 7, 14 and so on,
    // suspended flags at 3, 14, 25 and so on. Index 7 is therefore set, which the presses outside
    // the band rely on.
    for (int i = 0; i < 1300; i += 7) g.clearedFlags[i] = 1;
    for (int i = 3; i < 1300; i += 11) g.suspendedFlags[i] = 1;
    // The options get distinctive values and are copied, so a deletion that reset or rewrote them
    // would differ from the copy in memory or in the file.
    g.options.helpTools = 2;
    g.options.highlightCursorCell = 0;
    g.options.crossColour = 1;
    const OptionBlock options = g.options;
    std::memset(g.board, Crossed, sizeof g.board);
    WriteFile("tmp/data003.tmp", std::vector<uint8_t>(2423, 1));
    // Both files are filled with ones. A rewrite of save.dat puts zeros in its mark bytes, so an
    // unwanted write is visible in the content even though the size stays 2611.
    WriteFile("data/save.dat", std::vector<uint8_t>(2611, 1));

    // A pixel outside the band does nothing.
    for (auto [x, y] : {std::pair{193, 380}, {217, 380}, {200, 373}, {200, 397}, {260, 385}}) {
        // Four of the points lie around the band, at x 193, x 217, y 373 and y 397; the fifth is
        // further to the right.
        Press(x, y);
        EXPECT_EQ(g.deleteDone, 0) << x << "," << y;
        EXPECT_EQ(g.clearedFlags[7], 1);
        EXPECT_EQ(g.soundRequest.select, 0);
    }
    EXPECT_EQ(ReadFile("data/save.dat"), std::vector<uint8_t>(2611, 1));

    // The opposite corner from the one pressed in the frame test, so the two tests together cover
    // all four edges of the band.
    Press(kButtonBand.right, kButtonBand.bottom);
    EXPECT_EQ(g.deleteDone, 1);
    EXPECT_EQ(g.soundRequest.select, 1);
    EXPECT_EQ(g.scene, DeleteSave);
    int marks = 0;
    for (int i = 0; i < 1300; ++i) marks += g.clearedFlags[i] + g.suspendedFlags[i];
    EXPECT_EQ(marks, 0);
    std::vector<uint8_t> file = ReadFile("data/save.dat");
    // The layout is 1300 cleared marks, 1300 suspended marks and 11 option bytes: 1300 + 1300 + 11
    // = 2611. This is an ASSERT because the lines below index up to the last byte and would read
    // past a shorter file.
    ASSERT_EQ(file.size(), 2611u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 2600), std::vector<uint8_t>(2600, 0));
    EXPECT_EQ(std::memcmp(file.data() + 2600, &options, 11), 0) << "the options are written unchanged";
    EXPECT_EQ(std::memcmp(&g.options, &options, 11), 0);
    EXPECT_EQ(g.board[399], Crossed) << "the board is left alone";
    EXPECT_EQ(ReadFile("tmp/data003.tmp"), std::vector<uint8_t>(2423, 1)) << "suspend files stay on disk";

    // Once deleted, the button is gone until the screen is entered again.
    std::filesystem::remove(Path("data/save.dat"));
    // With the file removed and a mark set again, a second deletion would betray itself twice: the
    // mark would be cleared and the file would reappear.
    g.clearedFlags[0] = 1;
    Press(kButtonBand.left, kButtonBand.top);
    EXPECT_EQ(g.clearedFlags[0], 1);
    EXPECT_EQ(g.soundRequest.select, 0);
    EXPECT_FALSE(Exists("data/save.dat"));
}

// A deletion that could not rewrite save.dat is not shown as done: the marks stay as the file has them.
TEST_F(OptionScreen, DeleteSaveThatCannotRewriteTheFileSaysSoAndKeepsTheMarks) {
    using namespace delete_layout;
    g.scene = DeleteSave;
    g.clearedFlags[7] = 1;
    g.suspendedFlags[3] = 1;
    // Without the data folder save.dat cannot be created, which forces the write to fail. The
    // flags must survive, so they may not be lost before the write has succeeded.
    std::filesystem::remove_all(Path("data"));
    Press(kButtonBand.left, kButtonBand.top);
    EXPECT_EQ(g.deleteDone, 0);
    EXPECT_EQ(g.soundRequest.select, 0);
    EXPECT_EQ(g.clearedFlags[7], 1);
    EXPECT_EQ(g.suspendedFlags[3], 1);
    // ASSERT, since the next line reads element 0. The box has to contain the Japanese words
    // saying that nothing was deleted.
    ASSERT_EQ(platform_.messageBoxes.size(), 1u);
    EXPECT_NE(platform_.messageBoxes[0].find("削除していません"), std::string::npos);
    EXPECT_GT(Mismatches(PaintFrame(), kDone.x, kDone.y, kDone.rect), 0) << "no confirmation";

    // With the folder back, the same press deletes.
    std::filesystem::create_directories(Path("data"));
    // The failed attempt left `deleteDone` at 0, so the button still works without entering the
    // screen again. The message box count stays at 1 because a successful deletion adds none.
    Press(kButtonBand.left, kButtonBand.top);
    EXPECT_EQ(g.deleteDone, 1);
    EXPECT_EQ(g.clearedFlags[7], 0);
    EXPECT_EQ(platform_.messageBoxes.size(), 1u);
    EXPECT_EQ(Mismatches(PaintFrame(), kDone.x, kDone.y, kDone.rect), 0);
}

// ---- Resolution ----

class ResolutionScreen : public OptionScreen {
protected:
    // The digits and the sign of row k, from the slot that should have drawn them.
    void ExpectSize(const platform::Surface& frame, int k, int slot) {
        using namespace resolution_layout;
        int y = RowTop(k);
        const int width = SizeWidth(k), height = SizeHeight(k);
        for (auto [value, x0] : {std::pair{width, kWidthX}, {height, kHeightX}}) {
            // Splits the value into thousands, hundreds, tens and units. For example, 860 gives 0,
            // 8, 6, 0: the first place stays blank and the final 0 is drawn.
            int digits[4] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
            for (int j = 0; j < 4; ++j) {
                SCOPED_TRACE(testing::Message() << "row " << k << " value " << value << " digit " << j);
                int x = x0 + kDigitStep * j;
                // Only the thousands place can be blank. A zero in any other place is a real digit
                // and goes on to the bitmap comparison.
                if (j == 0 && digits[0] == 0) {
                    EXPECT_EQ(Marks(frame, x, y, kDigitStep, 30), 0) << "a leading 0 is not drawn";
                    continue;
                }
                // The next digit overlaps the last column; the first fifteen are this digit's own.
                EXPECT_EQ(Mismatches(frame, x, y, Digit(slot, digits[j]), kDigitStep), 0);
            }
        }
        EXPECT_EQ(Mismatches(frame, kTimesX, y, TimesSign(slot)), 0);
    }
};

TEST_F(ResolutionScreen, ShowsEachSizeWithTheOneInEffectInRedAndTheTooLargeOnesWithoutBullets) {
    using namespace resolution_layout;
    // A null `frame` means no picture is saved for that case. The first two cases vary the desktop
    // at scale 0; the last two keep a desktop of 2560 x 1600 and vary the scale in effect.
    struct Case {
        int desktopW, desktopH, scale;
        const char* frame;
    } cases[] = {{1920, 1080, 0, "resolution-1920x1080"}, {1024, 768, 0, "resolution-small-desktop"},
                 {2560, 1600, 1, nullptr}, {2560, 1600, 2, nullptr}};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktopW << "x" << c.desktopH << " scale " << c.scale);
        ResetGameState();
        // A size is available when the desktop is at least as large in both directions, so an
        // exact fit counts. The flags are set after ResetGameState, which would otherwise discard
        // them.
        for (int k = 0; k < 3; ++k) g.scaleAvailable[k] = c.desktopW >= SizeWidth(k) && c.desktopH >= SizeHeight(k);
        g.windowScale = c.scale;
        g.scene = Resolution;
        // Keeps the pointer off the rows, so that the plain bullet is expected and not the hover
        // mark.
        g.mouseX = g.mouseY = 0;
        // Drawn straight into the BackBuffer: at scales above 0 the presented frame is enlarged.
        if (c.frame) {
            PaintFrame();
            SaveFrame(c.frame);
        }
        ResolutionDraw();
        const platform::Surface& frame = BackBuffer;
        EXPECT_EQ(Mismatches(frame, kTitle.x, kTitle.y, kTitle.rect), 0);
        for (const PlacedText& t : kExplanations) EXPECT_EQ(Mismatches(frame, t.x, t.y, t.rect), 0);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // The slot alone decides the colour: the same digit positions are checked against the
            // red art for the scale in effect and against the ordinary art for the other two rows.
            ExpectSize(frame, k, k == c.scale ? kRedSlot : kSlot);
            int y = RowTop(k);
            // An unavailable row still shows its size, checked above. It loses its bullet, and its
            // quality label gives way to the "too small" text.
            if (g.scaleAvailable[k] == 1) {
                EXPECT_EQ(Mismatches(frame, kBulletX, y, kBullet), 0);
                EXPECT_EQ(Mismatches(frame, kLabelX, y, QualityLabel(kQualityOfRow[k])), 0);
            } else {
                EXPECT_EQ(Marks(frame, kBulletX, y, 30, 30), 0) << "no bullet for a size the desktop cannot hold";
                EXPECT_EQ(Mismatches(frame, kLabelX, y, kTooSmall), 0);
            }
        }
    }
    // The quality of each size: 1.5 times looks worse than 2 times.
    EXPECT_EQ(kQualityOfRow[0], 0);
    // The table maps a row to a label index, and the order is not the row order: row 1 uses label
    // 2 and row 2 uses label 1.
    EXPECT_EQ(kQualityOfRow[1], 2);
    EXPECT_EQ(kQualityOfRow[2], 1);
}

TEST_F(ResolutionScreen, HoverMarksOnlyAvailableSizesAndPressesChangeNothing) {
    using namespace resolution_layout;
    platform_.desktopWidth = 1920, platform_.desktopHeight = 1080;  // sizes 0 and 1 fit
    g.scaleAvailable[0] = g.scaleAvailable[1] = 1;
    g.scene = Resolution;
    for (int k = 0; k < 3; ++k) {
        const Band band = RowBand(k);
        for (auto [x, y] : {std::pair{band.left, band.top}, {band.right, band.bottom}}) {
            SCOPED_TRACE(testing::Message() << k << ": " << x << "," << y);
            platform::SendMove(x, y);
            const platform::Surface& frame = PaintFrame();
            // Only the two available rows have bullets to compare. When `k` is 2, `other` never
            // equals it, so both must stay plain while the pointer is over the unavailable row.
            for (int other = 0; other < 2; ++other)
                EXPECT_EQ(Mismatches(frame, kBulletX, RowTop(other), other == k ? kBulletHover : kBullet), 0);
            EXPECT_EQ(Marks(frame, kBulletX, RowTop(2), 30, 30), 0);
            if (k == 1 && x == band.left) SaveFrame("resolution-hover");
        }
        platform::SendMove(band.left - 1, band.top);
        if (k < 2) { EXPECT_EQ(Mismatches(PaintFrame(), kBulletX, RowTop(k), kBullet), 0) << "x 183 is off the band"; }
    }
    // Presses all three rows: the size in effect, another available one and the unavailable one.
    // None may change the scale, leave the screen or ask for a sound.
    for (int k = 0; k < 3; ++k) {
        Press(RowBand(k).left + 4, RowBand(k).top + 4);
        EXPECT_EQ(g.windowScale, 0);
        EXPECT_EQ(g.scene, Resolution);
        EXPECT_EQ(g.soundRequest.select + g.soundRequest.ok, 0);
    }
    EXPECT_FALSE(Exists("data/win_size.dat")) << "the window size cannot be changed in the game";
}

// The notice is the one text of these screens drawn with a font: black glyphs from (280, 560).
TEST_F(ResolutionScreen, DrawsTheNoticeWithTheDefaultFont) {
    g.scene = Resolution;
    const platform::Surface& frame = PaintFrame();
    const int x = resolution_layout::kNoticeX, y = resolution_layout::kNoticeY;
    int dark = 0;
    // Counts dark pixels in the 16 rows from the notice's top. All three channels must be below
    // 0x40, so coloured or light pixels do not count as black text.
    for (int yy = y; yy < y + 16; ++yy)
        for (int xx = x; xx < 860; ++xx) {
            platform::Pixel p = frame.At(xx, yy);
            dark += (p & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && ((p >> 16) & 0xFF) < 0x40;
        }
    EXPECT_GT(dark, 150) << "nineteen glyphs of text";
    // The three strips fence the text in. With the notice at y 560, this one covers rows 550 to
    // 585 left of it, the next rows 580 to 699 over the full width, and the last rows 550 to 559
    // above it.
    EXPECT_EQ(Marks(frame, 0, y - 10, x, 36), 0) << "nothing left of the notice";
    EXPECT_EQ(Marks(frame, 0, y + 20, 860, 700 - y - 20), 0) << "nothing below it";
    EXPECT_EQ(Marks(frame, x, y - 10, 860 - x, 10), 0) << "nothing just above it";
}

// ---- FrameRate ----

class FrameRateScreen : public OptionScreen {
protected:
    void SetUp() override {
        OptionScreen::SetUp();
        g.scene = FrameRate;
    }
    // Any argument other than 30 yields the second entry, so call this with 30 or 60 only.
    static const framerate_layout::RateChoice& Choice(int rate) {
        return framerate_layout::kRates[rate == 30 ? 0 : 1];
    }
};

TEST_F(FrameRateScreen, RedMarksTheRateInEffectAndTheCounterChoiceFollowsTheSwitch) {
    using namespace framerate_layout;
    // The rate 45 equals neither entry of `kRates`, so in that case both choices are expected in
    // black.
    struct Case {
        int32_t rate, showFps;
        const char* frame;
    } cases[] = {{60, 0, "framerate-60"}, {30, 1, "framerate-30-counter"}, {45, 0, "framerate-45"}};
    for (Case c : cases) {
        SCOPED_TRACE(c.frame);
        g.frameRate = c.rate;
        g.showFps = c.showFps;
        platform::SendMove(2, 2);
        const platform::Surface& frame = PaintFrame();
        SaveFrame(c.frame);
        for (const PlacedText& t : kTexts) EXPECT_EQ(Mismatches(frame, t.x, t.y, t.rect), 0);
        for (const RateChoice& r : kRates) EXPECT_EQ(Mismatches(frame, r.x, r.y, r.rate == c.rate ? r.red : r.black), 0);
        // The counter's top-right digits are drawn over the frame; the choice lies far from them.
        EXPECT_EQ(Mismatches(frame, kCounterX, kCounterY, CounterChoice(c.showFps)), 0);
    }
    // The art's black and red choices differ, and the red one really is red.
    int redPixels = 0, differ = 0;
    // Checks the art itself. If the red and black pictures were identical, the comparisons above
    // would pass whichever one the screen drew.
    const RateChoice& r = Choice(30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < r.red.w; ++x) {
            platform::Pixel p = BitmapPixel(kSlot, r.red.x + x, r.red.y + y);
            redPixels += ((p >> 16) & 0xFF) > 0x90 && ((p >> 8) & 0xFF) < 0x60;
            differ += p != BitmapPixel(kSlot, r.black.x + x, r.black.y + y);
        }
    EXPECT_GT(redPixels, 0);
    EXPECT_GT(differ, 0);
}

TEST_F(FrameRateScreen, TheHoverMarkFollowsEachBullet) {
    using namespace framerate_layout;
    struct Bullet {
        Band band;
        int x, y;
    } bullets[] = {{RateBand(kRates[0]), kRates[0].x, kRates[0].y},
                   {RateBand(kRates[1]), kRates[1].x, kRates[1].y},
                   {kCounterBand, kCounterX, kCounterY}};
    for (const Bullet& b : bullets) {
        for (auto [x, y] : {std::pair{b.band.left, b.band.top}, {b.band.right, b.band.bottom}}) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            platform::SendMove(x, y);
            const platform::Surface& frame = PaintFrame();
            for (const Bullet& other : bullets) {
                int off = Mismatches(frame, other.x, other.y, kHoverMark);
                // Compares addresses, which works because both references point into the same
                // `bullets` array. Exactly one bullet may carry the hover mark at a time.
                if (&other == &b) EXPECT_EQ(off, 0);
                else EXPECT_GT(off, 0);
            }
        }
        platform::SendMove(b.band.left, b.band.bottom + 1);
        EXPECT_GT(Mismatches(PaintFrame(), b.x, b.y, kHoverMark), 0) << "one pixel below the band";
    }
    platform::SendMove(RateBand(kRates[0]).left + 2, RateBand(kRates[0]).top + 2);
    PaintFrame();
    SaveFrame("framerate-hover-30");
}

// A choice acts only when it is not in effect, at its band's edges, and the timer follows at the next message.
TEST_F(FrameRateScreen, ChoosingARateChangesTheTimerAtTheNextMessage) {
    // The starting state the test depends on: 60 frames per second goes with a 10 ms timer, and 30
    // with a 30 ms timer.
    ASSERT_EQ(platform_.timerPeriod, 10);
    const Band to30 = framerate_layout::RateBand(Choice(30));
    const Band to60 = framerate_layout::RateBand(Choice(60));
    // Off the band, and the rate already in effect: nothing.
    for (auto [x, y] : {std::pair{to30.left - 1, to30.top}, {to30.right + 1, to30.top}, {to30.left, to30.top - 1},
                        {to30.left, to30.bottom + 1}, {to60.left, to60.top}, {to60.right, to60.bottom}}) {
        // The first four points lie one pixel outside the 30 band, one on each side. The last two
        // are inside the 60 band, which is already in effect and so must not react.
        Press(x, y);
        EXPECT_EQ(g.frameRate, 60) << x << "," << y;
        EXPECT_EQ(g.soundRequest.select, 0);
        EXPECT_EQ(platform_.timerPeriod, 10);
    }
    // The press sets the flag; the release, the next message, re-creates the timer.
    g.soundRequest = {};
    platform::SendMove(to30.right, to30.bottom);
    // Press and release are sent separately to look at the state between them. The position packs
    // y into the high 16 bits and x into the low 16: x 200 and y 100 give 0x006400C8.
    platform::Send(Msg::LButtonDown, 0, static_cast<uint32_t>(to30.bottom << 16 | to30.right));
    EXPECT_EQ(g.frameRate, 30);
    EXPECT_EQ(g.frameRateChanged, 1);
    EXPECT_EQ(g.soundRequest.select, 1);
    // The handler of the press only records the change. The old timer is still running here, and
    // the flag drops to 0 once the release has re-created it.
    EXPECT_EQ(platform_.timerPeriod, 10);
    platform::Send(Msg::LButtonUp, 0, static_cast<uint32_t>(to30.bottom << 16 | to30.right));
    EXPECT_EQ(g.frameRateChanged, 0);
    EXPECT_EQ(platform_.timerPeriod, 30);

    // 30 again does nothing; 60 brings back the 10 ms timer before the screen is left.
    Press(to30.left, to30.top);
    EXPECT_EQ(g.soundRequest.select, 0);
    EXPECT_EQ(platform_.timerPeriod, 30);
    // Press includes the release, so the 10 ms timer is already back when the call returns.
    Press(to60.left, to60.top);
    EXPECT_EQ(g.frameRate, 60);
    EXPECT_EQ(g.soundRequest.select, 1);
    EXPECT_EQ(platform_.timerPeriod, 10);
    EXPECT_EQ(g.scene, FrameRate);
    EXPECT_FALSE(Exists("data/fps.dat")) << "nothing is written until the screen is left";
}

TEST_F(FrameRateScreen, TheCounterSwitchToggles) {
    const Band band = framerate_layout::kCounterBand;
    // Pins the inclusive horizontal edges at 184 and 206, a band 23 pixels wide.
    EXPECT_EQ(band.left, 184);
    EXPECT_EQ(band.right, 206);
    std::vector<int> seen;
    for (auto [x, y] : {std::pair{band.left, band.top}, {band.right, band.bottom}, {band.left, band.bottom}}) {
        Press(x, y);
        seen.push_back(g.showFps);
        EXPECT_EQ(g.soundRequest.select, 1);
    }
    // The switch starts at 0, so three presses give 1, 0, 1. The last value, 1, is what the
    // presses outside the band below must leave untouched.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    for (auto [x, y] : {std::pair{band.left, band.top - 1}, {band.right + 1, band.bottom}}) {
        Press(x, y);
        EXPECT_EQ(g.showFps, 1);
        EXPECT_EQ(g.soundRequest.select, 0);
    }
    EXPECT_EQ(g.frameRateChanged, 0);
    EXPECT_FALSE(Exists("data/fps.dat"));
}

// A hand-edited file: a rate other than 30 or 60 cannot be pressed away, the counter switch still works,
// and an odd counter value comes back to 0 or 1.
TEST_F(FrameRateScreen, HandEditedValues) {
    g.frameRate = 45;
    g.showFps = 7;
    // Neither 30 nor 60 can be chosen while the rate is 45, so both presses must leave the rate,
    // the change flag and the sound request as they were.
    Press(framerate_layout::RateBand(Choice(30)).left, framerate_layout::RateBand(Choice(30)).top);
    Press(framerate_layout::RateBand(Choice(60)).left, framerate_layout::RateBand(Choice(60)).top);
    EXPECT_EQ(g.frameRate, 45);
    EXPECT_EQ(g.frameRateChanged, 0);
    EXPECT_EQ(g.soundRequest.select, 0);
    const Band counter = framerate_layout::kCounterBand;
    // The toggle is not a plain logical not, since -2 and INT32_MIN are nonzero and still become
    // 1. The extremes also guard against arithmetic such as `1 - showFps`, which would overflow
    // for INT32_MIN.
    for (auto [from, to] : {std::pair{7, 0}, {-2, 1}, {INT32_MAX, 0}, {INT32_MIN, 1}}) {
        g.showFps = from;
        Press(counter.left, counter.top);
        EXPECT_EQ(g.showFps, to) << from;
        PaintFrame();  // draws with the odd value without touching memory outside the bitmap
    }
}

TEST_F(FrameRateScreen, LeavingWritesTheFileChangedOrNot) {
    struct Case {
        int32_t rate, showFps;
    } cases[] = {{60, 0}, {30, 1}, {45, 0}};
    for (Case c : cases) {
        g.scene = FrameRate;
        g.frameRate = c.rate;
        g.showFps = c.showFps;
        // Removes the file of the previous round, so the one read below must have been written by
        // this exit. The first case keeps the default values and still expects a file.
        std::filesystem::remove(Path("data/fps.dat"));
        g.soundRequest = {};
        platform::SendRightClick(400, 300);
        EXPECT_EQ(g.scene, MainMenu);
        EXPECT_EQ(g.soundRequest.ok, 1);
        // The rate comes first and the counter switch second. An unusual rate such as 45 is
        // written as it is, not corrected to 30 or 60.
        EXPECT_EQ(ReadFile("data/fps.dat"), Int32Bytes(c.rate, c.showFps));
    }
    // The file read back at the next start gives the chosen rate and timer.
    g.scene = FrameRate;
    g.frameRate = 60;
    Press(framerate_layout::RateBand(Choice(30)).left, framerate_layout::RateBand(Choice(30)).top);
    platform::SendRightClick(10, 10);
    // Simulates a restart: the reset forgets the rate held in memory, so the 30 seen after
    // CreateWindow can only come from the file.
    ResetGameState();
    CreateWindow();
    EXPECT_EQ(g.frameRate, 30);
    EXPECT_EQ(platform_.timerPeriod, 30);
    // Leaving by the Enter key keeps the new values for this run only.
    g.scene = FrameRate;
    // The file is removed first, so any write caused by the Enter key would make it reappear.
    // Enter leads to the title and not to the menu, and skips the write that a right press
    // performs.
    std::filesystem::remove(Path("data/fps.dat"));
    Press(framerate_layout::RateBand(Choice(60)).left, framerate_layout::RateBand(Choice(60)).top);
    platform::SendKey(13);
    EXPECT_EQ(g.scene, Title);
    EXPECT_EQ(g.frameRate, 60);
    EXPECT_FALSE(Exists("data/fps.dat"));
}

TEST_F(FrameRateScreen, AFileThatCannotBeCreatedIsSkippedSilently) {
    // Unlike a failed deletion, a failed write here does not hold the player back: the screen is
    // left with its usual sound, no message box appears and the folder is not created again.
    std::filesystem::remove_all(Path("data"));
    g.frameRate = 30;
    platform::SendRightClick(400, 300);
    EXPECT_EQ(g.scene, MainMenu);
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_TRUE(platform_.messageBoxes.empty());
    EXPECT_FALSE(Exists("data"));
}

// ---- Leaving ----

TEST_F(OptionScreen, ARightPressAnywhereReturnsEachScreenToTheMenu) {
    for (int16_t scene : {Settings, DeleteSave, Resolution, FrameRate}) {
        // Two of the points are opposite corners of the 860 x 700 frame, so the position of a
        // right press does not matter.
        for (auto [x, y] : {std::pair{0, 0}, {175, 95}, {859, 699}}) {
            SCOPED_TRACE(testing::Message() << scene << " at " << x << "," << y);
            g.scene = scene;
            // The game state is shared by all rounds of both loops, so the fields the checks
            // depend on are set again each time.
            g.deleteDone = 0;
            g.clearedFlags[1] = 1;
            g.soundRequest = {};
            std::filesystem::remove(Path("data/fps.dat"));
            platform::SendRightClick(x, y);
            EXPECT_EQ(g.scene, MainMenu);
            EXPECT_EQ(g.soundRequest.ok, 1);
            EXPECT_EQ(g.soundRequest.select, 0);
            EXPECT_EQ(g.clearedFlags[1], 1);
            // Leaving FrameRate is the only exit of the four that writes fps.dat. The file is
            // removed before each press, so one written in an earlier round cannot be mistaken for
            // a new one.
            EXPECT_EQ(Exists("data/fps.dat"), scene == FrameRate);
            EXPECT_FALSE(Exists("data/save.dat"));
        }
    }
}

}  // namespace

// The puzzle select screen: the frames, labels, thumbnails and marks it draws, what the pointer hovers,
// and what a click on a set or a puzzle does. Expected places are the screen's own numbers, written
// out here rather than taken from the layout header, so a wrong constant there shows.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/resources.h"
#include "play/select_layout.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "shell/menu_layout.h"
#include "shell/scenes.h"
#include "shell/surfaces.h"
#include "support/game_fixture.h"

namespace {

constexpr platform::Pixel kMagenta = platform::Rgb(255, 0, 255);

// Pixels of the frame's w x h block at (dx, dy) that differ from the bitmap's block at (sx, sy).
int Mismatches(const platform::Surface& frame, int dx, int dy, int slot, int sx, int sy, int w, int h) {
    int bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (frame.At(dx + x, dy + y) != BitmapPixel(slot, sx + x, sy + y)) ++bad;
    return bad;
}

// A picture per puzzle that differs from its neighbours: cell (row, column) is a picture cell when
// (row + column + n) mod 3 is 0. Byte 0 marks a picture cell.
std::vector<uint8_t> QuestPictures() {
    std::vector<uint8_t> quest(40000, 1);
    for (int n = 0; n < 100; ++n)
        for (int i = 0; i < 400; ++i)
            if ((i / 20 + i % 20 + n) % 3 == 0) quest[n * 400 + i] = 0;
    return quest;
}

class Select : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
        for (const char* name : {"quest/data000.dat", "quest/data003.dat", "quest/data010.dat", "quest/data011.dat"})
            WriteFile(name, QuestPictures());
        Enter(0);
    }
    void Enter(int set) {
        LoadPuzzleSet(set);
        g.scene = PuzzleSelect;
        g.puzzleNumber = 0;
    }
    // Frame origin of puzzle n.
    static int FrameX(int n) { return 72 + 50 * (n % 10); }
    static int FrameY(int n) { return 87 + 50 * (n / 10); }
};

TEST(SelectArt, EveryRectangleLiesInsideItsBitmapAndHoldsNoMagenta) {
    using namespace select_layout;
    std::vector<BitmapRect> rects = {kFrame, kLoadFrame, kJoinBand, kLetterA, kLetterB, kLetterC, kOutlineTop,
                                     kOutlineBottom, kOutlineLeft, kOutlineRight, kRadioHover, kRadioSelected,
                                     kCompleteMark, kNumberBox, kNumberBoxEmpty, kHintBox, kAnswerBox, kPreviewFrame,
                                     kPreviewCell, title_layout::kPicture, title_layout::kBlank, menu_layout::kBullet,
                                     menu_layout::kBulletHover};
    for (int d = 0; d < 10; ++d) rects.push_back(Digit(d));
    for (int k = 0; k < 10; ++k) rects.push_back(RadioLine(k));
    for (int k = 0; k < 3; ++k) rects.push_back(BonusRadioLine(k));
    for (const menu_layout::MenuEntry& e : menu_layout::kEntries) rects.push_back(e.text);
    platform::Surface bitmap;
    for (const BitmapRect& r : rects) {
        SCOPED_TRACE(testing::Message() << "slot " << r.slot << " (" << r.x << ", " << r.y << ") " << r.w << "x" << r.h);
        platform::LoadBitmapResource(122 + r.slot, bitmap);
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= bitmap.width && r.y + r.h <= bitmap.height);
        int magenta = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) magenta += bitmap.At(x, y) == kMagenta;
        EXPECT_EQ(magenta, 0);
    }
}

TEST_F(Select, PlainClearedAndSuspendedPuzzles) {
    g.clearedFlags[7] = 1;
    g.suspendedFlags[12] = 1;
    g.clearedFlags[13] = g.suspendedFlags[13] = 1;
    g.suspendedFlags[112] = 1;  // set 1: not this set's business
    const platform::Surface& frame = PaintFrame();
    SaveFrame("select-set0");

    // Puzzle 45: the plain frame above its label, and the glyphs 0, 4, 5.
    EXPECT_EQ(Mismatches(frame, FrameX(45), FrameY(45), 3, 0, 0, 46, 15), 0);
    const int digits[3] = {0, 4, 5};
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(Mismatches(frame, 78 + 50 * 5 + 11 * j, 102 + 50 * 4, 3, 1 + 20 * digits[j], 50, 11, 16), 0) << j;

    // Puzzle 7 is cleared: its thumbnail over the label, cells 2 x 2 from the ThumbnailSurface.
    int thumbWrong = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) thumbWrong += frame.At(75 + 50 * 7 + x, 90 + y) != ThumbnailSurface.At(40 * 7 + x, y);
    EXPECT_EQ(thumbWrong, 0);
    // Cell (row 0, column 2) of puzzle 7 is a picture cell ((0 + 2 + 7) mod 3 = 0), cell (0, 0) is not.
    EXPECT_EQ(frame.At(75 + 350 + 4, 90), BitmapPixel(3, 0, 68));
    EXPECT_EQ(frame.At(75 + 350, 90), BitmapPixel(3, 2, 68));

    // Suspended puzzles show the whole LOAD frame and nothing else, cleared or not.
    for (int n : {12, 13}) EXPECT_EQ(Mismatches(frame, FrameX(n), FrameY(n), 3, 100, 0, 46, 46), 0) << n;
    EXPECT_EQ(Mismatches(frame, FrameX(11), FrameY(11), 3, 0, 0, 46, 15), 0);
    EXPECT_NE(Mismatches(frame, FrameX(12), FrameY(12), 3, 0, 0, 46, 46), 0) << "LOAD and plain frames look alike";
}

TEST_F(Select, BonusSetsLabelTheirPuzzlesWithALetter) {
    struct Case {
        int set, sx, sy;
    } cases[] = {{10, 197, 50}, {11, 221, 70}, {12, 221, 90}};
    for (Case c : cases) {
        SCOPED_TRACE(c.set);
        Enter(c.set);
        const platform::Surface& frame = PaintFrame();
        if (c.set == 11) SaveFrame("select-set11");
        // Puzzle 38: the letter, then 3 and 8.
        EXPECT_EQ(Mismatches(frame, 78 + 50 * 8, 102 + 50 * 3, 3, c.sx, c.sy, 11, 16), 0);
        EXPECT_EQ(Mismatches(frame, 78 + 50 * 8 + 11, 102 + 50 * 3, 3, 1 + 20 * 3, 50, 11, 16), 0);
        EXPECT_EQ(Mismatches(frame, 78 + 50 * 8 + 22, 102 + 50 * 3, 3, 1 + 20 * 8, 50, 11, 16), 0);
        // Set 11 joins grid rows 1-2, 3-4, 5-6 and 7-8-9 with the frame's middle band; others do not.
        for (int q : {0, 9})
            for (int y : {177, 277, 377, 477, 527}) {
                int band = Mismatches(frame, 72 + 50 * q, y, 3, 0, 10, 46, 20);
                if (c.set == 11) EXPECT_EQ(band, 0) << q << "," << y;
                else EXPECT_NE(band, 0) << q << "," << y;
            }
        // Between rows 0 and 1 and between rows 2 and 3 the frames stay apart.
        EXPECT_EQ(frame.At(72 + 20, 135), BitmapPixel(2, 0, 0));
        EXPECT_EQ(frame.At(72 + 20, 235), BitmapPixel(2, 0, 0));
    }
}

TEST_F(Select, HoveringOutlinesThePuzzleAndShowsItsPreviewOnlyOnceCleared) {
    g.clearedFlags[23] = 1;
    platform::SendMove(72 + 50 * 3 + 10, 87 + 50 * 2 + 10);
    ASSERT_EQ(g.puzzleNumber, 24);
    const platform::Surface& frame = PaintFrame();
    SaveFrame("select-hover-cleared");
    int x = 70 + 150, y = 85 + 100;
    EXPECT_EQ(Mismatches(frame, x, y, 3, 150, 0, 50, 4), 0);
    EXPECT_EQ(Mismatches(frame, x, y + 46, 3, 150, 46, 50, 4), 0);
    EXPECT_EQ(Mismatches(frame, x, y, 3, 150, 0, 4, 50), 0);
    EXPECT_EQ(Mismatches(frame, x + 46, y, 3, 196, 0, 4, 50), 0);
    // The number box loses its caption for the label text; the hint and answer boxes carry texts.
    EXPECT_EQ(Mismatches(frame, 72, 595, 3, 60, 130, 10, 30), 0);
    EXPECT_NE(Mismatches(frame, 134, 595, 3, 0, 70, 215, 30), 0) << "no hint text";
    // The preview: 4 x 4 black per picture cell of puzzle 23 inside the white frame.
    const platform::Pixel black = BitmapPixel(4, 185, 0);
    int wrong = 0;
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 20; ++col) {
            bool picture = (row + col + 23) % 3 == 0;
            platform::Pixel want = picture ? black : BitmapPixel(4, 200 + 3 + 4 * col, 3 + 4 * row);
            for (int py = 0; py < 4; ++py)
                for (int px = 0; px < 4; ++px) wrong += frame.At(667 + 4 * col + px, 530 + 4 * row + py) != want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Mismatches(frame, 664, 527, 4, 200, 0, 86, 3), 0) << "frame border";

    // Not cleared: the preview frame stays empty.
    platform::SendMove(72 + 50 * 4 + 10, 87 + 50 * 2 + 10);
    EXPECT_EQ(Mismatches(PaintFrame(), 664, 527, 4, 200, 0, 86, 86), 0);
    // Nothing hovered: no outline, the captioned number box, no texts in the boxes.
    platform::SendMove(600, 20);
    ASSERT_EQ(g.puzzleNumber, 0);
    const platform::Surface& idle = PaintFrame();
    SaveFrame("select-idle");
    EXPECT_EQ(Mismatches(idle, 72, 595, 3, 0, 130, 58, 30), 0);
    EXPECT_EQ(Mismatches(idle, 134, 595, 3, 0, 70, 215, 30), 0);
    EXPECT_EQ(Mismatches(idle, 353, 595, 3, 0, 100, 215, 30), 0);
    EXPECT_EQ(idle.At(x + 1, y + 1), BitmapPixel(2, 0, 0)) << "outline left behind";
}

TEST_F(Select, TheRadioColumnMarksTheSetTheHoveredLineAndCompleteSets) {
    Enter(3);
    for (int n = 0; n < 100; ++n) g.clearedFlags[700 + n] = 1;  // set 7 complete
    for (int n = 0; n < 99; ++n) g.clearedFlags[800 + n] = 1;   // set 8 one short
    platform::SendMove(630, 105 + 40 * 5 + 15);                 // over radio line 5
    const platform::Surface& frame = PaintFrame();
    SaveFrame("select-radio");
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        int y = 105 + 40 * k, sx = 240 + 150 * (k / 5), sy = 30 * (k % 5);
        EXPECT_EQ(Mismatches(frame, 650, y, 3, sx + 30, sy, 120, 30), 0) << "caption";
        if (k == 3) EXPECT_EQ(Mismatches(frame, 620, y, 3, 210, 30, 30, 30), 0) << "selected";
        else if (k == 5) EXPECT_EQ(Mismatches(frame, 620, y, 3, 210, 0, 30, 30), 0) << "hovered";
        else EXPECT_EQ(Mismatches(frame, 620, y, 3, sx, sy, 30, 30), 0) << "empty";
        int mark = Mismatches(frame, 770, y, 3, 200, 0, 10, 30);
        if (k == 7) EXPECT_EQ(mark, 0);
        else EXPECT_NE(mark, 0);
    }
    EXPECT_EQ(frame.At(700, 105 + 40 * 10 + 10), BitmapPixel(2, 0, 0)) << "no eleventh line";

    Enter(11);
    for (int n = 0; n < 100; ++n) g.clearedFlags[1200 + n] = 1;
    const platform::Surface& bonus = PaintFrame();
    SaveFrame("select-bonus");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        int y = 105 + 40 * k;
        EXPECT_EQ(Mismatches(bonus, 650, y, 3, 570, 30 * k, 70, 30), 0);
        EXPECT_EQ(Mismatches(bonus, 620, y, 3, k == 1 ? 210 : 540, k == 1 ? 30 : 30 * k, 30, 30), 0);
        int mark = Mismatches(bonus, 720, y, 3, 200, 0, 10, 30);
        if (k == 2) EXPECT_EQ(mark, 0);
        else EXPECT_NE(mark, 0);
    }
    EXPECT_EQ(bonus.At(700, 105 + 40 * 3 + 10), BitmapPixel(2, 0, 0)) << "the bonus group has three lines";
}

TEST_F(Select, ThePointerHoversOnePuzzleAndSharedPixelsGoRightAndDown) {
    struct Case {
        int x, y, hovered;
    } cases[] = {{70, 85, 1},    {69, 85, 0},     {70, 84, 0},    {119, 134, 1}, {120, 85, 2},
                 {70, 135, 11},  {120, 135, 12},  {570, 585, 100}, {571, 585, 0}, {570, 586, 0},
                 {545, 560, 100}, {300, 300, 45}, {620, 120, 0}};
    for (Case c : cases) {
        platform::SendMove(c.x, c.y);
        EXPECT_EQ(g.puzzleNumber, c.hovered) << c.x << "," << c.y;
    }
}

TEST_F(Select, ARadioSwitchesWithinItsGroupOnly) {
    for (int set = 0; set < 13; ++set) WriteFile(QuestFilePath(set), QuestPictures());
    WriteFile("tmp/data305.tmp", std::vector<uint8_t>(2423, 0));
    g.suspendedFlags[305] = g.suspendedFlags[306] = 1;  // 306 has no file
    struct Case {
        int from, k, to;
        bool sound;
    } cases[] = {{0, 3, 3, true}, {3, 3, 3, false}, {3, 9, 9, true}, {10, 2, 12, true},
                 {12, 0, 10, true}, {10, 0, 10, false}, {10, 5, 10, false}};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " k " << c.k);
        Enter(c.from);
        g.questBuffer[0] = 77;  // a reload would overwrite it
        g.soundRequest = {};
        platform::SendMove(635, 120 + 40 * c.k);
        platform::SendLeftClick(635, 120 + 40 * c.k);
        EXPECT_EQ(g.scene, PuzzleSelect);
        EXPECT_EQ(g.currentSet, c.to);
        EXPECT_EQ(g.soundRequest.select, c.sound ? 1 : 0);
        EXPECT_EQ(g.soundRequest.ok, 0);
        EXPECT_EQ(g.questBuffer[0] == 77, !c.sound);
        if (c.to != c.from) { EXPECT_EQ(g.puzzleLabels[0][0], c.to >= 10 ? "AbC"[c.to - 10] : '0' + c.to); }
    }
    EXPECT_EQ(g.suspendedFlags[305], 1) << "switching to set 3 keeps a mark whose file exists";
    EXPECT_EQ(g.suspendedFlags[306], 0) << "and drops one whose file is gone";
    // The radio's hit area is its circle less 4 pixels: x 624..646, y 109 + 40k .. 131 + 40k.
    for (auto [x, y, acts] : {std::tuple{624, 109 + 80, true}, {646, 131 + 80, true}, {623, 120 + 80, false},
                              {647, 120 + 80, false}, {635, 108 + 80, false}, {635, 132 + 80, false}}) {
        Enter(0);
        platform::SendLeftClick(x, y);
        EXPECT_EQ(g.currentSet, acts ? 2 : 0) << x << "," << y;
    }
}

TEST_F(Select, ClickingAPuzzleStartsItAndTheRightButtonGoesBack) {
    platform::SendLeftClick(72 + 50 * 6 + 5, 87 + 50 * 4 + 5);
    EXPECT_EQ(g.scene, Play);
    EXPECT_EQ(g.puzzleNumber, 46) << "the 0-based index from here on";
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_EQ(std::memcmp(g.answer, &g.questBuffer[46 * 400], 400), 0);

    Enter(0);
    g.soundRequest = {};
    platform::SendLeftClick(600, 650);  // on no puzzle and no radio
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_EQ(g.soundRequest.ok + g.soundRequest.select, 0);
    platform::SendRightClick(72 + 5, 87 + 5);
    EXPECT_EQ(g.scene, MainMenu);
    EXPECT_EQ(g.soundRequest.ok, 1);
}

}  // namespace

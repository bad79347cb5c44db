// Completion and the clear screen: what blocks and what finishes a puzzle, the animation's counter at
// both frame rates, the unfolding letters, the shadow and the masked copies, both buttons, and the
// cleared flag in memory and in the SaveFile.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "play/completion.h"
#include "play_support.h"
#include "shell/game_state.h"
#include "shell/save_files.h"

namespace {

using namespace play_layout;

// A small picture: a 3 x 3 block at the top left and one cell at the far corner.
const std::vector<std::string> kPicture = {"###", "###", "###", "", "", "", "", "", "", "", "",
                                           "",    "",    "",    "", "", "", "", "", "...................#"};

class Completion : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(kPicture, 3, 7);
    }
    // Every cell as the picture wants it.
    static void Solve() {
        for (int i = 0; i < 400; ++i) g.board[i] = g.answer[i] == 0 ? Filled : Crossed;
    }
};

TEST_F(Completion, EveryCellMustBeRightAndABlankNeverIs) {
    struct Case {
        const char* name;
        int cell;
        uint8_t value;
    } cases[] = {
        {"an empty cell left blank", 5, Blank},
        {"a picture cell left blank", 0, Blank},
        {"a filled cell off the picture", 250, Filled},
        {"a crossed picture cell", 399, Crossed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Solve();
        g.board[c.cell] = c.value;
        EXPECT_FALSE(CompletionTest());
        EXPECT_EQ(g.scene, Play);
    }
    Solve();
    g.clearCounter = 77;
    g.letterHeight[3] = 12;
    g.showCongratulations = 0;
    EXPECT_TRUE(CompletionTest());
    EXPECT_EQ(g.scene, Clear);
    EXPECT_EQ(g.clearCounter, 0);
    EXPECT_EQ(g.letterHeight[3], 0);
    EXPECT_EQ(g.showCongratulations, 1);
}

TEST_F(Completion, TheLastMarkOfEitherButtonFinishesThePuzzle) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        g.scene = Play;
        Solve();
        int last = left ? 2 * 20 + 2 : 10 * 20 + 10;
        g.board[last] = Blank;
        Click(100, 650);  // on the side bar: the test at the end of the handler finds nothing
        EXPECT_EQ(g.scene, Play);
        g.soundRequest = {};
        ClickCell(last % 20, last / 20, left);
        EXPECT_EQ(g.scene, Clear);
        EXPECT_EQ(g.soundRequest.ok, 0) << "entering Clear asks for no sound of its own";
        EXPECT_EQ(g.soundRequest.paint, 1);
        EXPECT_FALSE(Exists("data/save.dat")) << "nothing is saved until the click after the animation";
    }
}

TEST_F(Completion, AClueStripClickCanFinishThePuzzle) {
    std::vector<std::string> picture(20, "");
    picture[0] = "####################";
    Start(picture, 3, 7);
    for (int i = 20; i < 400; ++i) g.board[i] = Crossed;
    Click(250, CellY(0));
    EXPECT_EQ(g.scene, Clear);
}

TEST_F(Completion, ARevealThatPlacesTheLastCellFinishesThePuzzle) {
    Solve();
    g.board[19 * 20 + 19] = Blank;
    g.helpMode = 1;  // POINT armed
    ClickCell(19, 19);
    EXPECT_EQ(g.helpRevealed[399], 1);
    EXPECT_EQ(g.scene, Clear);
}

class ClearScene : public Completion {
protected:
    // Finishes the puzzle with a click, as a player would.
    void Finish() {
        Solve();
        g.board[0] = Blank;
        ClickCell(0, 0);
        ASSERT_EQ(g.scene, Clear);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) PaintFrame();
    }
};

TEST_F(ClearScene, TheCounterRisesByTwoAtSixtyAndByFourAtThirty) {
    struct Case {
        int frameRate, framesToEnd, step;
    } cases[] = {{60, 100, 2}, {30, 50, 4}};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameRate << " frames per second");
        g.frameRate = c.frameRate;
        g.scene = Play;
        Finish();
        Frames(1);
        EXPECT_EQ(g.clearCounter, c.step);
        EXPECT_EQ(g.letterHeight[0], 6);
        EXPECT_EQ(g.letterHeight[1], 0);
        Frames(c.framesToEnd - 2);
        EXPECT_EQ(g.clearCounter, 200 - c.step);
        Frames(1);
        EXPECT_EQ(g.clearCounter, 200);
        Frames(5);
        EXPECT_EQ(g.clearCounter, 200) << "the counter stops at 200";
        for (int i = 0; i < 15; ++i) EXPECT_EQ(g.letterHeight[i], 40) << "letter " << i;
    }
}

TEST_F(ClearScene, LettersStartEightCountsApartAndOpenSixPixelsAFrame) {
    Finish();
    // At 60 the counter is 2k after k frames, so letter i first grows on frame 4i.
    Frames(3);
    EXPECT_EQ(g.letterHeight[0], 18);
    EXPECT_EQ(g.letterHeight[1], 0);
    Frames(1);
    EXPECT_EQ(g.letterHeight[1], 6);
    Frames(3);
    EXPECT_EQ(g.letterHeight[0], 40) << "open after seven frames, and no further";
    EXPECT_EQ(g.letterHeight[1], 24);
    EXPECT_EQ(g.letterHeight[2], 0);
}

TEST_F(ClearScene, ClicksDuringTheAnimationAreIgnoredAndTheFirstOneAfterItRecordsTheClear) {
    Finish();
    Frames(99);
    ASSERT_EQ(g.clearCounter, 198);
    Click(500, 400);
    Click(500, 400, false);
    EXPECT_EQ(g.scene, Clear);
    EXPECT_EQ(g.showCongratulations, 1);
    EXPECT_EQ(g.clearedFlags[307], 0);

    Frames(1);
    g.soundRequest = {};
    Click(500, 400, false);
    EXPECT_EQ(g.showCongratulations, 0);
    EXPECT_EQ(g.soundRequest.select, 1);
    Click(500, 400, false);
    EXPECT_EQ(g.showCongratulations, 1);
    EXPECT_EQ(g.scene, Clear);

    g.soundRequest = {};
    Click(500, 400);
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_EQ(g.clearedFlags[307], 1);
    std::vector<uint8_t> save = ReadFile("data/save.dat");
    ASSERT_EQ(save.size(), size_t(kSaveFileSize));
    EXPECT_EQ(save[307], 1);
    EXPECT_EQ(save[306], 0);
    EXPECT_EQ(save[308], 0);
}

TEST_F(ClearScene, EnterLeavesWithoutRecordingAnything) {
    Finish();
    Frames(100);
    platform::SendKey(13);
    EXPECT_EQ(g.scene, Title);
    EXPECT_EQ(g.clearedFlags[307], 0);
    EXPECT_FALSE(Exists("data/save.dat"));
}

TEST_F(ClearScene, TheBoardUnderTheWordIsFrozenPlain) {
    g.options.crossColour = 2;
    g.options.highlightCursorCell = 1;
    g.helpRevealed[5] = 1;
    platform_.tick = 31 * 60000;
    PaintFrame();  // the clock reaches 31 minutes while still in play
    Finish();
    g.showCongratulations = 0;
    MoveTo(CellX(1), CellY(1));  // Clear follows no mouse moves; the hover stays where the click was
    PaintFrame();
    auto tileIs = [&](int c, int r, int v) { return RegionShows(CellAt(c, r), CellTile(v, 0)); };
    EXPECT_TRUE(tileIs(0, 0, Filled)) << "the cell under the mouse, without the cursor colour";
    EXPECT_TRUE(tileIs(0, 5, Crossed)) << "its column, without the line highlight";
    EXPECT_TRUE(tileIs(5, 0, Crossed)) << "a revealed cell in the hovered row, in plain colours";
    EXPECT_TRUE(tileIs(10, 10, Crossed)) << "a cross without the cross colour";
    EXPECT_TRUE(RegionShows(ButtonAt(0), RetryButton(0)));
    EXPECT_TRUE(RegionShows(ButtonAt(1), SuspendButton(0)));
    EXPECT_TRUE(RegionShows(RowHighlightAt(0).x, RowHighlightAt(0).y, {kBoardScreenSlot, 181, 199, 100, 23}));
    EXPECT_TRUE(RegionShows(kPlusMarkAt, kPlusMark));
    EXPECT_TRUE(RegionShows(HelpSlotAt(1), ToolButton(3, false)));
    MoveTo(90, 340);  // on the CHECK slot: no hover look, no explanation
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(0), {kButtonSlot, 320, 120, 100, 33}));
    EXPECT_TRUE(RegionShows(kPlusMarkAt, kPlusMark));
    EXPECT_TRUE(RegionShows(HelpSlotAt(1), ToolButton(3, false)));
    // The clock stands where the puzzle was finished.
    platform_.tick = 45 * 60000;
    PaintFrame();
    EXPECT_TRUE(RegionShows(25, 613, ClockDigit(3)));
    EXPECT_TRUE(RegionShows(54, 613, ClockDigit(1)));
}

// The word: every letter pixel of the mask shows the red image, and once the counter passes 127 the
// shadow darkens the pixels 4 to the right and below that no letter covers.
class ClearWord : public ClearScene {
protected:
    void SetUp() override {
        ClearScene::SetUp();
        Finish();
        g.showCongratulations = 0;
        PaintFrame();
        hidden_ = platform_.presented;
        g.showCongratulations = 1;
    }
    static bool MaskBlack(int x, int y) { return BitmapPixel(kCongratulationsSlot, x, kWordMaskTop + y) == 0; }
    // The frame at the word's pixel (x, y) of bitmap 130 (rows 0..79).
    platform::Pixel FrameAt(int x, int y) const { return platform_.presented.At(kWordLeft + x, 350 + y); }
    platform::Pixel HiddenAt(int x, int y) const { return hidden_.At(kWordLeft + x, 350 + y); }
    // Shows the frame after the counter has just become `counter`, every letter opened to `height`.
    void ShowAt(int counter, int height) {
        g.clearCounter = static_cast<int16_t>(counter - 2);
        for (int16_t& h : g.letterHeight) h = static_cast<int16_t>(height - 6);
        PaintFrame();
    }
    platform::Surface hidden_;
};

TEST_F(ClearWord, LettersAreMaskedCopiesAndTheShadowComesAfter127) {
    ShowAt(200, 40);
    SaveFrame("clear_200");
    int letters = 0, shadows = 0, untouched = 0;
    for (int y = 4; y < 80; ++y)
        for (int x = 4; x < kWordWidth; ++x) {
            if (MaskBlack(x, y)) {
                ++letters;
                ASSERT_EQ(FrameAt(x, y), BitmapPixel(kCongratulationsSlot, x, y)) << x << "," << y;
            } else if (MaskBlack(x - 4, y - 4)) {
                ++shadows;
                ASSERT_EQ(FrameAt(x, y), BitmapPixel(kCongratulationsSlot, x - 4, kWordBlackTop + y - 4)) << x << "," << y;
            } else {
                ++untouched;
                ASSERT_EQ(FrameAt(x, y), HiddenAt(x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(letters, 1000);
    EXPECT_GT(shadows, 100);
    EXPECT_GT(untouched, 1000);

    // Before the counter passes 127 there is no shadow.
    ShowAt(126, 40);
    SaveFrame("clear_126");
    for (int y = 4; y < 80; ++y)
        for (int x = 4; x < kWordWidth; ++x)
            if (!MaskBlack(x, y)) { ASSERT_EQ(FrameAt(x, y), HiddenAt(x, y)) << x << "," << y; }
}

TEST_F(ClearWord, ALetterUnfoldsUpAndDownFromItsMiddleLine) {
    // Letter 0 open 6 pixels, the rest closed.
    g.clearCounter = 0;
    std::memset(g.letterHeight, 0, sizeof g.letterHeight);
    PaintFrame();
    ASSERT_EQ(g.letterHeight[0], 6);
    SaveFrame("clear_2");
    int shown = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < kWordWidth; ++x) {
            bool open = x < kLetterColumns[1] && y >= 34 && y < 46;
            if (open && MaskBlack(x, y)) {
                ++shown;
                ASSERT_EQ(FrameAt(x, y), BitmapPixel(kCongratulationsSlot, x, y)) << x << "," << y;
            } else {
                ASSERT_EQ(FrameAt(x, y), HiddenAt(x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(shown, 20) << "the middle rows of the C";
}

TEST_F(ClearWord, SavedFramesOfTheAnimation) {
    g.clearCounter = 0;
    std::memset(g.letterHeight, 0, sizeof g.letterHeight);
    for (int frame = 1; frame <= 100; ++frame) {
        PaintFrame();
        if (frame == 30) SaveFrame("clear_60");
        if (frame == 60) SaveFrame("clear_120");
    }
    EXPECT_EQ(g.clearCounter, 200);
}

}  // namespace

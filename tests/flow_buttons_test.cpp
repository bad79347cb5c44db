// The play screen's buttons and tool slots through real clicks: retry, suspend and resume from the
// select screen, a CHECK verdict and its dismissal, an armed tool, and a reveal that finishes a puzzle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "support/game_fixture.h"

namespace {

constexpr int kMinute = 60000;

// Places on the play screen.
constexpr int kRetryX = 90, kRetryY = 238;
constexpr int kSuspendX = 90, kSuspendY = 281;
constexpr int kSlotX = 90;
constexpr int kSlotY[3] = {340, 388, 432};
int CellX(int c) { return 359 + 24 * c + 11; }
int CellY(int r) { return 199 + 24 * r + 11; }

class PlayButtons : public GameTest {
protected:
    // Set 0 with puzzle 0 drawn from rows of text ('#' a picture cell), chosen on the select screen.
    void SetUp() override {
        GameTest::SetUp();
        std::vector<uint8_t> quest(40000, 1);
        const char* rows[] = {"###.................", "#...................", "....................", "..........##########"};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 20; ++c)
                if (rows[r][c] == '#') quest[r * 20 + c] = 0;
        WriteFile("quest/data000.dat", quest);
        CreateWindow();
        platform_.tick = 1'000'000;
        platform::SendLeftClick(400, 300);  // title
        platform::SendLeftClick(315, 175);  // 問題を選択する
        ChoosePuzzleZero();
    }
    void ChoosePuzzleZero() {
        ASSERT_EQ(g.scene, PuzzleSelect);
        platform::SendLeftClick(95, 110);
        ASSERT_EQ(g.scene, Play);
        ASSERT_EQ(g.puzzleNumber, 0);
    }
    // Lets time pass and draws a frame, which runs the play clock.
    void After(int ms) {
        platform_.tick += ms;
        PaintFrame();
    }
    // Solves every cell but those of row 0 by hand.
    void SolveAllButRowZero() {
        for (int i = 20; i < 400; ++i) g.board[i] = g.answer[i] == 0 ? Filled : Crossed;
    }
};

TEST_F(PlayButtons, SuspendAndResumeThroughTheScreens) {
    platform::SendLeftClick(CellX(0), CellY(0));
    platform::SendRightClick(CellX(5), CellY(2));
    ASSERT_EQ(g.board[0], Filled);
    ASSERT_EQ(g.board[45], Crossed);
    After(3 * kMinute + 4000);
    platform::SendLeftClick(kSuspendX, kSuspendY);
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_EQ(ReadFile("tmp/data000.tmp").size(), 2423u);
    EXPECT_EQ(ReadFile("data/save.dat").at(1300), 1);

    After(50 * kMinute);  // put aside; the select screen keeps no clock
    ChoosePuzzleZero();
    EXPECT_EQ(g.board[0], Filled);
    EXPECT_EQ(g.board[45], Crossed);
    PaintFrame();
    EXPECT_EQ(g.clockMinutes * 100 + g.clockSeconds, 304);
    EXPECT_EQ(ReadFile("data/save.dat").at(1300), 0);
}

TEST_F(PlayButtons, RetryEmptiesTheBoardAndAnUntouchedBoardChangesThePuzzle) {
    platform::SendLeftClick(CellX(3), CellY(3));
    platform::SendLeftClick(kRetryX, kRetryY);
    EXPECT_EQ(g.scene, Play);
    EXPECT_EQ(g.board[63], Blank);
    platform::SendLeftClick(kSuspendX, kSuspendY);
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_FALSE(Exists("tmp/data000.tmp"));
    EXPECT_FALSE(Exists("data/save.dat"));
}

TEST_F(PlayButtons, ACheckVerdictShowsUntilTheNextClickWhichOnlyDismissesIt) {
    platform::SendLeftClick(CellX(0), CellY(0));
    platform::SendRightClick(CellX(1), CellY(0));  // wrong: a picture cell
    platform::SendLeftClick(kSlotX, kSlotY[0]);
    EXPECT_EQ(g.checkResult, 0) << "locked before minute 5";
    After(5 * kMinute);
    platform::SendLeftClick(kSlotX, kSlotY[0]);
    EXPECT_EQ(g.checkResult, 2);
    EXPECT_EQ(g.helpAvailable[0], 0);
    platform::SendLeftClick(CellX(8), CellY(8));
    EXPECT_EQ(g.checkResult, 0);
    EXPECT_EQ(g.board[8 * 20 + 8], Blank) << "the dismissing click paints nothing";
}

TEST_F(PlayButtons, AnArmedToolHoldsBackTheRightButtonAndSuspend) {
    platform::SendLeftClick(CellX(9), CellY(9));
    After(11 * kMinute);
    platform::SendLeftClick(kSlotX, kSlotY[1]);
    ASSERT_EQ(g.helpMode, 1);
    platform::SendRightClick(CellX(4), CellY(4));
    EXPECT_EQ(g.board[84], Blank);
    platform::SendLeftClick(kSuspendX, kSuspendY);
    EXPECT_EQ(g.scene, Play);
    EXPECT_FALSE(Exists("tmp/data000.tmp"));
    platform::SendLeftClick(CellX(1), CellY(1));  // POINT on an empty cell
    EXPECT_EQ(g.helpMode, 0);
    EXPECT_EQ(g.board[21], Crossed);
    EXPECT_EQ(g.helpRevealed[21], 1);
    platform::SendLeftClick(CellX(1), CellY(1));
    EXPECT_EQ(g.board[21], Crossed) << "a revealed cell is locked against painting";
}

TEST_F(PlayButtons, ARevealThatFinishesThePuzzleClearsIt) {
    SolveAllButRowZero();
    for (int c = 4; c < 20; ++c) g.board[c] = Crossed;
    After(16 * kMinute);
    platform::SendLeftClick(kSlotX, kSlotY[2]);
    ASSERT_EQ(g.helpMode, 2);
    platform::SendLeftClick(CellX(1), CellY(0));
    EXPECT_EQ(g.scene, Clear);
    EXPECT_EQ(std::string(g.board, g.board + 4), std::string("\1\1\1\2"));
}

}  // namespace

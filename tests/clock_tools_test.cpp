// The play clock on the fake millisecond tick, the unlock schedule of the help tools, their buttons,
// and what CHECK, POINT, LINE, COMBO and CROSS do on small pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "play/help_tools.h"
#include "play/play_flow.h"
#include "shell/game_state.h"
#include "support/game_fixture.h"

namespace {

// Times in this suite are milliseconds, the unit of the fake tick.
constexpr int kMinute = 60000;
// The start is far from zero, so a clock that read the raw tick instead of the time elapsed since
// clockStart would already show 50 minutes.
constexpr int kStartTick = 3'000'000;

// Tool slots: a point inside each, for pressing.
constexpr int kSlotX = 90;
// The index is the slot, not the tool: slot 1 serves POINT or COMBO, slot 2 LINE or CROSS. Each y
// lies well inside its band, so the exact edges are left to the button test.
constexpr int kSlotY[3] = {340, 388, 432};

// Fixture that starts puzzle 1 at a known tick and drives the real PlayClock and
// HelpToolsLeftPress through the global game state. Tests usually lay out a picture, move time
// with At, arm a tool with PressSlot and apply it with PressCell. Many set helpMode directly to
// skip the unlock schedule.
class Tools : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Must come before StartPuzzle, because the tests expect the new attempt's clock to read
        // zero at this tick.
        platform_.tick = kStartTick;
        g.scene = Play;
        g.puzzleNumber = 1;
        StartPuzzle(false);
        // Set again so that the tests begin in Play whatever scene StartPuzzle leaves; the clock
        // stands still in other scenes.
        g.scene = Play;
    }
    // The answer from rows of text, '#' a picture cell; rows not given are empty.
    void Picture(std::initializer_list<std::string> rows) {
        // In the answer 1 is an empty cell and 0 a picture cell, the reverse of what the marks
        // suggest, so clearing means filling with ones.
        std::memset(g.answer, 1, sizeof g.answer);
        int r = 0;
        for (const std::string& row : rows) {
            // The limit of 20 keeps an overlong row from spilling into the next one. Callers pass
            // at most 20 rows.
            for (int c = 0; c < 20 && c < static_cast<int>(row.size()); ++c)
                if (row[c] == '#') g.answer[r * 20 + c] = 0;
            ++r;
        }
    }
    // A new attempt with the clock back at the fixture's start tick.
    void Fresh() {
        RetryPuzzle();
        // At measures from kStartTick, while the fake tick still stands where the last case left
        // it. Setting clockStart after RetryPuzzle makes At(ms) mean ms into the new attempt.
        g.clockStart = kStartTick;
    }
    // Takes the time since the start, not a step forward, and runs the clock once. One call may
    // jump past several unlock times, as At(26 * kMinute) does.
    void At(int ms) {
        platform_.tick = kStartTick + ms;
        PlayClock();
    }
    bool PressSlot(int slot, int x = kSlotX) {
        g.mouseX = x;
        g.mouseY = kSlotY[slot];
        // Cleared so that a select sound seen after the press can only come from this press.
        g.soundRequest = {};
        return HelpToolsLeftPress();
    }
    // Applies the armed tool to cell (column, row), 0-based.
    void PressCell(int column, int row) {
        // Cells are 24 pixels wide with the board's corner at (360, 200), so cell (2, 2) gives
        // (408, 248). The hover fields count from 1, because 0 means the pointer is off the board.
        g.mouseX = 360 + 24 * column;
        g.mouseY = 200 + 24 * row;
        g.hoverColumn = static_cast<uint8_t>(column + 1);
        g.hoverRow = static_cast<uint8_t>(row + 1);
        g.soundRequest = {};
        EXPECT_FALSE(HelpToolsLeftPress()) << "applying a tool does not stop the left handler";
    }
    std::string Unlocked() const {
        std::string s;
        // The digits follow the tool indices: CHECK, POINT, LINE, COMBO, CROSS.
        for (int t = 0; t < 5; ++t) s += g.helpUnlocked[t] ? '1' : '0';
        return s;
    }
    // One row (or column) of the board as text: '.' Blank, '#' Filled, 'x' Crossed; capitals revealed.
    std::string Line(int index, bool column = false) const {
        std::string s;
        for (int k = 0; k < 20; ++k) {
            int i = column ? k * 20 + index : index * 20 + k;
            // The remainder keeps the index within the three characters.
            char ch = ".#x"[g.board[i] % 3];
            // A revealed cell that is still Blank shows as '?', which no expected text contains,
            // so a reveal that forgets to write its mark fails the comparison.
            if (g.helpRevealed[i]) ch = ch == '#' ? 'F' : ch == 'x' ? 'X' : '?';
            s += ch;
        }
        return s;
    }
};

TEST_F(Tools, TheClockCountsFromTheStartAndStopsAt99_59_99) {
    struct Case {
        int ms, minutes, seconds, hundredths;
    } cases[] = {{0, 0, 0, 0},
                 {999, 0, 0, 99},
                 {12 * kMinute + 34 * 1000 + 569, 12, 34, 56},
                 {99 * kMinute + 59 * 1000 + 999, 99, 59, 99},
                 {100 * kMinute, 99, 59, 99},
                 {100 * kMinute + 5 * 1000 + 10, 99, 59, 99},
                 {1000 * kMinute + 1234, 99, 59, 99}};
    for (Case c : cases) {
        At(c.ms);
        EXPECT_EQ(g.clockMinutes, c.minutes) << c.ms;
        EXPECT_EQ(g.clockSeconds, c.seconds) << c.ms;
        EXPECT_EQ(g.clockHundredths, c.hundredths) << c.ms;
    }
}

TEST_F(Tools, TheClockRunsOnlyInPlayAndAcrossAWrapOfTheTick) {
    g.scene = Clear;
    // Seven minutes would have unlocked CHECK had the clock been running.
    At(7 * kMinute);
    EXPECT_EQ(g.clockMinutes, 0);
    EXPECT_EQ(Unlocked(), "00000");

    g.scene = Play;
    // As a signed value this is -1001. The tick below is 298,999, and the difference is exactly
    // 300,000 ms, or 5:00, so the subtraction must survive the change of sign.
    g.clockStart = static_cast<int32_t>(0xFFFFFFFFu - 1000);  // the tick counter wraps during play
    platform_.tick = 5 * kMinute - 1001;
    PlayClock();
    EXPECT_EQ(g.clockMinutes * 100 + g.clockSeconds, 500);
}

// Each case is a fresh attempt, so only the time decides.
TEST_F(Tools, UnlockSchedule) {
    struct Case {
        int ms;
        // Each threshold counts from its exact millisecond: 10 minutes less 1 ms still lacks
        // POINT, 10 minutes has it.
        const char* unlocked;  // CHECK POINT LINE COMBO CROSS
    } cases[] = {{5 * kMinute - 10, "00000"}, {5 * kMinute, "10000"},  {10 * kMinute - 1, "10000"},
                 {10 * kMinute, "11000"},     {15 * kMinute, "11100"}, {20 * kMinute - 1, "11100"},
                 {20 * kMinute, "11110"},     {25 * kMinute, "11111"}, {99 * kMinute, "11111"}};
    for (Case c : cases) {
        Fresh();
        At(c.ms);
        EXPECT_EQ(Unlocked(), c.unlocked) << c.ms;
    }
}

// The two conditions are separate: arming POINT costs only COMBO, and arming LINE costs only
// CROSS. Both are armed at minute 16, before COMBO is due at 20 and CROSS at 25.
TEST_F(Tools, ComboAndCrossUnlockOnlyWhenPointAndLineWereNeverArmed) {
    Picture({"#...................", "....................", "#..................."});
    At(16 * kMinute);
    ASSERT_TRUE(PressSlot(1));  // POINT
    EXPECT_EQ(g.helpMode, 1);
    // Applying the tool disarms it; left armed, it would hold back CROSS as well and spoil the
    // result.
    PressCell(0, 0);
    At(26 * kMinute);
    EXPECT_EQ(Unlocked(), "11101") << "no COMBO after POINT, CROSS still comes";

    Fresh();
    At(16 * kMinute);
    ASSERT_TRUE(PressSlot(2));  // LINE
    PressCell(0, 2);
    At(26 * kMinute);
    EXPECT_EQ(Unlocked(), "11110");
}

// LINE falls due at minute 15 while POINT is armed. It arrives on the first clock run after POINT
// is applied, so an unlock is held back, not lost.
TEST_F(Tools, NothingUnlocksWhileAToolIsArmed) {
    At(10 * kMinute + 30 * 1000);
    ASSERT_TRUE(PressSlot(1));
    At(16 * kMinute);
    EXPECT_EQ(g.clockMinutes, 16) << "the clock itself goes on";
    EXPECT_EQ(Unlocked(), "11000");
    PressCell(4, 4);
    At(16 * kMinute + 10);
    EXPECT_EQ(Unlocked(), "11100");
}

TEST_F(Tools, CheckIsUsedUpUntilThirtyMinutesAndThenUsableAgainAndAgain) {
    Picture({"##.................."});
    // CHECK needs at least one mark on the board to give a verdict.
    g.board[0] = Filled;
    At(6 * kMinute);
    ASSERT_TRUE(PressSlot(0));
    EXPECT_EQ(g.checkResult, 1);
    EXPECT_EQ(g.helpAvailable[0], 0);
    EXPECT_EQ(g.soundRequest.select, 1);
    g.checkResult = 0;  // the verdict was dismissed by a click
    At(29 * kMinute + 59 * 1000 + 999);
    EXPECT_FALSE(PressSlot(0)) << "used up";
    EXPECT_EQ(g.checkResult, 0);
    At(30 * kMinute);
    EXPECT_EQ(g.helpAvailable[0], 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PressSlot(0)) << i;
        EXPECT_EQ(g.checkResult, 1);
        g.checkResult = 0;
        // The clock has to run between presses, since PlayClock is what the test relies on to have
        // CHECK ready for the next round.
        At(30 * kMinute + 100 * (i + 1));
    }
}

TEST_F(Tools, CheckJudgesOnlyTheMarksMade) {
    Picture({"###.................", "..#.................", ".#.................."});
    struct Case {
        const char* what;
        // Pairs of cell index (row * 20 + column) and mark. Index 22 is row 1, column 2, a picture
        // cell, so crossing it is wrong; index 40 is row 2, column 0, an empty cell, so filling it
        // is wrong. Picture cells left Blank do not count against the player. Verdict 1 means no
        // mistake, 2 at least one.
        std::vector<std::pair<int, uint8_t>> marks;
        int verdict;
    } cases[] = {{"correct fills only", {{0, Filled}, {2, Filled}}, 1},
                 {"correct fills and crosses", {{0, Filled}, {3, Crossed}, {20, Crossed}}, 1},
                 {"one wrong cross", {{0, Filled}, {22, Crossed}}, 2},
                 {"one wrong fill", {{0, Filled}, {40, Filled}}, 2},
                 {"a wrong fill at the very end", {{399, Filled}}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // CHECK is used up by each case, so the next one needs a new attempt to press it.
        Fresh();
        for (auto [i, v] : c.marks) g.board[i] = v;
        At(5 * kMinute);
        ASSERT_TRUE(PressSlot(0));
        EXPECT_EQ(g.checkResult, c.verdict);
        EXPECT_EQ(g.helpAvailable[0], 0);
        for (auto [i, v] : c.marks) EXPECT_EQ(g.board[i], v) << "CHECK changes no mark";
    }
}

// The press is consumed although nothing is judged: true comes back, yet there is no verdict, no
// sound and no loss of the tool.
TEST_F(Tools, CheckOnAnUntouchedBoardStopsTheHandlerButKeepsTheTool) {
    At(5 * kMinute);
    EXPECT_TRUE(PressSlot(0));
    EXPECT_EQ(g.checkResult, 0);
    EXPECT_EQ(g.helpAvailable[0], 1);
    EXPECT_EQ(g.soundRequest.select, 0);
}

TEST_F(Tools, TheButtonsActInTheirBandsAndSlotOneWinsTheSharedRow) {
    // COMBO and CROSS are still locked at minute 16, so slot 1 must give mode 1 and slot 2 mode 2.
    At(16 * kMinute);  // CHECK, POINT and LINE unlocked
    struct Case {
        int x, y, mode;
        // Slot 1 answers for x 17 to 163 and y 367 to 410, edges included. Slot 2 ends at y 453
        // and also covers y 410, where slot 1 is asked first.
        bool fires;
    } cases[] = {{17, 367, 1, true},   {163, 410, 1, true}, {16, 388, 0, false}, {164, 388, 0, false},
                 {90, 366, 0, false},  {90, 411, 2, true},  {90, 453, 2, true},  {90, 454, 0, false},
                 {90, 323, 0, false}};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g.helpMode = 0;
        // Arming in an earlier case used the tools up, so both are handed back.
        g.helpAvailable[1] = g.helpAvailable[2] = 1;
        g.mouseX = c.x;
        g.mouseY = c.y;
        EXPECT_EQ(HelpToolsLeftPress(), c.fires);
        EXPECT_EQ(g.helpMode, c.mode);
    }
    // With POINT used up, y 410 reaches LINE in slot 2.
    g.helpMode = 0;
    g.helpAvailable[1] = 0;
    g.helpAvailable[2] = 1;
    g.mouseY = 410;
    EXPECT_TRUE(HelpToolsLeftPress());
    EXPECT_EQ(g.helpMode, 2);
    // Locked tools do not fire: slot 0 before minute 5.
    Fresh();
    At(4 * kMinute);
    // With a mark present CHECK would give a verdict if it fired, so only the lock can explain the
    // refusal.
    g.board[0] = Filled;
    EXPECT_FALSE(PressSlot(0));
    EXPECT_EQ(g.checkResult, 0);
}

TEST_F(Tools, ArmingUsesUpTheToolAndComboAndCrossTakeTheirSlotsOver) {
    At(26 * kMinute);
    ASSERT_EQ(Unlocked(), "11111");
    ASSERT_TRUE(PressSlot(1));
    EXPECT_EQ(g.helpMode, 3) << "COMBO replaces POINT in slot 1";
    // Arming COMBO spends POINT too; otherwise slot 1 would fall back to POINT on the next press.
    EXPECT_EQ(g.helpAvailable[1] + g.helpAvailable[3], 0);
    EXPECT_EQ(g.soundRequest.select, 1);
    EXPECT_FALSE(PressSlot(2)) << "an armed tool ignores the buttons";
    g.helpMode = 0;
    ASSERT_TRUE(PressSlot(2));
    EXPECT_EQ(g.helpMode, 4) << "CROSS replaces LINE in slot 2";
    EXPECT_EQ(g.helpAvailable[2] + g.helpAvailable[4], 0);
    g.helpMode = 0;
    EXPECT_FALSE(PressSlot(1)) << "both used up";
    EXPECT_FALSE(PressSlot(2));
}

TEST_F(Tools, WithHelpToolsOffNothingFires) {
    g.options.helpTools = 0;
    At(26 * kMinute);
    g.board[0] = Filled;
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(PressSlot(slot));
    EXPECT_EQ(g.helpMode + g.checkResult, 0);
    // Armed by hand, because the option must also stop a tool that is already armed from being
    // applied.
    g.helpMode = 1;
    PressCell(0, 0);
    EXPECT_EQ(g.helpRevealed[0], 0);
}

TEST_F(Tools, PointRevealsOneFreshCell) {
    Picture({"#..................."});
    g.board[0] = Crossed;  // a wrong mark is overwritten
    g.helpMode = 1;
    g.hoverColumn = g.hoverRow = 0;
    EXPECT_FALSE(HelpToolsLeftPress());
    EXPECT_EQ(g.helpMode, 1) << "off the board nothing happens";
    PressCell(0, 0);
    EXPECT_EQ(Line(0).substr(0, 3), "F..");
    EXPECT_EQ(g.helpMode, 0);
    EXPECT_EQ(g.soundRequest.select, 1);

    g.helpMode = 1;
    PressCell(0, 0);
    EXPECT_EQ(g.helpMode, 1) << "a revealed cell does not qualify";
    EXPECT_EQ(g.soundRequest.select, 0);
    PressCell(1, 0);
    EXPECT_EQ(Line(0).substr(0, 3), "FX.");
    EXPECT_EQ(g.helpMode, 0);
}

TEST_F(Tools, LineRevealsToTheFirstEmptyCellOnBothSides) {
    Picture({"", "", "", "", ".##.###.#...........", "####..........######"});
    // The wrong cross lies inside the run and must turn into a revealed fill; the mark at column 9
    // lies past the empty cell that ends the run at column 7.
    g.board[4 * 20 + 5] = Crossed;  // overwritten
    g.board[4 * 20 + 9] = Filled;   // beyond the run: kept
    g.helpMode = 2;
    PressCell(5, 4);
    EXPECT_EQ(Line(4), "...XFFFX.#..........");
    EXPECT_EQ(g.helpMode, 0);
    EXPECT_EQ(Line(3), "....................");
    EXPECT_EQ(Line(5), "....................");

    // Runs that reach the edges stop there.
    g.helpMode = 2;
    // The board is one flat array, so a run not stopped at column 0 or 19 would go on into the
    // neighbouring row.
    PressCell(1, 5);
    g.helpMode = 2;
    PressCell(17, 5);
    EXPECT_EQ(Line(5), "FFFFX........XFFFFFF");

    // On an empty cell only that cell.
    g.helpMode = 2;
    PressCell(10, 4);
    EXPECT_EQ(Line(4), "...XFFFX.#X.........");
}

TEST_F(Tools, LineAndCrossMayStartFromARevealedPictureCellPointAndComboMayNot) {
    Picture({"###................."});
    g.helpMode = 1;
    PressCell(1, 0);
    ASSERT_EQ(Line(0).substr(0, 5), ".F...");
    // Modes 1 and 3 are POINT and COMBO, which need a cell not yet revealed.
    for (int mode : {1, 3}) {
        g.helpMode = mode;
        PressCell(1, 0);
        EXPECT_EQ(g.helpMode, mode) << "stays armed";
        EXPECT_EQ(Line(0).substr(0, 5), ".F...");
    }
    g.helpMode = 2;
    PressCell(1, 0);
    EXPECT_EQ(Line(0).substr(0, 5), "FFFX.");
    EXPECT_EQ(g.helpMode, 0);
    g.helpMode = 2;
    PressCell(3, 0);
    EXPECT_EQ(g.helpMode, 2) << "a revealed empty cell qualifies for nothing";
    g.helpMode = 4;
    // Cell (0, 0) was revealed by LINE, yet CROSS accepts it and goes on down the column to the
    // empty cell in row 1.
    PressCell(0, 0);
    EXPECT_EQ(g.helpMode, 0);
    EXPECT_EQ(Line(0, true).substr(0, 3), "FX.");
}

TEST_F(Tools, CrossRevealsTheRowAndTheColumn) {
    Picture({"..#.................",
             "..#.................",
             "####.#..............",
             "..#.................",
             "....................",
             "..#................."});
    g.helpMode = 4;
    PressCell(2, 2);
    EXPECT_EQ(Line(2), "FFFFX...............");
    EXPECT_EQ(Line(2, true), "FFFFX...............");
    EXPECT_EQ(Line(1), "..F.................");
    EXPECT_EQ(g.helpMode, 0);
    int revealed = 0;
    for (int v : g.helpRevealed) revealed += v;
    // Five cells in the row and five in the column share the clicked one: 5 + 5 - 1 = 9. The
    // picture cells at column 5 and row 5 lie beyond the ending empty cells and stay hidden.
    EXPECT_EQ(revealed, 9);

    // An empty clicked cell: only itself, in both directions.
    g.helpMode = 4;
    PressCell(10, 10);
    revealed = 0;
    for (int v : g.helpRevealed) revealed += v;
    EXPECT_EQ(revealed, 10);
}

TEST_F(Tools, ComboGoesOnOverPictureCellsAndEndsOnAnEmptyOne) {
    Picture({"##.................."});
    g.helpMode = 3;
    PressCell(0, 0);
    EXPECT_EQ(g.helpMode, 3);
    EXPECT_EQ(g.soundRequest.select, 1);
    PressCell(1, 0);
    EXPECT_EQ(g.helpMode, 3);
    // The empty cell is still revealed as a cross before COMBO ends.
    PressCell(2, 0);
    EXPECT_EQ(g.helpMode, 0);
    EXPECT_EQ(Line(0).substr(0, 4), "FFX.");
}

}  // namespace

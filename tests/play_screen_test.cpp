// Play frames on the headless platform, checked at chosen places against the shipped art: the tile of
// each kind of cell, clue numbers and the raised column area, buttons, illustration, clock, help slots
// and explanations.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "play_support.h"
#include "shell/game_state.h"

namespace {

using namespace play_layout;

// Turns pixels back into names, so that a failed expectation reads as "line blank" and not as a
// rectangle of numbers. The helpers look at the last painted frame, so a test that changes the
// board, the options, the tick or the mouse must call PaintFrame before it asks again.
class PlayScreen : public PlayTest {
protected:
    // The name of the cell tile that cell (c, r) of the last frame shows, or "none".
    std::string TileAt(int c, int r) const {
        // The first matching rectangle gives the name, so the answer is sound only while no two
        // tiles share the same pixels. TheArtTellsItsTilesApart checks that condition.
        for (const auto& [name, rect] : CellTiles())
            if (RegionShows(CellAt(c, r), rect)) return name;
        return "none";
    }
    // The clue number drawn with its top-left corner at (x, y): "7", "7 lit", or "none".
    std::string ClueAt(int x, int y) const {
        // A line of 20 cells cannot hold a run longer than 20, so these are all the numbers a clue
        // can show. Each is tried unlit and then lit; an empty place matches neither and gives
        // "none".
        for (int v = 1; v <= 20; ++v) {
            if (RegionShows(x, y, ClueNumberTile(v, false))) return std::to_string(v);
            if (RegionShows(x, y, ClueNumberTile(v, true))) return std::to_string(v) + " lit";
        }
        return "none";
    }
    // True when two rectangles of the art hold different pixels.
    static bool ArtDiffers(const BitmapRect& a, const BitmapRect& b) {
        // The size comes from a alone, so b must be at least as large. One differing pixel is
        // enough.
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (BitmapPixel(a.slot, a.x + x, a.y + y) != BitmapPixel(b.slot, b.x + x, b.y + y)) return true;
        return false;
    }
    // The background of bitmap 123 at the same place, for "nothing drawn here".
    bool ShowsBackground(int x, int y, int w, int h) const { return RegionShows(x, y, {kBoardScreenSlot, x, y, w, h}); }
};

TEST_F(PlayScreen, TheArtTellsItsTilesApart) {
    // Insertion into a set reports false for a value already present, so a tile that repeats the
    // pixels of an earlier one fails under its own name.
    std::set<std::vector<platform::Pixel>> seen;
    for (const auto& [name, r] : CellTiles()) {
        std::vector<platform::Pixel> pixels;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) pixels.push_back(BitmapPixel(r.slot, r.x + x, r.y + y));
        EXPECT_TRUE(seen.insert(pixels).second) << name << " looks like another tile";
    }
}

TEST_F(PlayScreen, TheTileOfEachKindOfCell) {
    // The ten picture cells are all in row 0 and no case fills them, so no board set up below is a
    // finished puzzle.
    Start({"##########"});
    struct Cell {
        int c, r;
        const char* tile;
    };
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so each setup works
        // through the global g and SetBoard and cannot lean on the fixture object.
        void (*setUp)();
        std::vector<Cell> expect;
    } cases[] = {
        {"hovered row and column, cursor colour on",
         [] { g.options.highlightCursorCell = 1; },
         {{5, 7, "cursor blank"}, {5, 0, "line blank"}, {0, 7, "line blank"}, {19, 7, "line blank"}, {6, 8, "blank"}}},
        {"cursor colour off",
         [] { g.options.highlightCursorCell = 0; },
         {{5, 7, "blank"}, {5, 19, "line blank"}, {4, 7, "line blank"}}},
        {"marks",
         [] { SetBoard({"", "x", "..#", "x....x", "", "", "", ".........#...#", "", ""}); g.board[7 * 20 + 5] = Filled; },
         {{5, 7, "cursor filled"}, {5, 3, "line crossed"}, {9, 7, "line filled"}, {0, 1, "crossed"}, {2, 2, "filled"}}},
        {"revealed cells in black, one under the mouse",
         [] {
             // Cell (5, 7) is both revealed and under the mouse. It must keep the revealed tile,
             // so being revealed outranks the cursor colour.
             SetBoard({"", "", "..#", "...x", "", "", "", ".....#"});
             g.helpRevealed[2 * 20 + 2] = g.helpRevealed[3 * 20 + 3] = g.helpRevealed[7 * 20 + 5] = 1;
             g.options.helpTools = 1;
         },
         {{2, 2, "revealed filled"}, {3, 3, "revealed crossed"}, {5, 7, "revealed filled"}}},
        {"revealed cells in red",
         [] {
             // Row 19 puts a revealed cross in the hovered column 5, away from the mouse itself,
             // to show that the line highlight does not replace the red tile either.
             SetBoard({"", "", "..#", "...x", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ".....x"});
             g.helpRevealed[2 * 20 + 2] = g.helpRevealed[3 * 20 + 3] = g.helpRevealed[19 * 20 + 5] = 1;
             g.options.helpTools = 2;
         },
         {{2, 2, "red revealed filled"}, {3, 3, "red revealed crossed"}, {5, 19, "red revealed crossed"}}},
        {"blue crosses, but not on lit lines nor on revealed cells",
         [] {
             // One cross for each rule: (0, 1) is off the hovered lines and turns blue, (5, 3) and
             // (0, 7) lie on them, (5, 7) is under the mouse, and (3, 9) is off the lines but
             // revealed.
             SetBoard({"", "x", "", ".....x", "", "", "", "x....x", "", "...x"});
             g.helpRevealed[9 * 20 + 3] = 1;
             g.options.crossColour = 1;
         },
         {{0, 1, "blue cross"}, {5, 3, "line crossed"}, {0, 7, "line crossed"}, {5, 7, "cursor crossed"},
          {3, 9, "revealed crossed"}}},
        {"red crosses, and on the cursor cell when it has no colour of its own",
         [] {
             // With the cursor colour off, the cross under the mouse takes the chosen colour,
             // although it lies on both hovered lines, where other crosses stay "line crossed".
             SetBoard({"", "x", "", "", "", "", "", ".....x"});
             g.options.crossColour = 2;
             g.options.highlightCursorCell = 0;
         },
         {{0, 1, "red cross"}, {5, 7, "red cross"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one started puzzle, so marks, revealed flags and options go back to
        // their defaults first; otherwise crossColour or a revealed cell would leak into the next
        // case.
        std::memset(g.board, Blank, sizeof g.board);
        std::memset(g.helpRevealed, 0, sizeof g.helpRevealed);
        g.options = OptionBlock{};
        c.setUp();
        // The mouse is at column 5, row 7 in every case, which is why the expected cells are
        // chosen around that row and column.
        MoveTo(CellX(5), CellY(7));
        PaintFrame();
        for (const Cell& e : c.expect) EXPECT_EQ(TileAt(e.c, e.r), e.tile) << "cell " << e.c << "," << e.r;
    }
}

TEST_F(PlayScreen, TheAKeyCyclesTheCrossColour) {
    Start({"#"});
    SetBoard({"", "x"});
    // Three states and four presses: the third returns to the plain cross and the fourth shows
    // that the cycle begins again at blue.
    const char* expected[] = {"blue cross", "red cross", "crossed", "blue cross"};
    for (const char* tile : expected) {
        platform::SendKey('A');
        PaintFrame();
        EXPECT_EQ(TileAt(0, 1), tile);
    }
}

TEST_F(PlayScreen, ClueNumbersAlignRightAndBottomAndTheHoveredLineIsLit) {
    // Row 0: 2 1 3 1. Column 3: ten runs of one. Column 0: 1 1 (rows 0 and 19).
    std::vector<std::string> picture(20, "....................");
    // Runs of 2, 1, 3 and 1. They are drawn from the right edge leftwards, 17 pixels apart, so the
    // last run is at x 339 and the first at 288; a fifth would be at 271.
    picture[0] = "##.#..###.#.........";
    // Rows 2 to 18 add nine separate cells to column 3, which with the one in row 0 make ten runs
    // of one.
    for (int r = 2; r < 20; r += 2) picture[r][3] = '#';
    picture[19][0] = '#';
    Start(picture);
    // Hovering (8, 0) lights the clues of row 0 and column 8 only; column 8 has its single cell in
    // row 0, so its clue is 1.
    MoveTo(CellX(8), CellY(0));
    PaintFrame();
    SaveFrame("play_clues");
    EXPECT_EQ(ClueAt(339, 204), "1 lit");
    EXPECT_EQ(ClueAt(322, 204), "3 lit");
    EXPECT_EQ(ClueAt(305, 204), "1 lit");
    EXPECT_EQ(ClueAt(288, 204), "2 lit");
    EXPECT_EQ(ClueAt(271, 204), "none");
    EXPECT_EQ(ClueAt(339, 204 + 24 * 19), "1") << "row 19: column 0 only";
    EXPECT_EQ(ClueAt(322, 204 + 24 * 19), "none");
    EXPECT_EQ(ClueAt(339, 204 + 24 * 2), "1") << "row 2: column 3 only";
    // Column numbers stack upwards from y 179 in steps of 18, so the tenth is at 179 - 162 = 17.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ClueAt(362 + 24 * 3, 179 - 18 * k), "1") << "number " << k;
    EXPECT_EQ(ClueAt(362, 179), "1");
    EXPECT_EQ(ClueAt(362, 161), "1");
    EXPECT_EQ(ClueAt(362 + 24 * 8, 179), "1 lit") << "the hovered column";
}

TEST_F(PlayScreen, ATenthColumnNumberRaisesTheColumnArea) {
    // The raised edge is bitmap 123's top edge copied 10 pixels higher; it must look different there.
    ASSERT_TRUE(ArtDiffers({kBoardScreenSlot, 350, 10, 80, 20}, {kBoardScreenSlot, 350, 20, 80, 20}));
    // Cells in rows 0, 2, ... 18 of column 3 give ten runs. The raised case must come first,
    // because the other one clears row 18 in the same vector and leaves nine.
    std::vector<std::string> checkerColumn(20, "");
    for (int r = 0; r < 20; r += 2) checkerColumn[r] = "...#";
    for (bool raised : {true, false}) {
        SCOPED_TRACE(raised ? "ten numbers" : "nine numbers");
        if (!raised) checkerColumn[18] = "";
        Start(checkerColumn);
        MoveTo(CellX(1), CellY(5));
        PaintFrame();
        // Left of the hovered column 1 (and of column 3, whose tenth number sits in the raised band).
        BitmapRect edgePart{kBoardScreenSlot, 350, raised ? 20 : 10, 33, 20};
        // The part is 33 pixels wide, x 350 to 382, and so stops just before column 1 begins at
        // 383, where the highlight would change the pixels.
        EXPECT_TRUE(RegionShows(350, 10, edgePart));
        // The highlight of the hovered column 1 reaches up into the raised band only when it is there.
        if (raised)
            EXPECT_TRUE(RegionShows(ColumnHighlightExtensionAt(1), kColumnHighlightExtension));
        else
            EXPECT_TRUE(ShowsBackground(383, 12, 23, 10));
        // y 17 is the place of the tenth number, the topmost one here; with nine runs it stays
        // empty.
        EXPECT_EQ(ClueAt(362 + 24 * 3, 17), raised ? "1" : "none");
        // The strip of an empty column reaches up to y 12 in a raised area.
        MoveTo(CellX(19), 15);
        PaintFrame();
        // Both the strip and a board cell of the column are checked, since hovering a clickable
        // clue must light the whole line, not just the spot under the mouse.
        EXPECT_EQ(RegionShows(ColumnHighlightAt(19).x, 60, {kColumnHighlightSlot, 1, 39, 23, 130}), raised);
        EXPECT_EQ(TileAt(19, 10), raised ? "line blank" : "blank");
    }
}

TEST_F(PlayScreen, AClickableClueLightsItsWholeLine) {
    // Only a line whose cells are all alike can be filled or crossed by one click: row 2 is empty
    // and row 4 is full. Row 6 has a clue but leaves the other cells open, so it must stay dark.
    std::vector<std::string> picture(20, "....................");
    picture[4] = "####################";  // clue 20
    picture[6] = "#...................";  // clue 1
    Start(picture);
    struct Case {
        const char* name;
        int x, y;
        int row;  // the lit row, -1 for none
    } cases[] = {
        {"empty row", 250, CellY(2), 2},
        {"full row", 181, CellY(4), 4},
        {"row with the clue 1", 250, CellY(6), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(c.x, c.y);
        PaintFrame();
        // All three rows are looked at each time, so a highlight left over from the previous case
        // would show up as well.
        for (int r : {2, 4, 6}) {
            // The left part of the highlight, clear of the clue numbers drawn over its right end.
            EXPECT_EQ(RegionShows(RowHighlightAt(r), {kRowHighlightSlot, 1, 1, 100, 23}), r == c.row) << "row " << r;
            // Column 13 is empty outside row 4 and the mouse is over the row clues, so a lit tile
            // here can come only from the row.
            EXPECT_EQ(TileAt(13, r), r == c.row ? "line blank" : "blank") << "row " << r;
        }
    }
    EXPECT_EQ(ClueAt(339, 204 + 24 * 4), "20") << "the full row's clue, unlit while the mouse is elsewhere";
    MoveTo(250, CellY(4));
    PaintFrame();
    EXPECT_EQ(ClueAt(339, 204 + 24 * 4), "20 lit");
}

TEST_F(PlayScreen, TheSecondButtonReadsChangeUntilTheFirstMark) {
    Start({"#"});
    PaintFrame();
    EXPECT_TRUE(RegionShows(ButtonAt(1), ChangePuzzleButton(0)));  // 問題を変更
    EXPECT_TRUE(RegionShows(ButtonAt(0), RetryButton(0)));
    MoveTo(90, 280);
    PaintFrame();
    EXPECT_TRUE(RegionShows(ButtonAt(1), ChangePuzzleButton(1)));
    // A cross counts as a first mark just as a filled cell does. The click also takes the mouse
    // off the button, hence the look without hover afterwards.
    ClickCell(5, 5, false);
    PaintFrame();
    EXPECT_TRUE(RegionShows(ButtonAt(1), SuspendButton(0)));  // 中断する
    MoveTo(90, 240);
    PaintFrame();
    EXPECT_TRUE(RegionShows(ButtonAt(0), RetryButton(1)));
    EXPECT_TRUE(RegionShows(ButtonAt(1), SuspendButton(0)));
    // The label follows the state of the board, so once retry has removed the only mark it returns
    // to the change wording.
    Click(90, 240);  // retry empties the board
    PaintFrame();
    EXPECT_TRUE(RegionShows(ButtonAt(1), ChangePuzzleButton(0)));
}

TEST_F(PlayScreen, IllustrationAndClockOrTheirCovers) {
    Start({"#"});
    // The mark is at column 3, row 4, where the picture has nothing: the illustration draws what
    // the player filled, not the answer.
    SetBoard({"", "", "", "", "...#"});
    // 12 minutes, 34 seconds and 560 milliseconds. The clock must read 12:34, so the fraction is
    // dropped and not rounded up to 35.
    platform_.tick = 12 * 60000 + 34 * 1000 + 560;
    PaintFrame();
    // Each board cell takes 5 x 5 pixels from (40, 474), which puts the dot at (55, 494); its
    // right-hand neighbour at (60, 494) stays background.
    EXPECT_TRUE(RegionShows(40 + 5 * 3, 474 + 5 * 4, kIllustrationDot));
    EXPECT_TRUE(ShowsBackground(40 + 5 * 4, 474 + 5 * 4, 5, 5));
    const std::pair<int, BitmapRect> clock[] = {{25, ClockDigit(1)}, {54, ClockDigit(2)}, {84, kClockColon},
                                                {97, ClockDigit(3)}, {126, ClockDigit(4)}};
    for (auto [x, r] : clock) EXPECT_TRUE(RegionShows(x, 613, r)) << "x " << x;

    g.options.showIllustration = 0;
    g.options.showClock = 0;
    PaintFrame();
    EXPECT_TRUE(RegionShows(kIllustrationCoverAt, kIllustrationCover));
    EXPECT_TRUE(RegionShows(kClockCoverAt, kClockCover));
}

TEST_F(PlayScreen, HelpSlotsAsTheMinutesPass) {
    Start({"#"});
    PaintFrame();
    // At tick 0 no slot has been earned yet, so all three show their locked look.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(RegionShows(HelpSlotAt(i), LockedSlot(i))) << "slot " << i;

    // Ten minutes unlock the first two slots but not the third.
    platform_.tick = 10 * 60000;
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(0), ToolButton(0, false)));
    EXPECT_TRUE(RegionShows(HelpSlotAt(1), ToolButton(1, false)));
    EXPECT_TRUE(RegionShows(HelpSlotAt(2), LockedSlot(2)));
    // The slots are 43 pixels apart from y 324 and 33 high, so 340, 380 and 420 fall in slots 0, 1
    // and 2.
    MoveTo(90, 340);
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(0), ToolButton(0, true))) << "CHECK under the mouse";
    EXPECT_TRUE(RegionShows(kCheckExplanationAt, kCheckExplanation)) << "over the slots below";
    MoveTo(90, 380);
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(1), ToolButton(1, true)));
    EXPECT_TRUE(RegionShows(kSlot1ExplanationAt, kPointExplanation));
    MoveTo(90, 420);  // the locked slot has no hover look and no explanation
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(2), LockedSlot(2)));
    EXPECT_TRUE(ShowsBackground(30, 447, 60, 20));

    // Arming POINT uses it up; its slot shows it in red, and no explanation shows while it is armed.
    Click(90, 380);
    ASSERT_EQ(g.helpMode, 1);
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(1), ArmedTool(1)));
    // The mouse is still on the slot after the click, so the explanation would be visible here if
    // arming did not suppress it.
    EXPECT_FALSE(RegionShows(kSlot1ExplanationAt, kPointExplanation));
    // Cell (0, 0) is the only picture cell, but the blanks elsewhere keep the puzzle unfinished,
    // so the next frame is still an ordinary play frame.
    ClickCell(0, 0);  // applied: the slot is used up
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(1), kUsedUpBar));

    g.options.helpTools = 0;
    PaintFrame();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ShowsBackground(17, 324 + 43 * i, 146, 33)) << "slot " << i;
}

TEST_F(PlayScreen, FromThirtyMinutesThePlusMarkShowsUnlessAVerdictDoes) {
    Start({"#"});
    platform_.tick = 31 * 60000;
    // A place on the board, so that no help slot is hovered and the plain looks can be compared.
    MoveTo(600, 400);
    PaintFrame();
    EXPECT_TRUE(RegionShows(kPlusMarkAt, kPlusMark));
    EXPECT_TRUE(RegionShows(HelpSlotAt(1), ToolButton(3, false))) << "COMBO in place of POINT";
    EXPECT_TRUE(RegionShows(HelpSlotAt(2), ToolButton(4, false))) << "CROSS in place of LINE";

    MoveTo(90, 340);
    PaintFrame();
    EXPECT_TRUE(RegionShows(kPlusMarkAt, kPlusMarkHovered));
    EXPECT_TRUE(RegionShows(kPlusExplanationAt, kPlusExplanation)) << "drawn over the CHECK explanation";
    // Only the top 40 rows of the CHECK explanation are compared, because the plus explanation is
    // drawn over it.
    EXPECT_TRUE(RegionShows(kCheckExplanationAt.x, kCheckExplanationAt.y, {kButtonSlot, 0, 320, 290, 40}));
    MoveTo(90, 420);
    PaintFrame();
    EXPECT_TRUE(RegionShows(kSlot2ExplanationAt, kCrossExplanation));

    // The one filled cell is right and the rest are blank. CHECK still answers 1, so blanks are
    // not counted as errors.
    SetBoard({"#"});
    Click(90, 340);  // CHECK
    ASSERT_EQ(g.checkResult, 1);
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(0), kVerdictOk));
    // The verdict is set directly, since another click would only dismiss the one on show.
    g.checkResult = 2;
    PaintFrame();
    EXPECT_TRUE(RegionShows(HelpSlotAt(0), kVerdictError));
}

TEST_F(PlayScreen, AFrameInTheMiddleOfASolve) {
    std::vector<std::string> picture = {
        "....####....####....", "...######..######...", "..################..", "..################..",
        "..################..", "...##############...", "....############....", ".....##########.....",
        "......########......", ".......######.......", "........####........", ".........##.........",
        "....................", "####################", "#..................#", "#.####.####.####.###",
        "#..................#", "####################", "....................", "#.#.#.#.#.#.#.#.#.#.",
    };
    Start(picture);
    // The first twelve rows are completed, crosses included; the rest stays blank apart from one
    // revealed cell.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 20; ++c) g.board[r * 20 + c] = picture[r][c] == '#' ? Filled : Crossed;
    // The flag only marks the cell as revealed; its value is in g.board and has to be set as well.
    // Row 13 is full, so Filled is the right value.
    g.helpRevealed[13 * 20 + 4] = 1;
    g.board[13 * 20 + 4] = Filled;
    g.options.crossColour = 1;
    platform_.tick = 16 * 60000 + 5000;
    // Row 14 and column 7 avoid both (4, 13) and (0, 0), so the revealed tile and the blue cross
    // are seen without a line highlight.
    MoveTo(CellX(7), CellY(14));
    PaintFrame();
    SaveFrame("play_mid_solve");
    EXPECT_EQ(TileAt(7, 14), "cursor blank");
    EXPECT_EQ(TileAt(4, 13), "revealed filled");
    EXPECT_EQ(TileAt(0, 0), "blue cross");
}

}  // namespace

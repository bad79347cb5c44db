// Board input of the play screen, driven through the window procedure and the frames that repeat a held
// button: hover bands, the paint rule under the four drag options, release at the board's edge, locked
// cells, the press origin, verdicts, armed tools and the clue-strip shortcut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "play_support.h"
#include "shell/game_state.h"

namespace {

class PlayInput : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // One picture cell far from the cells the drags touch, so no drag can finish the puzzle.
        Start({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "...................#"});
    }
};

TEST_F(PlayInput, HoverFollowsTheCellBandsAndTheHigherCellWinsABorder) {
    struct Case {
        int x, y, column, row;
    } cases[] = {
        {359, 199, 1, 1}, {383, 223, 2, 2}, {382, 222, 1, 1}, {839, 679, 20, 20},
        {358, 300, 0, 0}, {840, 679, 0, 0}, {600, 198, 0, 0}, {600, 680, 0, 0},
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        MoveTo(c.x, c.y);
        EXPECT_EQ(g.hoverColumn, c.column);
        EXPECT_EQ(g.hoverRow, c.row);
    }
}

TEST_F(PlayInput, ButtonHoverBands) {
    struct Case {
        int x, y, retry, suspend;
    } cases[] = {
        {17, 222, 1, 0}, {163, 255, 1, 0}, {100, 256, 0, 0}, {100, 265, 0, 1},
        {100, 298, 0, 1}, {164, 230, 0, 0}, {16, 280, 0, 0}, {100, 299, 0, 0},
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        MoveTo(c.x, c.y);
        EXPECT_EQ(g.buttonHover[0], c.retry);
        EXPECT_EQ(g.buttonHover[1], c.suspend);
    }
}

TEST_F(PlayInput, EachButtonTogglesItsOwnMarkOnly) {
    struct Case {
        char before;
        bool left;
        char after;
    } cases[] = {
        {'.', true, '#'}, {'#', true, '.'}, {'x', true, 'x'},
        {'.', false, 'x'}, {'x', false, '.'}, {'#', false, '#'},
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.left ? " left" : " right"));
        SetBoard({std::string(1, c.before)});
        g.soundRequest = {};
        ClickCell(0, 0, c.left);
        EXPECT_EQ(BoardRow(0, 1), std::string(1, c.after));
        EXPECT_EQ(g.soundRequest.paint, c.before != c.after ? 1 : 0) << "the paint sound only for a change";
        EXPECT_EQ(g.lastJudgedColumn, 1);
        EXPECT_EQ(g.lastJudgedRow, 1);
    }
}

// One press dragged along a path of cells, under each combination of axisLock and judgeOnce.
TEST_F(PlayInput, DragsUnderTheFourOptionCombinations) {
    struct Combo {
        int axisLock, judgeOnce;
    };
    const Combo combos[4] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    struct Case {
        const char* name;
        std::vector<std::string> before;
        bool left;
        std::vector<std::pair<int, int>> path;      // the press, then each cell the pointer enters
        std::vector<std::string> after[4];          // per combination above
    } cases[] = {
        {"across a filled and a crossed cell",
         {".#x.."}, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {{"##x##"}, {"#.x##"}, {"##x##"}, {"#.x##"}}},
        {"a press on a crossed cell",
         {"x...."}, true, {{0, 0}, {1, 0}, {2, 0}},
         {{"x...."}, {"x##.."}, {"x...."}, {"x##.."}}},
        {"the right button from a cross",
         {"xx.#x"}, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {{"...#."}, {"..x#."}, {"...#."}, {"..x#."}}},
        {"diagonally and back to the origin's lines",
         {".....", ".....", "....."}, true, {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {0, 2}},
         {{"#..#.", ".....", "#...."}, {"#..#.", ".....", "#...."},
          {"#..#.", ".#...", "#.#.."}, {"#..#.", ".#...", "#.#.."}}},
        {"leaving cells and coming back",
         {"....."}, true, {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}},
         {{"###.."}, {"..#.."}, {"###.."}, {"..#.."}}},
        {"holding still",
         {"....."}, true, {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {{"#...."}, {"#...."}, {"#...."}, {"#...."}}},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << c.name << ", axisLock " << combos[k].axisLock << " judgeOnce "
                                            << combos[k].judgeOnce);
            g.options.axisLock = static_cast<uint8_t>(combos[k].axisLock);
            g.options.judgeOnce = static_cast<uint8_t>(combos[k].judgeOnce);
            std::memset(g.board, Blank, sizeof g.board);
            SetBoard(c.before);
            Press(CellX(c.path[0].first), CellY(c.path[0].second), c.left);
            for (size_t i = 1; i < c.path.size(); ++i) DragToCell(c.path[i].first, c.path[i].second);
            PaintFrame();
            Release(c.left);
            std::vector<std::string> rows;
            for (size_t r = 0; r < c.before.size(); ++r) rows.push_back(BoardRow(static_cast<int>(r), 5));
            EXPECT_EQ(rows, c.after[k]);
        }
}

TEST_F(PlayInput, CellsSkippedByTheAxisLockAreNotMarkedVisited) {
    Press(CellX(0), CellY(0));
    DragToCell(1, 1);
    DragToCell(0, 1);
    EXPECT_EQ(g.dragVisited[1 * 20 + 1], 0);
    EXPECT_EQ(g.dragVisited[1 * 20 + 0], 1);
    EXPECT_EQ(g.dragVisited[0], 1);
}

TEST_F(PlayInput, LeavingTheBoardEndsTheDragOnlyWhenTheOptionSaysSo) {
    for (int release : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "releaseOutsideFrame " << release);
        g.options.releaseOutsideFrame = static_cast<uint8_t>(release);
        std::memset(g.board, Blank, sizeof g.board);
        Press(CellX(0), CellY(0));
        DragToCell(1, 0);
        MoveTo(300, CellY(0));  // over the row clues, outside the board frame
        PaintFrame();
        EXPECT_EQ(g.leftHeld, release == 1 ? 0 : 1);
        DragToCell(2, 0);  // back in with the button still down
        DragToCell(3, 0);
        EXPECT_EQ(BoardRow(0, 5), release == 1 ? "##..." : "####.");
        Release();
    }
    // The edge of the frame is still inside it.
    g.options.releaseOutsideFrame = 1;
    Press(CellX(19), CellY(10));
    MoveTo(839, 679);
    EXPECT_EQ(g.leftHeld, 1);
    MoveTo(840, 679);
    EXPECT_EQ(g.leftHeld, 0);
}

TEST_F(PlayInput, ThePointerOnTheWindowFrameEndsADragWhateverTheOption) {
    g.options.releaseOutsideFrame = 0;
    Press(CellX(0), CellY(0), false);
    platform::Send(Msg::NcMouseMove);
    DragToCell(1, 0);
    EXPECT_EQ(BoardRow(0, 3), "x..");
}

TEST_F(PlayInput, RevealedCellsAreRefusedAndOfferedAgainEveryFrame) {
    for (int judgeOnce : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "judgeOnce " << judgeOnce);
        g.options.judgeOnce = static_cast<uint8_t>(judgeOnce);
        std::memset(g.board, Blank, sizeof g.board);
        g.board[1] = Crossed;
        g.helpRevealed[1] = 1;
        Press(CellX(0), CellY(0));
        DragToCell(1, 0);
        PaintFrame();
        PaintFrame();
        EXPECT_EQ(g.lastJudgedColumn, 1) << "a refused cell leaves the last judged cell as it was";
        DragToCell(2, 0);
        Release();
        EXPECT_EQ(BoardRow(0, 4), "#x#.");
        ClickCell(1, 0, false);
        ClickCell(1, 0, true);
        EXPECT_EQ(BoardRow(0, 4), "#x#.");
    }
}

TEST_F(PlayInput, APressOffTheBoardCarriesOnThePreviousPress) {
    // The previous press: the right button over two filled cells of column 3, which it leaves alone but
    // marks as visited.
    g.options.releaseOutsideFrame = 0;
    SetBoard({"", "", "...#", "", "...#", "...#"});
    Press(CellX(3), CellY(2), false);
    DragToCell(3, 4);
    Release(false);
    // A left press on the side bar, dragged into the board: the origin (column 3, row 2), the start value
    // Filled and the visited cells are still those of the right press.
    Press(100, 600);
    DragToCell(3, 5);  // Filled like the start value: erased
    DragToCell(3, 4);  // visited by the right press: refused
    DragToCell(5, 5);  // outside the origin's row and column: refused
    DragToCell(5, 2);  // in the origin's row, but Blank: refused
    Release();
    EXPECT_EQ(BoardRow(2, 6), "...#..");
    EXPECT_EQ(BoardRow(4, 6), "...#..");
    EXPECT_EQ(BoardRow(5, 6), "......");

    // With the release option on, the press off the board lets go at once and nothing is painted.
    g.options.releaseOutsideFrame = 1;
    SetBoard({"", "", "", "", "", "...#"});
    Press(100, 600);
    DragToCell(3, 5);
    Release();
    EXPECT_EQ(BoardRow(5, 6), "...#..");
}

TEST_F(PlayInput, AShownVerdictTakesTheNextClickOfEitherButtonAndFreezesTheHover) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        MoveTo(CellX(4), CellY(4));
        g.checkResult = 2;
        MoveTo(CellX(6), CellY(6));
        EXPECT_EQ(g.hoverColumn, 5) << "the hover stays where it was while the verdict shows";
        g.soundRequest = {};
        Press(CellX(6), CellY(6), left);
        EXPECT_EQ(g.checkResult, 0);
        EXPECT_EQ(g.soundRequest.select, 1);
        EXPECT_EQ(left ? g.leftHeld : g.rightHeld, 0);
        PaintFrame();
        Release(left);
        EXPECT_EQ(g.board[4 * 20 + 4], Blank);
        EXPECT_EQ(g.board[6 * 20 + 6], Blank);
    }
}

TEST_F(PlayInput, AnArmedToolSilencesTheRightButtonButNotTheLeftOnTheClues) {
    g.helpMode = 1;
    ClickCell(2, 2, false);
    Click(CellX(2), 100, false);  // column 2 has no clue: a right click would cross it
    EXPECT_EQ(BoardRow(2, 4), "....");
    EXPECT_EQ(g.board[0 * 20 + 2], Blank);
    Click(CellX(2), 100, true);
    for (int r = 0; r < 20; ++r) EXPECT_EQ(g.board[r * 20 + 2], Crossed) << "row " << r;
}

TEST_F(PlayInput, AVerdictIsDismissedBeforeTheButtonsAreTried) {
    SetBoard({"#x#"});
    g.checkResult = 1;
    Click(90, 240);  // retry
    EXPECT_EQ(g.checkResult, 0);
    EXPECT_EQ(BoardRow(0, 3), "#x#");
    Click(90, 240);
    EXPECT_EQ(BoardRow(0, 3), "...");

    SetBoard({"#"});
    g.checkResult = 2;
    Click(90, 280);  // suspend
    EXPECT_EQ(g.scene, Play);
    Click(90, 280);
    EXPECT_EQ(g.scene, PuzzleSelect);
    EXPECT_TRUE(Exists("tmp/data000.tmp"));
}

TEST_F(PlayInput, TheToolButtonsAnswerOnlyWhileTheHelpToolsAreOn) {
    platform_.tick = 5 * 60000;  // CHECK unlocks at five minutes
    PaintFrame();
    ASSERT_EQ(g.helpUnlocked[0], 1);
    SetBoard({"#"});
    g.options.helpTools = 0;
    Click(90, 340);
    EXPECT_EQ(g.checkResult, 0);
    g.options.helpTools = 1;
    Click(90, 340);
    EXPECT_EQ(g.checkResult, 2) << "the filled cell is off the picture";
}

class ClueStrips : public PlayTest {};

TEST_F(ClueStrips, AnEmptyLineIsCrossedAFullLineFilledAnyOtherLeftAlone) {
    // For the columns: column 0 full, column 5 with the clue 1, 1, column 2 empty.
    std::vector<std::string> columns(20, "#...................");
    columns[0] = columns[5] = "#....#..............";
    // For the rows: row 0 full, row 5 with the clue 1, 1, row 8 with the clue 1, row 7 empty.
    std::vector<std::string> rows(20, "");
    rows[0] = "####################";
    rows[5] = "#....#..............";
    rows[8] = "..........#.........";
    struct Case {
        const char* name;
        const std::vector<std::string>* picture;
        int x, y;
        int start, step;  // the line the click should act on
        uint8_t value;    // what it becomes, Blank for nothing
    } cases[] = {
        {"full column", &columns, CellX(0), 100, 0, 20, Filled},
        {"empty column", &columns, CellX(2), 100, 2, 20, Crossed},
        {"empty column, top of its strip", &columns, CellX(2), 22, 2, 20, Crossed},
        {"empty column, bottom of its strip", &columns, CellX(2), 198, 2, 20, Crossed},
        {"empty column, left edge of its strip", &columns, 359 + 48, 100, 2, 20, Crossed},
        {"empty column, right edge of its strip", &columns, 382 + 48, 100, 2, 20, Crossed},
        {"above the column strips", &columns, CellX(2), 21, 2, 20, Blank},
        {"column with the clue 1, 1", &columns, CellX(5), 100, 5, 20, Blank},
        {"full row", &rows, 200, CellY(0), 0, 1, Filled},
        {"empty row", &rows, 181, 199 + 24 * 7, 140, 1, Crossed},
        {"empty row, far corner of its strip", &rows, 358, 222 + 24 * 7, 140, 1, Crossed},
        {"left of the row strips", &rows, 180, CellY(7), 140, 1, Blank},
        {"row with the clue 1, 1", &rows, 200, CellY(5), 100, 1, Blank},
        {"row with the clue 1", &rows, 200, CellY(8), 160, 1, Blank},
    };
    for (bool left : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (left ? ", left" : ", right"));
            Start(*c.picture);
            g.soundRequest = {};
            Click(c.x, c.y, left);
            for (int k = 0; k < 20; ++k) EXPECT_EQ(g.board[c.start + k * c.step], c.value) << "cell " << k;
            EXPECT_EQ(g.soundRequest.select, c.value != Blank ? 1 : 0);
        }
}

TEST_F(ClueStrips, ALineClickOverwritesRevealedCellsAndMarksOfTheOtherKind) {
    std::vector<std::string> picture(20, "....................");
    picture[3] = "####################";
    Start(picture);
    SetBoard({"", "", "", "x.#x"});
    g.helpRevealed[3 * 20 + 2] = 1;
    Click(181, CellY(3));
    EXPECT_EQ(BoardRow(3), std::string(20, '#'));
    Click(358, CellY(4), false);
    EXPECT_EQ(BoardRow(4), std::string(20, 'x'));
}

}  // namespace

// The analyser's solve screen: its reset, back and title buttons, the X and Z keys with the error text,
// the pixels of clues, grid and illustration, and a whole analysis typed in with clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "shell/presentation.h"
#include "platform/text.h"
#include "puzzle/board.h"
#include "puzzle/texts.h"
#include "shell/game_state.h"
#include "shell/scenes.h"
#include "solver/analyser_layout.h"
#include "support/frame_checks.h"
#include "support/game_fixture.h"

namespace {

using namespace analyser_layout;
using platform::Surface;


constexpr BitmapRect kRetryPlain{5, 0, 0, 146, 33}, kRetryLit{5, 160, 0, 146, 33};
constexpr BitmapRect kBackPlain{5, 160, 280, 146, 33}, kBackLit{5, 0, 280, 146, 33};
constexpr BitmapRect kTitlePlain{5, 160, 240, 146, 33}, kTitleLit{5, 0, 240, 146, 33};
constexpr Point kTextAt[4] = {{40, 52}, {40, 82}, {40, 112}, {40, 142}};
const char* const kHelp[] = {kTextSolveHelp1, kTextSolveHelp2, kTextSolveHelp3, kTextSolveHelp4};
const char* const kError[] = {kTextSolveError1, kTextSolveError2, kTextSolveError3, kTextSolveError4};

// A picture given as rows of '#' (picture) and '.', placed at the top left of the grid.
std::vector<uint8_t> Picture(const std::vector<std::string>& rows) {
    std::vector<uint8_t> board(400, Blank);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') board[r * 20 + c] = Filled;
    return board;
}

class AnalyserSolveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
    }
    void Click(int x, int y) {
        g.soundRequest = {};
        platform::SendLeftClick(x, y);
    }
    // Clues as the analyse button leaves them: packed to the front, Blank board, no error.
    void StartWith(const std::vector<uint8_t>& picture) {
        DeriveClues(picture.data(), true);
        std::memset(g.board, Blank, sizeof g.board);
        std::memset(g.checkedBoard, 0, sizeof g.checkedBoard);
        g.analysisFailed = 0;
        g.scene = AnalyserSolve;
    }
    // Presses Z until a press changes nothing, then X until a cell changes (a whole round of the grid at
    // most), and again: what the screen tells its user to do.
    void SolveByKeys() {
        for (;;) {
            while (PressChanges('Z')) {
            }
            bool changed = false;
            for (int i = 0; i < 400 && !changed; ++i) changed = PressChanges('X');
            if (!changed) return;
        }
    }
    bool PressChanges(int key) {
        uint8_t before[400];
        std::memcpy(before, g.board, sizeof before);
        platform::SendKey(key);
        return std::memcmp(before, g.board, sizeof before) != 0;
    }
    static void ExpectSolved(const std::vector<uint8_t>& picture) {
        for (int i = 0; i < 400; ++i)
            ASSERT_EQ(g.board[i], picture[i] == Filled ? Filled : Crossed) << "row " << i / 20 << " column " << i % 20;
    }
};

const std::vector<std::string> kHouse = {
    "....##....", "...####...", "..######..", ".########.", "##########",
    ".#......#.", ".#.##.#.#.", ".#.##...#.", ".#......#.", ".########.",
};

TEST_F(AnalyserSolveTest, ResetClearsBoardAndErrorButKeepsCluesAndTheProbeCursor) {
    StartWith(Picture(kHouse));
    uint8_t clues[20][10];
    std::memcpy(clues, g.rowClues, sizeof clues);
    platform::SendKey('Z');
    platform::SendKey('X');
    ASSERT_EQ(g.probeColumn, 1);
    g.analysisFailed = 1;
    bool marked = false;
    for (uint8_t v : g.board) marked |= v != Blank;
    ASSERT_TRUE(marked);

    for (auto [x, y] : {std::pair{16, 222}, {164, 255}, {17, 221}, {163, 256}}) Click(x, y);
    EXPECT_EQ(g.analysisFailed, 1);
    Click(163, 255);
    EXPECT_EQ(g.soundRequest.select, 1);
    EXPECT_EQ(g.scene, AnalyserSolve);
    EXPECT_EQ(g.analysisFailed, 0);
    for (int i = 0; i < 400; ++i) {
        ASSERT_EQ(g.board[i], Blank);
        ASSERT_EQ(g.checkedBoard[i], 0);
    }
    EXPECT_EQ(std::memcmp(clues, g.rowClues, sizeof clues), 0);
    // The next X probes the cell after the last one probed.
    platform::SendKey('X');
    EXPECT_EQ(g.probeRow, 0);
    EXPECT_EQ(g.probeColumn, 2);
}

// The entry shows a line's last number next to the grid; going back moves the numbers there, in order,
// and analysing again brings them to the front.
TEST_F(AnalyserSolveTest, BackToTheEntryMovesTheNumbersNextToTheGridAndAnalysingAgainUndoesIt) {
    std::mt19937 random(611);
    uint8_t rows[20][10] = {}, columns[20][10] = {};
    for (int line = 0; line < 20; ++line) {
        const int n = static_cast<int>(random() % 11);
        for (int k = 0; k < n; ++k) rows[line][k] = static_cast<uint8_t>(1 + random() % 9);
        columns[line][0] = static_cast<uint8_t>(line % 3);
    }
    rows[0][0] = 3, rows[0][1] = 1, rows[0][2] = 12, std::memset(rows[0] + 3, 0, 7);
    std::memcpy(g.rowClues, rows, sizeof rows);
    std::memcpy(g.columnClues, columns, sizeof columns);
    g.scene = AnalyserSolve;
    g.board[45] = Crossed;
    g.analysisFailed = 1;

    for (auto [x, y] : {std::pair{16, 265}, {164, 298}, {17, 264}, {163, 299}}) Click(x, y);
    EXPECT_EQ(g.scene, AnalyserSolve);
    Click(17, 298);
    ASSERT_EQ(g.scene, AnalyserEntry);
    EXPECT_EQ(g.soundRequest.select, 1);
    EXPECT_EQ(g.soundRequest.ok, 0);
    EXPECT_EQ(g.rowClues[0][7], 3);
    EXPECT_EQ(g.rowClues[0][8], 1);
    EXPECT_EQ(g.rowClues[0][9], 12);
    for (int line = 0; line < 20; ++line) {
        std::vector<uint8_t> numbers(rows[line], rows[line] + 10), back(g.rowClues[line], g.rowClues[line] + 10);
        numbers.erase(std::remove(numbers.begin(), numbers.end(), 0), numbers.end());
        numbers.insert(numbers.begin(), 10 - numbers.size(), 0);
        EXPECT_EQ(back, numbers) << "row " << line;
        EXPECT_EQ(g.columnClues[line][9], line % 3) << "column " << line;
    }
    // Leaving keeps the board and the error; the next analysis clears them.
    EXPECT_EQ(g.board[45], Crossed);
    EXPECT_EQ(g.analysisFailed, 1);
    g.entryNumber = 1;
    Click(17, 265);
    ASSERT_EQ(g.scene, AnalyserSolve);
    EXPECT_EQ(std::memcmp(rows, g.rowClues, sizeof rows), 0);
    EXPECT_EQ(std::memcmp(columns, g.columnClues, sizeof columns), 0);
    EXPECT_EQ(g.board[45], Blank);
}

TEST_F(AnalyserSolveTest, TitleButtonLeavesWithTheOkSound) {
    g.scene = AnalyserSolve;
    for (auto [x, y] : {std::pair{16, 620}, {164, 653}, {17, 619}, {163, 654}}) Click(x, y);
    EXPECT_EQ(g.scene, AnalyserSolve);
    Click(163, 620);
    EXPECT_EQ(g.scene, Title);
    EXPECT_EQ(g.soundRequest.ok, 1);
}

TEST_F(AnalyserSolveTest, PressesOnTheGridCluesOrIllustrationAndRightPressesDoNothing) {
    StartWith(Picture(kHouse));
    platform::SendKey('Z');
    uint8_t board[400], clues[20][10];
    std::memcpy(board, g.board, sizeof board);
    std::memcpy(clues, g.rowClues, sizeof clues);
    for (auto [x, y] : {std::pair{400, 300}, {838, 678}, {339, 210}, {365, 170}, {60, 480}, {90, 100}}) {
        Click(x, y);
        EXPECT_EQ(g.soundRequest.select + g.soundRequest.ok, 0) << x << ", " << y;
    }
    for (auto [x, y] : {std::pair{90, 230}, {90, 280}, {90, 630}, {400, 300}}) {
        g.soundRequest = {};
        platform::SendRightClick(x, y);
        EXPECT_EQ(g.soundRequest.select + g.soundRequest.ok, 0) << x << ", " << y;
    }
    EXPECT_EQ(g.scene, AnalyserSolve);
    EXPECT_EQ(std::memcmp(board, g.board, sizeof board), 0);
    EXPECT_EQ(std::memcmp(clues, g.rowClues, sizeof clues), 0);
}

// Clues that describe no picture: after a key the screen shows the error lines instead of the help,
// the keys still work, and only reset takes the error away.
TEST_F(AnalyserSolveTest, ContradictingCluesBringTheErrorTextAfterAKey) {
    g.scene = AnalyserSolve;
    g.rowClues[0][0] = 20;   // the whole top row filled...
    g.columnClues[0][0] = 1;  // ...though only the first column has a number
    Surface before = PaintFrame();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextMismatches(before, kTextAt[k], kHelp[k]), 0) << k;

    platform::SendKey('Z');
    ASSERT_EQ(g.analysisFailed, 1);
    Surface after = PaintFrame();
    SaveFrame("analyser-solve-error");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextMismatches(after, kTextAt[k], kError[k]), 0) << k;
    // Only the texts differ from the same board without the error.
    g.analysisFailed = 0;
    const Surface same = PaintFrame();
    g.analysisFailed = 1;
    int outside = 0, inside = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 860; ++x)
            if (same.At(x, y) != after.At(x, y)) ++(x >= 40 && x < 345 && y >= 52 && y < 158 ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    platform::SendKey('X');
    EXPECT_EQ(g.probeColumn, 1);
    EXPECT_EQ(g.analysisFailed, 1);
    Click(90, 240);
    EXPECT_EQ(g.analysisFailed, 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextMismatches(PaintFrame(), kTextAt[k], kHelp[k]), 0) << k;
}

TEST_F(AnalyserSolveTest, DrawsCluesAgainstTheGridCellTilesAndTheIllustration) {
    g.scene = AnalyserSolve;
    const uint8_t row[] = {3, 1, 12};
    std::memcpy(g.rowClues[4], row, 3);
    g.columnClues[2][0] = 2, g.columnClues[2][1] = 5;
    for (int k = 0; k < 10; ++k) g.columnClues[19][k] = 1;
    for (int i = 0; i < 400; ++i) g.board[i] = static_cast<uint8_t>((i * 7 + i / 20) % 3);
    platform::SendMove(0, 0);
    const Surface& frame = PaintFrame();
    SaveFrame("analyser-solve");

    EXPECT_EQ(Mismatches(frame, {339, 300}, ClueNumber(12)), 0);
    EXPECT_EQ(Mismatches(frame, {322, 300}, ClueNumber(1)), 0);
    EXPECT_EQ(Mismatches(frame, {305, 300}, ClueNumber(3)), 0);
    EXPECT_EQ(frame.At(300, 305), BitmapPixel(kBoardScreenSlot, 300, 305));  // nothing further left
    EXPECT_EQ(Mismatches(frame, {410, 179}, ClueNumber(5)), 0);
    EXPECT_EQ(Mismatches(frame, {410, 161}, ClueNumber(2)), 0);
    // A ten-number column reaches y 17, on the raised top edge.
    EXPECT_EQ(Mismatches(frame, {818, 17}, ClueNumber(1)), 0);
    EXPECT_EQ(Mismatches(frame, kColumnTopEdgeAt, {kBoardScreenSlot, 350, 20, 468, 7}), 0);

    // Cell (0, 0) is Blank, (1, 0) Filled and (2, 0) Crossed: their tiles and the dot of (1, 0).
    EXPECT_EQ(Mismatches(frame, {383, 199}, {kTileSlot, 31, 101, 23, 23}), 0);
    EXPECT_EQ(Mismatches(frame, {407, 199}, {kTileSlot, 61, 101, 23, 23}), 0);
    EXPECT_EQ(Mismatches(frame, {359, 199}, {kTileSlot, 1, 101, 23, 23}), 0);
    EXPECT_EQ(Mismatches(frame, {45, 471}, {kTileSlot, 185, 0, 5, 5}), 0);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            const int v = g.board[r * 20 + c];
            ASSERT_EQ(Mismatches(frame, CellAt(c, r), CellTile(v)), 0) << c << ", " << r;
            const Point dot{kIllustrationAt.x + 5 * c, kIllustrationAt.y + 5 * r};
            if (v == Filled)
                ASSERT_EQ(Mismatches(frame, dot, kIllustrationDot), 0) << c << ", " << r;
            else
                ASSERT_EQ(Mismatches(frame, dot, {kBoardScreenSlot, dot.x, dot.y, 5, 5}), 0) << c << ", " << r;
        }
    // The plain board screen: the captions and header gone, the clock place black, the buttons plain.
    // (The captions' cover is checked between the text lines, the clock's above the title button.)
    for (int y = kInfoBoxBlankAt.y; y < kInfoBoxBlankAt.y + kInfoBoxBlank.h; ++y)
        if ((y - 52) % 30 >= 16) {
            EXPECT_EQ(Mismatches(frame, {kInfoBoxBlankAt.x, y}, {kBoardScreenSlot, 80, y, 30, 1}), 0) << y;
        }
    EXPECT_EQ(Mismatches(frame, {17, 32}, {kBoardScreenSlot, 17, 59, 20, 20}), 0);
    EXPECT_EQ(Mismatches(frame, kClockCoverAt, {kBoardScreenSlot, 17, 652, 146, 12}), 0);
    EXPECT_EQ(Mismatches(frame, {17, 222}, kRetryPlain), 0);
    EXPECT_EQ(Mismatches(frame, {17, 265}, kBackPlain), 0);
    EXPECT_EQ(Mismatches(frame, {17, 620}, kTitlePlain), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextMismatches(frame, kTextAt[k], kHelp[k]), 0) << k;

    // Under the pointer each button shows its highlighted face (the やり直す row's is at x 160).
    struct Lit {
        Point pointer, drawn;
        BitmapRect face;
    };
    for (const Lit& l : {Lit{{17, 222}, {17, 222}, kRetryLit}, Lit{{163, 298}, {17, 265}, kBackLit},
                         Lit{{17, 653}, {17, 620}, kTitleLit}}) {
        platform::SendMove(l.pointer.x, l.pointer.y);
        EXPECT_EQ(Mismatches(PaintFrame(), l.drawn, l.face), 0) << l.pointer.y;
    }
}

// The whole road with the mouse: typing a picture's clues into the slots, analysing, and the keys the
// screen's help names until the board shows the picture.
TEST_F(AnalyserSolveTest, CluesTypedWithClicksAreSolvedByTheKeys) {
    const std::vector<uint8_t> picture = Picture(kHouse);
    uint8_t rows[20][10], columns[20][10];
    DeriveCluesInto(picture.data(), true, rows, columns);

    g.scene = MainMenu;
    platform::SendLeftClick(315, 395);
    ASSERT_EQ(g.scene, AnalyserEntry);
    // Each line's numbers go to the slots next to the grid, as they are read; the palette number is
    // chosen before each one.
    auto type = [&](const uint8_t (&clues)[20][10], bool isRow) {
        for (int line = 0; line < 20; ++line) {
            int n = 0;
            while (n < 10 && clues[line][n]) ++n;
            for (int k = 0; k < n; ++k) {
                const Point p = PaletteAt(clues[line][k] - 1);
                platform::SendLeftClick(p.x + 8, p.y + 7);
                const Point s = isRow ? RowSlotAt(line, 10 - n + k) : ColumnSlotAt(line, 10 - n + k);
                platform::SendLeftClick(s.x + 8, s.y + 7);
            }
        }
    };
    type(rows, true);
    type(columns, false);
    PaintFrame();
    SaveFrame("analyser-journey-entry");
    Click(90, 280);
    ASSERT_EQ(g.scene, AnalyserSolve);
    EXPECT_EQ(std::memcmp(rows, g.rowClues, sizeof rows), 0);
    EXPECT_EQ(std::memcmp(columns, g.columnClues, sizeof columns), 0);

    SolveByKeys();
    ExpectSolved(picture);
    EXPECT_EQ(g.analysisFailed, 0);
    const Surface& frame = PaintFrame();
    SaveFrame("analyser-journey-solved");
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) ASSERT_EQ(Mismatches(frame, CellAt(c, r), CellTile(g.board[r * 20 + c])), 0);
}

}  // namespace

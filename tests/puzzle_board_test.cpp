// Clue derivation from a picture: runs of rows and columns, the two encodings, and a clean overwrite.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "puzzle/board.h"
#include "shell/game_state.h"

namespace {

class DeriveCluesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
};

// A line written as text, '#' for a picture cell and '.' for an empty one, in AnswerGrid encoding.
std::vector<uint8_t> LineCells(const std::string& line) {
    std::vector<uint8_t> cells;
    for (char ch : line) cells.push_back(ch == '#' ? 0 : 1);
    return cells;
}

std::vector<int> Runs(const uint8_t line[10]) { return std::vector<int>(line, line + 10); }

// Every byte of both tables, for comparing whole tables.
std::vector<uint8_t> Tables() {
    std::vector<uint8_t> bytes(400);
    std::memcpy(bytes.data(), g.rowClues, 200);
    std::memcpy(bytes.data() + 200, g.columnClues, 200);
    return bytes;
}

TEST_F(DeriveCluesTest, OneLineAsARowAndAsAColumn) {
    struct Case {
        const char* line;
        std::vector<int> runs;  // all ten slots
    } cases[] = {
        {"....................", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"####################", {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"##.#..###.#.........", {2, 1, 3, 1, 0, 0, 0, 0, 0, 0}},
        {"#.#.#.#.#.#.#.#.#.#.", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},   // ten runs fill every slot
        {".#.#.#.#.#.#.#.#.#.#", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},   // the tenth run ends on the last cell
        {"...................#", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"#.........#####.####", {1, 5, 4, 0, 0, 0, 0, 0, 0, 0}},   // a run that reaches the last cell
        {"#..................#", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<uint8_t> cells = LineCells(c.line);
        uint8_t grid[400];
        std::memset(grid, 1, sizeof grid);
        for (int i = 0; i < 20; ++i) grid[5 * 20 + i] = cells[i];  // row 5
        DeriveClues(grid, false);
        EXPECT_EQ(Runs(g.rowClues[5]), c.runs);
        EXPECT_EQ(Runs(g.rowClues[4]), std::vector<int>(10, 0));

        std::memset(grid, 1, sizeof grid);
        for (int i = 0; i < 20; ++i) grid[i * 20 + 13] = cells[i];  // column 13, top to bottom
        DeriveClues(grid, false);
        EXPECT_EQ(Runs(g.columnClues[13]), c.runs);
        EXPECT_EQ(Runs(g.columnClues[12]), std::vector<int>(10, 0));
    }
}

TEST_F(DeriveCluesTest, WholeGrids) {
    uint8_t grid[400];
    std::memset(grid, 1, sizeof grid);
    DeriveClues(grid, false);
    EXPECT_EQ(Tables(), std::vector<uint8_t>(400, 0)) << "no picture cell: every clue list empty";

    std::memset(grid, 0, sizeof grid);
    DeriveClues(grid, false);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(Runs(g.rowClues[k]), (std::vector<int>{20, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Runs(g.columnClues[k]), (std::vector<int>{20, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    for (int i = 0; i < 400; ++i) grid[i] = (i / 20 + i % 20) % 2 == 0 ? 0 : 1;  // checkerboard
    DeriveClues(grid, false);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(Runs(g.rowClues[k]), std::vector<int>(10, 1)) << "row " << k;
        EXPECT_EQ(Runs(g.columnClues[k]), std::vector<int>(10, 1)) << "column " << k;
    }
}

TEST_F(DeriveCluesTest, BoardEncodingTreatsCrossesAsEmptyAndLeavesTheBoardAlone) {
    // A picture in AnswerGrid encoding, and a board whose Filled cells are exactly its picture cells,
    // with crosses and blanks mixed over the empty cells.
    uint8_t answer[400], board[400];
    for (int i = 0; i < 400; ++i) {
        bool picture = (i * 7 + i / 20) % 5 < 2;
        answer[i] = picture ? 0 : 1;
        board[i] = picture ? Filled : (i % 3 == 0 ? Crossed : Blank);
    }
    DeriveClues(answer, false);
    std::vector<uint8_t> fromAnswer = Tables();

    uint8_t before[400];
    std::memcpy(before, board, sizeof board);
    DeriveClues(board, true);
    EXPECT_EQ(Tables(), fromAnswer);
    EXPECT_EQ(std::memcmp(before, board, sizeof board), 0) << "the grid is converted in a private copy";

    // Any odd byte counts as a picture cell once inverted, any even byte as empty.
    for (int i = 0; i < 400; ++i) board[i] = board[i] == Filled ? 3 : (board[i] == Crossed ? 4 : 0);
    DeriveClues(board, true);
    EXPECT_EQ(Tables(), fromAnswer);
}

TEST_F(DeriveCluesTest, ACallLeavesNothingOfTheTableBefore) {
    uint8_t grid[400];
    for (int i = 0; i < 400; ++i) grid[i] = (i / 20 + i % 20) % 2 == 0 ? 0 : 1;
    DeriveClues(grid, false);
    std::vector<uint8_t> checkerboard = Tables();
    DeriveClues(grid, false);
    EXPECT_EQ(Tables(), checkerboard) << "the same grid gives the same table";

    // A sparse picture after a dense one: the later slots of the dense table must not survive.
    std::memset(grid, 1, sizeof grid);
    grid[0] = 0;
    DeriveClues(grid, false);
    EXPECT_EQ(Runs(g.rowClues[0]), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Runs(g.columnClues[0]), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    std::vector<uint8_t> rest = Tables();
    rest[0] = rest[200] = 0;
    EXPECT_EQ(rest, std::vector<uint8_t>(400, 0));

    std::memset(g.rowClues, 0xEE, sizeof g.rowClues);
    std::memset(g.columnClues, 0xEE, sizeof g.columnClues);
    std::memset(grid, 1, sizeof grid);
    DeriveClues(grid, false);
    EXPECT_EQ(Tables(), std::vector<uint8_t>(400, 0));
}

}  // namespace

// The pass's shortcuts give the same boards as the plain pass: finished lines that read as their clues
// are skipped (proved here for every such line), and lines read as before reuse their result.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "puzzle/board.h"
#include "shell/game_state.h"
#include "solver/line_solver.h"
#include "solver/puzzle_text.h"

namespace {

// Every line without a Blank cell, with its own runs as clues, in both directions: the line procedure
// leaves it unchanged, so skipping it changes nothing.
TEST(PassShortcuts, EveryFinishedLineReadAsItsCluesIsLeftUnchanged) {
    for (uint32_t bits = 0; bits < (1u << 20); ++bits) {
        uint8_t board[400] = {}, clues[10] = {};
        for (int i = 0; i < 20; ++i) board[i] = (bits >> i & 1) ? Filled : Crossed;
        int k = 0, run = 0;
        for (int i = 0; i <= 20; ++i) {
            if (i < 20 && (bits >> i & 1)) {
                ++run;
            } else if (run) {
                clues[k++] = static_cast<uint8_t>(run);
                run = 0;
            }
        }
        ASSERT_TRUE(solver::FinishedAsClued(board, 0, 1, clues));
        for (int reversed = 0; reversed < 2; ++reversed) {
            uint8_t cells[20], slots[10];
            for (int i = 0; i < 20; ++i) cells[i] = board[reversed ? 19 - i : i];
            for (int s = 0; s < 10; ++s) slots[s] = clues[reversed ? 9 - s : s];
            uint8_t before[20];
            std::memcpy(before, cells, 20);
            solver::LineProcedure(cells, slots, reversed != 0);
            ASSERT_EQ(std::memcmp(before, cells, 20), 0) << "line " << bits << (reversed ? " reversed" : "");
        }
    }
}

TEST(PassShortcuts, FinishedAsCluedReadsRowsAndColumns) {
    uint8_t board[400];
    std::memset(board, Crossed, sizeof board);
    const uint8_t two[10] = {2}, none[10] = {}, twoOne[10] = {2, 1};
    board[20 * 3 + 5] = board[20 * 3 + 6] = Filled;
    EXPECT_TRUE(solver::FinishedAsClued(board, 60, 1, two));
    EXPECT_FALSE(solver::FinishedAsClued(board, 60, 1, twoOne));
    EXPECT_TRUE(solver::FinishedAsClued(board, 5, 20, (const uint8_t[10]){1}));
    EXPECT_TRUE(solver::FinishedAsClued(board, 0, 20, none));
    board[0] = Blank;
    EXPECT_FALSE(solver::FinishedAsClued(board, 0, 20, none));
}

// Boards agreeing with a picture, boards of random marks, and boards nearly finished: the pass with its
// shortcuts and the game's pass (which keeps its results from earlier presses) equal the plain pass,
// press after press, also when the clues change between presses.
TEST(PassShortcuts, PassesEqualThePlainPass) {
    std::mt19937 rng(4242);
    ResetGameState();
    g.scene = AnalyserSolve;
    for (int trial = 0; trial < 300; ++trial) {
        uint8_t picture[400];
        const unsigned density = 20 + rng() % 60;
        for (uint8_t& v : picture) v = rng() % 100 < density ? Filled : Crossed;
        DeriveClues(picture, true);
        uint8_t plain[400];
        const int kind = trial % 3;
        for (int i = 0; i < 400; ++i) {
            if (kind == 0) plain[i] = rng() % 3 == 0 ? picture[i] : uint8_t{Blank};
            if (kind == 1) plain[i] = static_cast<uint8_t>(rng() % 3);
            if (kind == 2) plain[i] = rng() % 10 ? picture[i] : uint8_t{Blank};
        }
        std::memcpy(g.board, plain, sizeof plain);
        uint8_t fast[400];
        std::memcpy(fast, plain, sizeof plain);
        solver::PassMemo memo;
        for (int pass = 0; pass < 6; ++pass) {
            solver::LinePass(plain, g.rowClues, g.columnClues, nullptr, false);
            solver::LinePass(fast, g.rowClues, g.columnClues, &memo, true);
            LineSolver();
            ASSERT_EQ(std::memcmp(plain, fast, sizeof plain), 0) << "trial " << trial << " pass " << pass;
            ASSERT_EQ(std::memcmp(plain, g.board, sizeof plain), 0) << "trial " << trial << " pass " << pass;
        }
    }
}

}  // namespace

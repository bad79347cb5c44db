// Whole passes on random pictures: a pass over marks that agree with a picture never marks a cell against
// it, passes are deterministic, and repeated passes settle.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "puzzle/board.h"
#include "shell/game_state.h"
#include "solver/line_solver.h"
#include "solver/puzzle_text.h"

namespace {

// A random picture in Board encoding (1 picture cell, 2 empty); density varies from picture to picture
// so that long runs, ones and empty lines all occur.
void RandomPicture(std::mt19937& rng, uint8_t picture[400]) {
    const double density = std::uniform_real_distribution<>(0.05, 0.95)(rng);
    std::bernoulli_distribution on(density);
    for (int i = 0; i < 400; ++i) picture[i] = on(rng) ? Filled : Crossed;
}

// Marks a random share of the picture's cells, the rest Blank.
void PartialBoard(std::mt19937& rng, const uint8_t picture[400], uint8_t board[400]) {
    std::bernoulli_distribution known(std::uniform_real_distribution<>(0.0, 0.9)(rng));
    for (int i = 0; i < 400; ++i) board[i] = known(rng) ? picture[i] : uint8_t{Blank};
}

// The first cell marked against the picture, or -1.
int FirstWrongCell(const uint8_t picture[400], const uint8_t board[400]) {
    for (int i = 0; i < 400; ++i)
        if (board[i] != Blank && board[i] != picture[i]) return i;
    return -1;
}

class PassTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        g.scene = AnalyserSolve;
    }
};

TEST_F(PassTest, NeverMarksAgainstThePicture) {
    std::mt19937 rng(20240611);
    int marked = 0;
    for (int trial = 0; trial < 400; ++trial) {
        uint8_t picture[400], start[400];
        RandomPicture(rng, picture);
        DeriveClues(picture, true);
        PartialBoard(rng, picture, start);
        std::memcpy(g.board, start, sizeof start);
        LineSolver();
        const int wrong = FirstWrongCell(picture, g.board);
        ASSERT_EQ(wrong, -1) << "trial " << trial << ": cell " << wrong << "\npicture\n"
                             << solver::FormatBoard(picture) << "before\n"
                             << solver::FormatBoard(start) << "after\n"
                             << solver::FormatBoard(g.board);
        for (int i = 0; i < 400; ++i) marked += start[i] == Blank && g.board[i] != Blank;
    }
    // The passes did deduce cells, so the check above was not vacuous.
    EXPECT_GT(marked, 10000);
}

// Single lines in both readings, many more than whole boards allow: every line of a picture with a random
// part of its cells marked.
TEST_F(PassTest, SingleLinesNeverMarkAgainstThePicture) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 200000; ++trial) {
        uint8_t picture[20], cells[20], clues[10] = {};
        const double density = std::uniform_real_distribution<>(0.05, 0.95)(rng);
        std::bernoulli_distribution on(density);
        std::bernoulli_distribution known(std::uniform_real_distribution<>(0.0, 1.0)(rng));
        int k = 0, run = 0;
        for (int i = 0; i < 20; ++i) {
            picture[i] = on(rng) ? Filled : Crossed;
            if (picture[i] == Filled) ++run;
            if ((picture[i] != Filled || i == 19) && run > 0) {
                clues[k++] = static_cast<uint8_t>(run);
                run = 0;
            }
            cells[i] = known(rng) ? picture[i] : uint8_t{Blank};
        }
        // The reversed reading, as in directions 1 and 3: cells from the end, clue slots from slot 9.
        const bool reversed = trial % 2 == 1;
        uint8_t work[20], slots[10];
        for (int i = 0; i < 20; ++i) work[i] = reversed ? cells[19 - i] : cells[i];
        for (int j = 0; j < 10; ++j) slots[j] = reversed ? clues[9 - j] : clues[j];
        solver::LineProcedure(work, slots, reversed);
        for (int i = 0; i < 20; ++i) {
            const int cell = reversed ? 19 - i : i;
            ASSERT_TRUE(work[i] == Blank || work[i] == picture[cell])
                << "trial " << trial << (reversed ? " reversed" : "") << ", cell " << cell << ": "
                << solver::CellChar(cells[cell]) << " became " << solver::CellChar(work[i]);
        }
    }
}

TEST_F(PassTest, EqualInputsGiveEqualResults) {
    std::mt19937 rng(99);
    for (int trial = 0; trial < 100; ++trial) {
        uint8_t picture[400], start[400], first[400];
        RandomPicture(rng, picture);
        DeriveClues(picture, true);
        // Half of the boards contradict their clues, where rules overwrite marks.
        if (trial % 2)
            for (uint8_t& v : start) v = static_cast<uint8_t>(rng() % 3);
        else
            PartialBoard(rng, picture, start);
        std::memcpy(g.board, start, sizeof start);
        LineSolver();
        std::memcpy(first, g.board, sizeof first);
        std::memcpy(g.board, start, sizeof start);
        LineSolver();
        ASSERT_EQ(std::memcmp(first, g.board, sizeof first), 0) << "trial " << trial;
        // The caller-owned pass is the same pass.
        uint8_t own[400];
        std::memcpy(own, start, sizeof own);
        solver::LinePass(own, g.rowClues, g.columnClues);
        ASSERT_EQ(std::memcmp(first, own, sizeof own), 0) << "trial " << trial;
        for (uint8_t v : first) ASSERT_LE(v, Crossed);
    }
}

// Repeated passes from a blank board settle on a state a further pass leaves unchanged, agreeing with
// the picture; a picture whose every line is an exact fit is solved by the first pass.
TEST_F(PassTest, RepeatedPassesSettle) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 60; ++trial) {
        uint8_t picture[400];
        RandomPicture(rng, picture);
        DeriveClues(picture, true);
        std::memset(g.board, Blank, sizeof g.board);
        uint8_t previous[400];
        int passes = 0;
        do {
            std::memcpy(previous, g.board, sizeof previous);
            LineSolver();
            ASSERT_LT(++passes, 400) << "trial " << trial << " does not settle";
        } while (std::memcmp(previous, g.board, sizeof previous) != 0);
        EXPECT_EQ(FirstWrongCell(picture, g.board), -1) << "trial " << trial;
    }

    uint8_t stripes[400];
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) stripes[r * 20 + c] = (r % 2 == 0 || c == 7) ? Crossed : Filled;
    DeriveClues(stripes, true);
    std::memset(g.board, Blank, sizeof g.board);
    LineSolver();
    EXPECT_EQ(std::memcmp(stripes, g.board, sizeof stripes), 0) << solver::FormatBoard(g.board);
}

}  // namespace

// The complete solver against brute force: single lines, every 4 x 4 picture, random small puzzles,
// and fixtures with several solutions, no solution, and a unique solution that line logic cannot reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "puzzle/board.h"
#include "solver/complete_solver.h"

using solver::CheckPuzzle;
using solver::CheckResult;
using solver::SolveLine;
using solver::Verdict;

namespace {

struct Clues {
    uint8_t rows[20][10];
    uint8_t cols[20][10];
};

// A picture as text rows ('#' picture cell, anything else empty), placed at the top left of a 20 x 20 grid.
std::array<uint8_t, 400> Picture(const std::vector<std::string>& rows) {
    std::array<uint8_t, 400> grid;
    grid.fill(1);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') grid[r * 20 + c] = 0;
    return grid;
}

Clues CluesOf(const std::array<uint8_t, 400>& grid) {
    Clues clues;
    DeriveCluesInto(grid.data(), false, clues.rows, clues.cols);
    return clues;
}

// A solution in Board encoding as an AnswerGrid, for comparing with pictures.
std::array<uint8_t, 400> AsAnswer(const std::array<uint8_t, 400>& board) {
    std::array<uint8_t, 400> grid;
    for (int i = 0; i < 400; ++i) grid[i] = board[i] == 1 ? 0 : 1;
    return grid;
}

// The runs of a line of cells given as a bit mask.
std::vector<uint8_t> RunsOf(uint32_t bits, int length) {
    std::vector<uint8_t> runs;
    int n = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && (bits >> i & 1)) {
            ++n;
        } else if (n > 0) {
            runs.push_back(static_cast<uint8_t>(n));
            n = 0;
        }
    }
    return runs;
}

// Every solution of small clues (width, height <= 6), by combining the rows that fit each row clue.
std::vector<std::array<uint8_t, 400>> BruteForce(const Clues& clues, int width, int height) {
    std::vector<std::vector<uint32_t>> rowOptions(height);
    for (int r = 0; r < height; ++r) {
        std::vector<uint8_t> want;
        for (int k = 0; k < 10 && clues.rows[r][k]; ++k) want.push_back(clues.rows[r][k]);
        for (uint32_t bits = 0; bits < (1u << width); ++bits)
            if (RunsOf(bits, width) == want) rowOptions[r].push_back(bits);
    }
    std::vector<std::array<uint8_t, 400>> found;
    std::vector<uint32_t> chosen(height);
    auto recurse = [&](auto&& self, int r) -> void {
        if (r == height) {
            std::array<uint8_t, 400> grid;
            grid.fill(1);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (chosen[y] >> x & 1) grid[y * 20 + x] = 0;
            if (std::memcmp(CluesOf(grid).cols, clues.cols, sizeof clues.cols) == 0) found.push_back(grid);
            return;
        }
        for (uint32_t bits : rowOptions[r]) {
            chosen[r] = bits;
            self(self, r + 1);
        }
    };
    recurse(recurse, 0);
    return found;
}

// Checks one verdict against the full list of solutions.
void ExpectAgrees(const CheckResult& result, const std::vector<std::array<uint8_t, 400>>& solutions) {
    auto contains = [&](const std::array<uint8_t, 400>& board) {
        return std::find(solutions.begin(), solutions.end(), AsAnswer(board)) != solutions.end();
    };
    if (solutions.empty()) {
        EXPECT_EQ(result.verdict, Verdict::None);
        EXPECT_FALSE(result.lineSolvable);
    } else if (solutions.size() == 1) {
        ASSERT_EQ(result.verdict, Verdict::Unique);
        EXPECT_EQ(AsAnswer(result.first), solutions[0]);
    } else {
        ASSERT_EQ(result.verdict, Verdict::Multiple);
        EXPECT_FALSE(result.lineSolvable);
        EXPECT_TRUE(contains(result.first));
        EXPECT_TRUE(contains(result.second));
        EXPECT_NE(result.first, result.second);
    }
}

}  // namespace

// The line solver decides exactly the cells that agree across every placement, found here by enumeration.
TEST(CompleteSolverLine, MatchesEveryPlacementOnRandomLines) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 4000; ++trial) {
        const int length = 1 + static_cast<int>(rng() % 12);
        const uint32_t full = (1u << length) - 1;
        const std::vector<uint8_t> runs = RunsOf(rng() & full, length);
        // Known cells: a random subset of some line, sometimes of the clue's own picture, so that both
        // agreeing and contradictory knowledge is tried.
        const uint32_t source = (trial % 3 == 0) ? rng() & full : 0;
        uint32_t pictureBits = 0;
        for (uint32_t bits = 0; bits <= full; ++bits)
            if (RunsOf(bits, length) == runs && (rng() % 4 == 0 || pictureBits == 0)) pictureBits = bits;
        const uint32_t truth = trial % 3 == 0 ? source : pictureBits;
        const uint32_t known = rng() & rng() & full;
        const uint32_t filledIn = truth & known, emptyIn = ~truth & known & full;

        uint32_t canFill = 0, canEmpty = 0;
        bool any = false;
        for (uint32_t bits = 0; bits <= full; ++bits) {
            if ((bits & filledIn) != filledIn || (bits & emptyIn) != 0 || RunsOf(bits, length) != runs) continue;
            any = true;
            canFill |= bits;
            canEmpty |= ~bits & full;
        }
        uint32_t filled = filledIn, empty = emptyIn;
        const bool ok = SolveLine(runs.data(), static_cast<int>(runs.size()), length, filled, empty);
        ASSERT_EQ(ok, any) << "trial " << trial;
        if (!ok) {
            EXPECT_EQ(filled, filledIn);
            EXPECT_EQ(empty, emptyIn);
            continue;
        }
        EXPECT_EQ(filled, full & ~canEmpty) << "trial " << trial;
        EXPECT_EQ(empty, full & ~canFill) << "trial " << trial;
    }
}

TEST(CompleteSolverLine, ClassicOverlapsAndContradictions) {
    struct Case {
        std::vector<uint8_t> runs;
        int length;
        const char* before;  // '.' unknown, '#' filled, 'x' empty
        const char* after;   // "" for no placement
    };
    const Case cases[] = {
        {{8}, 10, "..........", "..######.."},
        {{3, 4}, 8, "........", "###x####"},
        {{}, 5, ".....", "xxxxx"},
        {{}, 5, "..#..", ""},
        {{2}, 5, "..#..", "x.#.x"},
        {{1, 1}, 5, "#...#", "#xxx#"},
        {{3}, 5, "x.#.x", "x###x"},
        {{6}, 5, ".....", ""},
        {{2, 2}, 4, "##..", ""},
        {{1, 2}, 6, "...##.", "..x##x"},
        {{20}, 20, "....................", "####################"},
    };
    for (const Case& c : cases) {
        uint32_t filled = 0, empty = 0;
        for (int i = 0; i < c.length; ++i) {
            if (c.before[i] == '#') filled |= 1u << i;
            if (c.before[i] == 'x') empty |= 1u << i;
        }
        const bool ok = SolveLine(c.runs.data(), static_cast<int>(c.runs.size()), c.length, filled, empty);
        std::string got;
        if (ok)
            for (int i = 0; i < c.length; ++i) got += (filled >> i & 1) ? '#' : (empty >> i & 1) ? 'x' : '.';
        EXPECT_EQ(got, c.after) << "line " << c.before;
    }
}

// Every 4 x 4 picture: pictures with equal clues are exactly the solutions of those clues.
TEST(CompleteSolver, AgreesWithEveryFourByFourPicture) {
    std::map<std::vector<uint8_t>, std::vector<std::array<uint8_t, 400>>> byClues;
    for (uint32_t bits = 0; bits < (1u << 16); ++bits) {
        std::array<uint8_t, 400> grid;
        grid.fill(1);
        for (int i = 0; i < 16; ++i)
            if (bits >> i & 1) grid[(i / 4) * 20 + i % 4] = 0;
        const Clues clues = CluesOf(grid);
        std::vector<uint8_t> key(400);
        std::memcpy(key.data(), clues.rows, 200);
        std::memcpy(key.data() + 200, clues.cols, 200);
        byClues[key].push_back(grid);
    }
    int unique = 0, lineSolvable = 0;
    for (const auto& [key, pictures] : byClues) {
        Clues clues;
        std::memcpy(clues.rows, key.data(), 200);
        std::memcpy(clues.cols, key.data() + 200, 200);
        const CheckResult result = CheckPuzzle(clues.rows, clues.cols, 4, 4);
        ExpectAgrees(result, pictures);
        unique += result.verdict == Verdict::Unique;
        lineSolvable += result.lineSolvable;
    }
    // Both kinds of unique puzzle occur, so the search path was exercised too.
    EXPECT_GT(lineSolvable, 0);
    EXPECT_GT(unique, lineSolvable);
}

// Random 6 x 6 pictures and random (often contradictory) clues against the row-combining brute force.
TEST(CompleteSolver, AgreesWithBruteForceOnRandomSmallPuzzles) {
    std::mt19937 rng(11);
    for (int trial = 0; trial < 600; ++trial) {
        const int width = 3 + static_cast<int>(rng() % 4), height = 3 + static_cast<int>(rng() % 4);
        std::array<uint8_t, 400> grid;
        grid.fill(1);
        const unsigned density = 30 + rng() % 50;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                if (rng() % 100 < density) grid[r * 20 + c] = 0;
        Clues clues = CluesOf(grid);
        if (trial % 4 == 3) {
            // Mix in the columns of another picture: most such clues have no solution.
            std::array<uint8_t, 400> other;
            other.fill(1);
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c)
                    if (rng() % 2) other[r * 20 + c] = 0;
            std::memcpy(clues.cols, CluesOf(other).cols, sizeof clues.cols);
        }
        SCOPED_TRACE("trial " + std::to_string(trial));
        ExpectAgrees(CheckPuzzle(clues.rows, clues.cols, width, height), BruteForce(clues, width, height));
    }
}

TEST(CompleteSolver, TwoByTwoDiagonalHasTwoSolutions) {
    const Clues clues = CluesOf(Picture({"#.", ".#"}));
    const CheckResult result = CheckPuzzle(clues.rows, clues.cols, 2, 2);
    ExpectAgrees(result, {Picture({"#.", ".#"}), Picture({".#", "#."})});
    // The same clues in a full 20 x 20 grid (the rest empty) are just as ambiguous.
    EXPECT_EQ(CheckPuzzle(clues.rows, clues.cols).verdict, Verdict::Multiple);
}

TEST(CompleteSolver, ContradictoryCluesHaveNoSolution) {
    Clues clues{};
    // Rows ask for three picture cells, columns for two.
    clues.rows[0][0] = 2;
    clues.rows[1][0] = 1;
    clues.cols[0][0] = 1;
    clues.cols[1][0] = 1;
    EXPECT_EQ(CheckPuzzle(clues.rows, clues.cols, 2, 2).verdict, Verdict::None);

    // A run longer than its line.
    Clues tooLong{};
    tooLong.rows[0][0] = 6;
    EXPECT_EQ(CheckPuzzle(tooLong.rows, tooLong.cols, 5, 5).verdict, Verdict::None);

    // The totals agree and line logic finds no contradiction; only probing or search shows there is no
    // picture (rows of one 4 x 4 picture, columns of another).
    Clues mixed = CluesOf(Picture({"##..", ".#.#", ".#.#", "..##"}));
    std::memcpy(mixed.cols, CluesOf(Picture({"....", "#..#", "####", ".#.#"})).cols, sizeof mixed.cols);
    ASSERT_TRUE(BruteForce(mixed, 4, 4).empty());
    const CheckResult result = CheckPuzzle(mixed.rows, mixed.cols, 4, 4);
    EXPECT_EQ(result.verdict, Verdict::None);
    EXPECT_GT(result.lineSweeps, 0);
}

TEST(CompleteSolver, TellsLineSolvableFromNeedsSearch) {
    // A filled frame and a letter shape: line logic alone decides every cell.
    const auto frame = Picture({"#####", "#...#", "#.#.#", "#...#", "#####"});
    const Clues frameClues = CluesOf(frame);
    CheckResult result = CheckPuzzle(frameClues.rows, frameClues.cols);
    EXPECT_EQ(result.verdict, Verdict::Unique);
    EXPECT_TRUE(result.lineSolvable);
    EXPECT_GE(result.lineSweeps, 1);
    EXPECT_EQ(AsAnswer(result.first), frame);

    // Unique, but line logic stalls before the end: only probing or search finds it.
    const auto hard = Picture({"###..", "..###", "...#.", "..##.", "##..."});
    const Clues hardClues = CluesOf(hard);
    ASSERT_EQ(BruteForce(hardClues, 5, 5).size(), 1u);
    result = CheckPuzzle(hardClues.rows, hardClues.cols, 5, 5);
    EXPECT_EQ(result.verdict, Verdict::Unique);
    EXPECT_FALSE(result.lineSolvable);
    EXPECT_EQ(AsAnswer(result.first), hard);

    // Line logic on its own: solved for the frame; for the hard picture it stops short, and whatever it
    // decided agrees with the picture.
    EXPECT_TRUE(solver::LineLogic(frameClues.rows, frameClues.cols).solved);
    const solver::LineResult partial = solver::LineLogic(hardClues.rows, hardClues.cols, 5, 5);
    EXPECT_FALSE(partial.contradiction);
    EXPECT_FALSE(partial.solved);
    EXPECT_LT(partial.decided, 25);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (partial.board[r * 20 + c] != 0) {
                EXPECT_EQ(partial.board[r * 20 + c] == 1, hard[r * 20 + c] == 0) << r << "," << c;
            }
}

// Full-size pictures: whatever the verdict, every solution reported has the picture's clues, and a
// unique verdict returns the picture itself.
TEST(CompleteSolver, FullSizeSolutionsReproduceTheClues) {
    std::mt19937 rng(3);
    int verdicts[3] = {};
    for (int trial = 0; trial < 60; ++trial) {
        std::array<uint8_t, 400> grid;
        const unsigned density = 45 + rng() % 30;
        for (uint8_t& cell : grid) cell = rng() % 100 < density ? 0 : 1;
        const Clues clues = CluesOf(grid);
        const CheckResult result = CheckPuzzle(clues.rows, clues.cols);
        ASSERT_NE(result.verdict, Verdict::None);
        ++verdicts[static_cast<int>(result.verdict)];
        const Clues firstClues = CluesOf(AsAnswer(result.first));
        EXPECT_EQ(std::memcmp(&firstClues, &clues, sizeof clues), 0);
        if (result.verdict == Verdict::Unique) {
            EXPECT_EQ(AsAnswer(result.first), grid);
        }
        if (result.verdict == Verdict::Multiple) {
            const Clues secondClues = CluesOf(AsAnswer(result.second));
            EXPECT_EQ(std::memcmp(&secondClues, &clues, sizeof clues), 0);
            EXPECT_NE(result.first, result.second);
        }
    }
    EXPECT_GT(verdicts[static_cast<int>(Verdict::Multiple)], 0);
}

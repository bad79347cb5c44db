// The solver of any size: its line solver against a plain dynamic program on lines up to 100 cells,
// exact counts against brute force on every small picture, known counts of small puzzles, and the same
// answers whatever the order of the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <random>
#include <string>
#include <vector>

#include "solver/nonogram.h"
#include "solver/puzzle_formats.h"

namespace {

using solver::Clues;
using solver::SolveNonogram;
using solver::SolveOptions;
using solver::SolveResult;
using solver::Verdict;

// A reference line solver: can run j end at cell i (prefix) / start at cell i (suffix), cell by cell.
// cells: 0 unknown, 1 filled, 2 empty. Returns false when no placement agrees.
bool ReferenceLine(const std::vector<int>& runs, std::vector<int>& cells) {
    const int n = static_cast<int>(cells.size()), k = static_cast<int>(runs.size());
    // pre[j][i]: runs 0..j-1 placed in cells 0..i-1 (cells up to i-1 accounted for).
    std::vector<std::vector<char>> pre(k + 1, std::vector<char>(n + 1, 0)), suf(k + 1, std::vector<char>(n + 2, 0));
    auto canEmpty = [&](int i) { return cells[i] != 1; };
    auto canFill = [&](int a, int b) {
        for (int i = a; i < b; ++i)
            if (cells[i] == 2) return false;
        return true;
    };
    pre[0][0] = 1;
    for (int i = 1; i <= n; ++i) pre[0][i] = pre[0][i - 1] && canEmpty(i - 1);
    for (int j = 1; j <= k; ++j) {
        const int len = runs[j - 1];
        for (int i = 1; i <= n; ++i) {
            bool ok = pre[j][i - 1] && canEmpty(i - 1);
            const int s = i - len;
            if (!ok && s >= 0 && canFill(s, i)) {
                if (j == 1) ok = pre[0][s];
                else ok = s >= 1 && canEmpty(s - 1) && pre[j - 1][s - 1];
            }
            pre[j][i] = ok;
        }
    }
    if (!pre[k][n]) return false;
    suf[k][n] = 1;
    for (int i = n - 1; i >= 0; --i) suf[k][i] = suf[k][i + 1] && canEmpty(i);
    for (int j = k - 1; j >= 0; --j) {
        const int len = runs[j];
        for (int i = n - 1; i >= 0; --i) {
            bool ok = suf[j][i + 1] && canEmpty(i);
            const int e = i + len;
            if (!ok && e <= n && canFill(i, e)) {
                if (j == k - 1) ok = suf[k][e];
                else ok = e < n && canEmpty(e) && suf[j + 1][e + 1];
            }
            suf[j][i] = ok;
        }
    }
    std::vector<int> out(cells);
    for (int i = 0; i < n; ++i) {
        bool canBeEmpty = false, canBeFilled = false;
        if (canEmpty(i))
            for (int j = 0; j <= k && !canBeEmpty; ++j) canBeEmpty = pre[j][i] && suf[j][i + 1];
        for (int j = 0; j < k && !canBeFilled; ++j) {
            const int len = runs[j];
            for (int s = std::max(0, i - len + 1); s <= i && s + len <= n && !canBeFilled; ++s) {
                if (!canFill(s, s + len)) continue;
                const bool left = j == 0 ? pre[0][s] : (s >= 1 && canEmpty(s - 1) && pre[j][s - 1]);
                const bool right = j == k - 1 ? suf[k][s + len] : (s + len < n && canEmpty(s + len) && suf[j + 1][s + len + 1]);
                canBeFilled = left && right;
            }
        }
        if (!canBeEmpty) out[i] = 1;
        if (!canBeFilled) out[i] = 2;
    }
    cells = out;
    return true;
}

TEST(NonogramLine, AgreesWithAPlainDynamicProgramUpToAHundredCells) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 4000; ++trial) {
        const int n = trial < 2000 ? 1 + static_cast<int>(rng() % 20) : 1 + static_cast<int>(rng() % 100);
        // Runs of a random picture (sometimes another one's, so that contradictions occur), cells known
        // from that picture at random.
        std::vector<int> picture(n);
        const unsigned density = rng() % 100;
        for (int& v : picture) v = rng() % 100 < density;
        std::vector<int> runs;
        for (int i = 0, run = 0; i <= n; ++i) {
            if (i < n && picture[i]) ++run;
            else if (run) runs.push_back(run), run = 0;
        }
        if (trial % 5 == 4) picture.assign(n, 0), picture[rng() % n] = 1;
        std::vector<int> cells(n, 0);
        for (int i = 0; i < n; ++i)
            if (rng() % 4 == 0) cells[i] = picture[i] ? 1 : 2;
        uint64_t f[2] = {0, 0}, e[2] = {0, 0};
        for (int i = 0; i < n; ++i) {
            if (cells[i] == 1) f[i / 64] |= uint64_t(1) << (i % 64);
            if (cells[i] == 2) e[i / 64] |= uint64_t(1) << (i % 64);
        }
        std::vector<int> expected = cells;
        const bool ok = ReferenceLine(runs, expected);
        ASSERT_EQ(solver::SolveLineBits(runs.data(), static_cast<int>(runs.size()), n, f, e), ok) << "trial " << trial;
        if (!ok) continue;
        for (int i = 0; i < n; ++i) {
            const int got = (f[i / 64] >> (i % 64) & 1) ? 1 : (e[i / 64] >> (i % 64) & 1) ? 2 : 0;
            ASSERT_EQ(got, expected[i]) << "trial " << trial << " cell " << i << " of " << n;
        }
    }
}

// Every picture of a few small sizes: the count of pictures with the same clues is the exact count.
TEST(NonogramSolver, CountsEverySmallPictureExactly) {
    for (auto [w, h] : {std::pair{3, 4}, std::pair{4, 3}, std::pair{5, 3}, std::pair{1, 7}, std::pair{4, 4}}) {
        std::map<std::pair<std::vector<std::vector<int>>, std::vector<std::vector<int>>>, std::vector<std::vector<uint8_t>>> byClues;
        for (uint32_t bits = 0; bits < (1u << (w * h)); ++bits) {
            std::vector<uint8_t> picture(static_cast<size_t>(w * h));
            for (int i = 0; i < w * h; ++i) picture[static_cast<size_t>(i)] = (bits >> i & 1) ? 1 : 2;
            const Clues clues = solver::CluesOfPicture(picture, w, h);
            byClues[{clues.rows, clues.columns}].push_back(picture);
        }
        SolveOptions options;
        options.maxSolutions = 1000000;
        for (const auto& [key, pictures] : byClues) {
            Clues clues;
            clues.width = w;
            clues.height = h;
            clues.rows = key.first;
            clues.columns = key.second;
            const SolveResult result = SolveNonogram(clues, options);
            ASSERT_EQ(result.count, static_cast<long long>(pictures.size())) << w << " x " << h;
            ASSERT_EQ(result.verdict, pictures.size() == 1 ? Verdict::Unique : Verdict::Multiple);
            for (const auto& s : result.solutions)
                EXPECT_NE(std::find(pictures.begin(), pictures.end(), s), pictures.end());
            if (result.solutions.size() == 2) {
                EXPECT_NE(result.solutions[0], result.solutions[1]);
            }
        }
    }
}

Clues Uniform(int w, int h, std::vector<int> row, std::vector<int> column) {
    Clues c;
    c.width = w;
    c.height = h;
    c.rows.assign(h, row);
    c.columns.assign(w, column);
    return c;
}

TEST(NonogramSolver, KnownCountsOfSmallPuzzles) {
    const struct {
        Clues clues;
        long long count;
    } cases[] = {
        // One picture cell in every row and column: the permutations, n! of them.
        {Uniform(1, 1, {1}, {1}), 1},
        {Uniform(3, 3, {1}, {1}), 6},
        {Uniform(5, 5, {1}, {1}), 120},
        {Uniform(7, 7, {1}, {1}), 5040},
        // Every row and column one run of 2, or two runs of 1 (counted by enumerating the rows).
        {Uniform(4, 4, {2}, {2}), 2},
        {Uniform(5, 5, {2}, {2}), 0},
        {Uniform(4, 4, {1, 1}, {1, 1}), 2},
        {Uniform(5, 5, {1, 1}, {1, 1}), 16},
        {Uniform(6, 6, {1, 1}, {1, 1}), 722},
        {Uniform(2, 2, {1}, {1}), 2},
        {Uniform(3, 2, {1}, {1}), 0},
        {Uniform(6, 6, {}, {}), 1},
    };
    for (const auto& c : cases) {
        SolveOptions options;
        options.maxSolutions = 100000;
        const SolveResult result = SolveNonogram(c.clues, options);
        EXPECT_EQ(result.count, c.count) << c.clues.width << " x " << c.clues.height;
    }
    // The limit stops the count: 8! = 40320 permutations, counted up to 1000.
    SolveOptions limited;
    limited.maxSolutions = 1000;
    EXPECT_EQ(SolveNonogram(Uniform(8, 8, {1}, {1}), limited).count, 1000);
    // And at the largest size: 100 x 100 permutations are many.
    const SolveResult big = SolveNonogram(Uniform(100, 100, {1}, {1}));
    EXPECT_EQ(big.verdict, Verdict::Multiple);
    EXPECT_EQ(big.solutions.size(), 2u);
}

std::vector<uint8_t> RandomPicture(std::mt19937& rng, int w, int h, unsigned percent) {
    std::vector<uint8_t> p(static_cast<size_t>(w * h));
    for (uint8_t& v : p) v = rng() % 100 < percent ? 1 : 2;
    return p;
}

Clues Transposed(const Clues& c) {
    Clues t;
    t.width = c.height;
    t.height = c.width;
    t.rows = c.columns;
    t.columns = c.rows;
    return t;
}

// Whatever the order of the work (rows or columns first, with or without the line cache), the verdict,
// the count and the solutions are the same; the transposed puzzle has the same verdict and count.
TEST(NonogramSolver, SameAnswersWhateverTheOrderOfTheWork) {
    std::mt19937 rng(21);
    for (int trial = 0; trial < 40; ++trial) {
        const int w = 5 + static_cast<int>(rng() % 26), h = 5 + static_cast<int>(rng() % 26);
        const Clues clues = solver::CluesOfPicture(RandomPicture(rng, w, h, 40 + rng() % 30), w, h);
        SolveOptions base;
        base.maxSolutions = 3;
        const SolveResult reference = SolveNonogram(clues, base);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(w) + " x " + std::to_string(h));
        for (int variant = 0; variant < 3; ++variant) {
            SolveOptions o = base;
            if (variant == 0) o.lineOrder = 1;
            if (variant == 1) o.cache = false;
            if (variant == 2) o.lineOrder = 1, o.cache = false;
            const SolveResult r = SolveNonogram(clues, o);
            EXPECT_EQ(r.verdict, reference.verdict);
            EXPECT_EQ(r.count, reference.count);
            EXPECT_EQ(r.solutions, reference.solutions);
            EXPECT_EQ(r.searchNodes, reference.searchNodes);
        }
        SolveOptions plain = base;
        plain.probing = false;
        EXPECT_EQ(SolveNonogram(clues, plain).count, reference.count);
        const SolveResult t = SolveNonogram(Transposed(clues), base);
        EXPECT_EQ(t.verdict, reference.verdict);
        EXPECT_EQ(t.count, reference.count);
        if (reference.verdict == Verdict::Unique) {
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c)
                    ASSERT_EQ(t.solutions[0][static_cast<size_t>(c * h + r)], reference.solutions[0][static_cast<size_t>(r * w + c)]);
        }
    }
}

// Large puzzles: every solution reported has the clues it was asked for, and a unique verdict returns
// the picture.
TEST(NonogramSolver, LargePuzzlesGiveSolutionsWithTheirClues) {
    std::mt19937 rng(8);
    for (auto [w, h, percent] : {std::tuple{100, 100, 75}, std::tuple{63, 64, 70}, std::tuple{100, 37, 65}, std::tuple{40, 40, 60}}) {
        const std::vector<uint8_t> picture = RandomPicture(rng, w, h, percent);
        const Clues clues = solver::CluesOfPicture(picture, w, h);
        ASSERT_EQ(solver::ValidateClues(clues), "");
        const SolveResult result = SolveNonogram(clues);
        ASSERT_NE(result.verdict, Verdict::None) << w << " x " << h;
        for (const auto& s : result.solutions) {
            const Clues again = solver::CluesOfPicture(s, w, h);
            EXPECT_EQ(again.rows, clues.rows);
            EXPECT_EQ(again.columns, clues.columns);
        }
        if (result.verdict == Verdict::Unique) {
            EXPECT_EQ(result.solutions[0], picture);
        }
    }
    // Clues that contradict each other at full size: the totals differ.
    Clues bad = Uniform(100, 100, {100}, {99});
    EXPECT_EQ(SolveNonogram(bad).verdict, Verdict::None);
}

TEST(NonogramSolver, ValidationNamesTheLine) {
    Clues c = Uniform(5, 5, {1}, {1});
    EXPECT_EQ(solver::ValidateClues(c), "");
    c.rows[2] = {1, 1, 1, 1};
    EXPECT_EQ(solver::ValidateClues(c), "row 3: 4 numbers, more than half the length plus one");
    c.rows[2] = {6};
    EXPECT_EQ(solver::ValidateClues(c), "row 3: the number 6 is not in 1..5");
    EXPECT_NE(solver::ValidateClues(Uniform(101, 5, {}, {})), "");
    EXPECT_NE(solver::ValidateClues(Uniform(0, 5, {}, {})), "");
}

}  // namespace

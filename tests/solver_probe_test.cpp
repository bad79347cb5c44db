// The X and Z keys: the probe cursor, the probe step, and the consistency check's error.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>

#include "puzzle/board.h"
#include "shell/game_state.h"
#include "solver/line_solver.h"
#include "solver/probe.h"
#include "solver/puzzle_text.h"

namespace {

constexpr int At(int row, int column) { return row * 20 + column; }

class ProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        g.scene = AnalyserSolve;
    }
    // Row 10 has the clue 20 and every column the clue 1, but (10, 10) is Crossed: every pass fills row 10
    // over that mark (rule 1 sets the whole line), so a probe of a Blank cell finds a contradiction and
    // crosses the probed cell, which shows where the probe was. (Not quite every probe: a probe cell next
    // to the cross at (10, 10) forms a closed run that the line procedure consumes with the clue.)
    void ContradictionEverywhere() {
        std::memset(g.rowClues, 0, sizeof g.rowClues);
        std::memset(g.columnClues, 0, sizeof g.columnClues);
        g.rowClues[10][0] = 20;
        for (int c = 0; c < 20; ++c) g.columnClues[c][0] = 1;
        std::memset(g.board, Blank, sizeof g.board);
        g.board[At(10, 10)] = Crossed;
    }
    int CountDifferences(const uint8_t before[400]) const {
        int n = 0;
        for (int i = 0; i < 400; ++i) n += before[i] != g.board[i];
        return n;
    }
};

TEST_F(ProbeTest, CursorWalksRowByRowAndWraps) {
    ContradictionEverywhere();
    uint8_t before[400];
    std::memcpy(before, g.board, sizeof before);
    AnalyserKeyX();
    EXPECT_EQ(g.probeRow, 0);
    EXPECT_EQ(g.probeColumn, 1);
    EXPECT_EQ(g.board[At(0, 1)], Crossed);
    EXPECT_EQ(CountDifferences(before), 1);
    for (int press = 2; press <= 19; ++press) AnalyserKeyX();
    EXPECT_EQ(g.probeRow, 0);
    EXPECT_EQ(g.probeColumn, 19);
    EXPECT_EQ(g.board[At(0, 19)], Crossed);
    EXPECT_EQ(g.board[At(1, 0)], Blank);
    AnalyserKeyX();  // the 20th
    EXPECT_EQ(g.probeRow, 1);
    EXPECT_EQ(g.probeColumn, 0);
    EXPECT_EQ(g.board[At(1, 0)], Crossed);
    for (int press = 21; press <= 399; ++press) AnalyserKeyX();
    EXPECT_EQ(g.board[At(0, 0)], Blank);
    AnalyserKeyX();  // the 400th
    EXPECT_EQ(g.probeRow, 0);
    EXPECT_EQ(g.probeColumn, 0);
    EXPECT_EQ(g.board[At(0, 0)], Crossed);
}

TEST_F(ProbeTest, MarkedProbeCellChangesNothing) {
    ContradictionEverywhere();
    g.board[At(3, 4)] = Crossed;
    g.board[At(3, 5)] = Filled;
    g.probeRow = 3;
    g.probeColumn = 3;
    uint8_t before[400];
    std::memcpy(before, g.board, sizeof before);
    AnalyserKeyX();  // probes (3, 4), Crossed
    EXPECT_EQ(CountDifferences(before), 0);
    AnalyserKeyX();  // probes (3, 5), Filled
    EXPECT_EQ(CountDifferences(before), 0);
    AnalyserKeyX();  // probes (3, 6), Blank: crossed
    EXPECT_EQ(CountDifferences(before), 1);
    EXPECT_EQ(g.board[At(3, 6)], Crossed);
}

TEST_F(ProbeTest, ProbeStepRunsOnlyInTheEngineScenes) {
    for (int16_t scene : std::initializer_list<int16_t>{Title, Clear, AnalyserEntry, MakerSave, HowToPlay}) {
        g.scene = scene;
        ContradictionEverywhere();
        uint8_t before[400];
        std::memcpy(before, g.board, sizeof before);
        ProbeStep();
        EXPECT_EQ(CountDifferences(before), 0) << "scene " << scene;
    }
    for (int16_t scene : std::initializer_list<int16_t>{Play, AnalyserSolve, MakerEdit}) {
        g.scene = scene;
        ContradictionEverywhere();
        g.probeRow = 2;
        g.probeColumn = 7;
        ProbeStep();
        EXPECT_EQ(g.board[At(2, 7)], Crossed) << "scene " << scene;
    }
}

// Over random puzzles and boards, consistent with a picture or not: a probe changes at most the probe
// cell, only from Blank to Crossed; on marks that agree with the picture it crosses only empty cells.
TEST_F(ProbeTest, ProbeOnlyEverCrossesTheProbeCell) {
    std::mt19937 rng(4242);
    int crossedOnPictures = 0;
    for (int trial = 0; trial < 300; ++trial) {
        uint8_t picture[400];
        std::bernoulli_distribution on(std::uniform_real_distribution<>(0.2, 0.8)(rng));
        for (uint8_t& v : picture) v = on(rng) ? Filled : Crossed;
        DeriveClues(picture, true);
        const bool agrees = trial % 3 != 0;
        std::bernoulli_distribution known(std::uniform_real_distribution<>(0.3, 0.9)(rng));
        for (int i = 0; i < 400; ++i)
            g.board[i] = agrees ? (known(rng) ? picture[i] : uint8_t{Blank}) : static_cast<uint8_t>(rng() % 3);
        g.probeRow = static_cast<uint8_t>(rng() % 20);
        g.probeColumn = static_cast<uint8_t>(rng() % 20);
        const int P = At(g.probeRow, g.probeColumn);
        uint8_t before[400];
        std::memcpy(before, g.board, sizeof before);
        ProbeStep();
        for (int i = 0; i < 400; ++i) {
            if (i == P) continue;
            ASSERT_EQ(g.board[i], before[i]) << "trial " << trial << ", cell " << i;
        }
        if (g.board[P] != before[P]) {
            ASSERT_EQ(before[P], Blank) << "trial " << trial;
            ASSERT_EQ(g.board[P], Crossed) << "trial " << trial;
            if (agrees) {
                ASSERT_EQ(picture[P], Crossed) << "trial " << trial << ": a picture cell was crossed";
                ++crossedOnPictures;
            }
        }
    }
    // Some probes on agreeing marks did find their contradiction, so the picture check above ran.
    EXPECT_GT(crossedOnPictures, 10);
}

// The probe stops once a pass changes nothing and reuses the results of unchanged lines; both must
// leave it exactly as ten plain passes would: the probe cell is crossed when, after the tenth pass, a
// marked cell differs. The reference also looks after five passes, to make sure the boards include
// probes whose verdict needs the later passes.
TEST_F(ProbeTest, ProbeEqualsTenPlainPasses) {
    std::mt19937 rng(8);
    int detected = 0, late = 0;
    for (int puzzle = 0; puzzle < 150; ++puzzle) {
        uint8_t picture[400];
        std::bernoulli_distribution on(std::uniform_real_distribution<>(0.3, 0.7)(rng));
        for (uint8_t& v : picture) v = on(rng) ? Filled : Crossed;
        DeriveClues(picture, true);
        // Random cells that contradict the clues, marks of the picture, or a board a few passes in.
        const int kind = puzzle % 4;
        std::bernoulli_distribution known(std::uniform_real_distribution<>(0.2, 0.8)(rng));
        uint8_t board[400] = {};
        if (kind == 0)
            for (uint8_t& v : board) v = static_cast<uint8_t>(rng() % 3);
        else if (kind == 1)
            for (int i = 0; i < 400; ++i) board[i] = known(rng) ? picture[i] : uint8_t{Blank};
        else
            for (int pass = 0; pass < 1 + puzzle % 3; ++pass) solver::LinePass(board, g.rowClues, g.columnClues);

        for (int probe = 0; probe < 8; ++probe) {
            int P = static_cast<int>(rng() % 400);
            for (int tries = 0; tries < 400 && kind != 0 && board[P] != Blank; ++tries) P = (P + 1) % 400;
            bool differsAfter[11] = {};
            if (board[P] == Blank) {
                uint8_t plain[400];
                std::memcpy(plain, board, sizeof plain);
                plain[P] = Filled;
                for (int pass = 1; pass <= 10; ++pass) {
                    solver::LinePass(plain, g.rowClues, g.columnClues);
                    for (int i = 0; i < 400; ++i)
                        if (board[i] != Blank && board[i] != plain[i]) differsAfter[pass] = true;
                }
            }
            uint8_t expected[400], probed[400];
            std::memcpy(expected, board, sizeof expected);
            if (differsAfter[10]) expected[P] = Crossed;
            std::memcpy(probed, board, sizeof probed);
            solver::ProbeCell(probed, g.rowClues, g.columnClues, P / 20, P % 20);
            ASSERT_EQ(std::memcmp(probed, expected, sizeof probed), 0) << "puzzle " << puzzle << ", cell " << P;
            detected += differsAfter[10];
            late += differsAfter[10] && !differsAfter[5];
        }
    }
    // The boards reached contradictions found at once and some found only after the fifth pass.
    EXPECT_GT(detected, 20);
    EXPECT_GT(late, 0);
}

// A picture whose board after one pass from blank has a cell, (3, 14), whose trial fill contradicts a
// marked cell only at the eleventh pass: the probe, with its ten passes, leaves it Blank.
TEST_F(ProbeTest, TenPassesAndNoMore) {
    const char* rows[20] = {
        "#....##...#.######.#", "#.....#.#.#.######.#", "#...#......##..#..#.", "######...#.#.#.#.#..",
        ".##.##....#.....###.", ".###.##...##.#...#.#", "....###...##.###.##.", ".#...#.#...#.......#",
        "..##......#.###.##..", "##...#..#.###.....##", ".......##..##...##.#", "...###...##..#####.#",
        "###.##.##...##..#...", "......##.....#.#.#..", "...##....#....#..##.", "..######.###........",
        ".....##...###.#.##.#", ".#....######.#.##.#.", "##...##..#.....#...#", "....##....#..#...###",
    };
    uint8_t picture[400];
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) picture[At(r, c)] = rows[r][c] == '#' ? Filled : Crossed;
    DeriveClues(picture, true);
    uint8_t board[400] = {};
    solver::LinePass(board, g.rowClues, g.columnClues);
    const int P = At(3, 14);
    ASSERT_EQ(board[P], Blank);

    // The fixture as described: no marked cell differs after ten passes, one does after eleven.
    uint8_t plain[400];
    std::memcpy(plain, board, sizeof plain);
    plain[P] = Filled;
    auto differs = [&] {
        for (int i = 0; i < 400; ++i)
            if (board[i] != Blank && board[i] != plain[i]) return true;
        return false;
    };
    for (int pass = 0; pass < 10; ++pass) solver::LinePass(plain, g.rowClues, g.columnClues);
    ASSERT_FALSE(differs());
    solver::LinePass(plain, g.rowClues, g.columnClues);
    ASSERT_TRUE(differs());

    uint8_t probed[400];
    std::memcpy(probed, board, sizeof probed);
    EXPECT_FALSE(solver::ProbeCell(probed, g.rowClues, g.columnClues, 3, 14));
    EXPECT_EQ(std::memcmp(probed, board, sizeof probed), 0);
}

class ConsistencyTest : public ProbeTest {
protected:
    // A board that a pass leaves as it is: row 0 (clue 5) holds the run 0..5 closed by a cross, which the
    // line procedure consumes with its clue and restores; columns 0..5 (clue 1) hold that one cell; every
    // other line is empty and crossed. Row 0 has 6 Filled cells against a clue sum of 5.
    void SixFilledForFive() {
        g.rowClues[0][0] = 5;
        for (int c = 0; c <= 5; ++c) g.columnClues[c][0] = 1;
        for (int i = 0; i < 400; ++i) g.board[i] = Crossed;
        for (int c = 0; c <= 5; ++c) g.board[At(0, c)] = Filled;
    }
};

TEST_F(ConsistencyTest, TooManyFilledCellsRaiseTheError) {
    SixFilledForFive();
    uint8_t before[400];
    std::memcpy(before, g.board, sizeof before);
    AnalyserKeyZ();
    ASSERT_EQ(CountDifferences(before), 0) << solver::FormatBoard(g.board);
    EXPECT_EQ(g.analysisFailed, 1);
}

TEST_F(ConsistencyTest, TooManyCrossedCellsRaiseTheError) {
    // Row 0: clues summing to 18 and three Crossed cells. X probes (0, 1), which is marked, so the board
    // does not change and only the counts speak.
    g.rowClues[0][0] = 9;
    g.rowClues[0][1] = 9;
    g.board[At(0, 0)] = g.board[At(0, 1)] = g.board[At(0, 2)] = Crossed;
    AnalyserKeyX();
    EXPECT_EQ(g.analysisFailed, 1);

    // Two Crossed cells are still allowed.
    ResetGameState();
    g.scene = AnalyserSolve;
    g.rowClues[0][0] = 9;
    g.rowClues[0][1] = 9;
    g.board[At(0, 0)] = g.board[At(0, 1)] = Crossed;
    AnalyserKeyX();
    EXPECT_EQ(g.analysisFailed, 0);
}

// Row 0 (clue 2) holds Filled cells at 0 and 10; columns 0 and 1 have the clue 1; all else is empty.
// One pass settles row 0 to cells 0 and 1, turning the marked cell 10 to Crossed.
class OverwrittenMarkTest : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        g.rowClues[0][0] = 2;
        g.columnClues[0][0] = 1;
        g.columnClues[1][0] = 1;
        g.board[At(0, 0)] = Filled;
        g.board[At(0, 10)] = Filled;
    }
};

TEST_F(OverwrittenMarkTest, FirstCheckAfterAResetComparesNothing) {
    AnalyserKeyZ();
    ASSERT_EQ(g.board[At(0, 10)], Crossed);
    ASSERT_EQ(g.board[At(0, 1)], Filled);
    EXPECT_EQ(g.analysisFailed, 0);
    EXPECT_EQ(g.checkedBoard[At(0, 10)], Crossed);
}

TEST_F(OverwrittenMarkTest, MarkTurnedOverSinceTheLastCheckRaisesTheError) {
    // The last check saw the board as it is now (cell 10 Filled) without finding anything.
    for (int i = 0; i < 400; ++i) g.checkedBoard[i] = g.board[i];
    AnalyserKeyZ();
    ASSERT_EQ(g.board[At(0, 10)], Crossed);
    EXPECT_EQ(g.analysisFailed, 1);
}

TEST_F(OverwrittenMarkTest, KeysNeverClearTheError) {
    for (int i = 0; i < 400; ++i) g.checkedBoard[i] = g.board[i];
    AnalyserKeyZ();
    ASSERT_EQ(g.analysisFailed, 1);
    // The board is now settled and agrees with its clues, yet the error stays.
    for (int press = 0; press < 50; ++press) {
        if (press % 2)
            AnalyserKeyX();
        else
            AnalyserKeyZ();
        ASSERT_EQ(g.analysisFailed, 1) << "press " << press;
    }
}

TEST_F(ConsistencyTest, KeysDoNothingOutsideTheSolveScreen) {
    ContradictionEverywhere();
    g.probeRow = 4;
    g.probeColumn = 9;
    uint8_t before[400];
    std::memcpy(before, g.board, sizeof before);
    for (int16_t scene : std::initializer_list<int16_t>{Title, Play, MakerEdit, AnalyserEntry, Clear}) {
        g.scene = scene;
        AnalyserKeyX();
        AnalyserKeyZ();
        EXPECT_EQ(CountDifferences(before), 0) << "scene " << scene;
        EXPECT_EQ(g.probeRow, 4);
        EXPECT_EQ(g.probeColumn, 9);
        EXPECT_EQ(g.analysisFailed, 0);
        EXPECT_EQ(g.checkedBoard[At(10, 10)], 0);
    }
}

}  // namespace

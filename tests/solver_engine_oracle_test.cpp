// The engine against the oracle written cell by cell as the rules are worded (support/reference_line_engine):
// single lines by the million, whole passes, probes, and key presses with the consistency check's error,
// on lines and boards that agree with a picture, contradict it, or hold nothing but noise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "puzzle/board.h"
#include "shell/game_state.h"
#include "solver/line_solver.h"
#include "solver/probe.h"
#include "support/reference_line_engine.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kScale = 2;  // the sanitizer build runs the same cases, fewer of them
#else
constexpr int kScale = 1;
#endif

using Rng = std::mt19937;

int Uniform(Rng& rng, int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
bool Chance(Rng& rng, double p) { return std::bernoulli_distribution(p)(rng); }

std::string Text(const uint8_t cells[20]) {
    std::string s;
    for (int i = 0; i < 20; ++i) s += cells[i] == Blank ? '.' : cells[i] == Filled ? '#' : cells[i] == Crossed ? 'x' : '?';
    return s;
}

std::string Slots(const uint8_t slots[10]) {
    std::string s;
    for (int k = 0; k < 10; ++k) s += std::to_string(slots[k]) + (k < 9 ? " " : "");
    return s;
}

// The runs of a picture line as left-aligned clue slots.
void RunsOf(const uint8_t picture[20], uint8_t clues[10]) {
    std::memset(clues, 0, 10);
    int k = 0, run = 0;
    for (int i = 0; i <= 20; ++i) {
        if (i < 20 && picture[i] == Filled) {
            ++run;
        } else if (run > 0) {
            clues[k++] = static_cast<uint8_t>(run);
            run = 0;
        }
    }
}

// Clue shapes that particular rules look for: a single clue, a long clue among ones, 1 and c, 1 1 c,
// 2 3 c, 1 2 2 ..., 1 2 ... 2 1, equal first clues, and lists of small or of any numbers.
void ShapedClues(Rng& rng, uint8_t clues[10]) {
    std::memset(clues, 0, 10);
    auto any = [&] { return static_cast<uint8_t>(Uniform(rng, 1, 20)); };
    auto small = [&] { return static_cast<uint8_t>(Uniform(rng, 1, 4)); };
    int n = 0;
    switch (Uniform(rng, 0, 9)) {
        case 0: clues[n++] = any(); break;
        case 1:
            clues[n++] = static_cast<uint8_t>(Uniform(rng, 2, 8));
            for (int k = Uniform(rng, 1, 6); k > 0; --k) clues[n++] = 1;
            if (Chance(rng, 0.5)) std::swap(clues[0], clues[Uniform(rng, 0, n - 1)]);
            break;
        case 2: clues[n++] = 1, clues[n++] = static_cast<uint8_t>(Uniform(rng, 2, 18)); break;
        case 3: clues[n++] = 1, clues[n++] = 1, clues[n++] = static_cast<uint8_t>(Uniform(rng, 1, 9)); break;
        case 4:
            clues[n++] = 2, clues[n++] = 3, clues[n++] = small();
            for (int k = Uniform(rng, 0, 3); k > 0; --k) clues[n++] = small();
            break;
        case 5:
            clues[n++] = 1;
            for (int k = Uniform(rng, 1, 5); k > 0; --k) clues[n++] = 2;
            if (Chance(rng, 0.6)) clues[n++] = 1;
            if (Chance(rng, 0.3)) clues[n++] = 2;
            break;
        case 6: clues[0] = clues[1] = static_cast<uint8_t>(Uniform(rng, 1, 6)), n = 2; break;
        case 7:
            for (int k = Uniform(rng, 1, 10); k > 0; --k) clues[n++] = small();
            break;
        default:
            for (int k = Uniform(rng, 0, 10); k > 0; --k) clues[n++] = any();
            break;
    }
}

// One line and its clue slots as the pass hands them to the line procedure.
struct LineCase {
    uint8_t cells[20];
    uint8_t slots[10];
    bool reversed;
};

LineCase RandomLine(Rng& rng) {
    LineCase c{};
    uint8_t picture[20], clues[10];
    for (uint8_t& v : picture) v = Chance(rng, 0.5) ? Filled : Crossed;
    const int clueKind = Uniform(rng, 0, 2);
    if (clueKind == 0) {
        const double density = std::uniform_real_distribution<>(0.05, 0.95)(rng);
        for (uint8_t& v : picture) v = Chance(rng, density) ? Filled : Crossed;
        RunsOf(picture, clues);
    } else {
        ShapedClues(rng, clues);
        if (clueKind == 1) {
            // A picture of these clues where they fit, laid out from a random start with random gaps.
            for (uint8_t& v : picture) v = Crossed;
            int p = Uniform(rng, 0, 3);
            for (int k = 0; k < 10 && clues[k] != 0; ++k, ++p) {
                p += Uniform(rng, 0, 2);
                for (int j = 0; j < clues[k] && p < 20; ++j) picture[p++] = Filled;
            }
        }
    }
    switch (Uniform(rng, 0, 3)) {
        case 0: {  // part of the picture known, now and then a mark turned over
            const double known = std::uniform_real_distribution<>(0.0, 1.0)(rng);
            const double flip = Chance(rng, 0.3) ? 0.05 : 0.0;
            for (int i = 0; i < 20; ++i) {
                c.cells[i] = Chance(rng, known) ? picture[i] : uint8_t{Blank};
                if (c.cells[i] != Blank && Chance(rng, flip)) c.cells[i] = c.cells[i] == Filled ? Crossed : Filled;
            }
            break;
        }
        case 1: {  // stretches of one value each
            int i = 0;
            while (i < 20) {
                const uint8_t v = static_cast<uint8_t>(Uniform(rng, 0, 2));
                for (int len = Uniform(rng, 1, 5); len > 0 && i < 20; --len) c.cells[i++] = v;
            }
            break;
        }
        case 2: {  // noise in random proportions
            const int wb = Uniform(rng, 0, 10), wf = Uniform(rng, 0, 10), wx = Uniform(rng, 0, 10);
            std::discrete_distribution<int> value({double(wb) + 0.1, double(wf), double(wx)});
            for (uint8_t& v : c.cells) v = static_cast<uint8_t>(value(rng));
            break;
        }
        default:  // almost finished: the picture with a few Blank cells
            for (int i = 0; i < 20; ++i) c.cells[i] = Chance(rng, 0.15) ? uint8_t{Blank} : picture[i];
            break;
    }
    // Now and then a byte that is none of the three values, which tests of every value read as false.
    if (Chance(rng, 0.01)) c.cells[Uniform(rng, 0, 19)] = static_cast<uint8_t>(Uniform(rng, 3, 255));
    // Clue slots as a direction reads them: reversed lines from slot 9; now and then gaps between slots.
    c.reversed = Chance(rng, 0.5);
    for (int k = 0; k < 10; ++k) c.slots[k] = c.reversed ? clues[9 - k] : clues[k];
    if (Chance(rng, 0.02)) std::shuffle(c.slots, c.slots + 10, rng);
    if (c.reversed) {
        uint8_t cells[20];
        for (int i = 0; i < 20; ++i) cells[i] = c.cells[19 - i];
        std::memcpy(c.cells, cells, 20);
    }
    return c;
}

TEST(EngineOracle, SingleLinesGiveTheOraclesCells) {
    Rng rng(160601);
    int changed = 0;
    // NUMORIKA_ORACLE_LINES asks for another count, for a deeper run by hand.
    const char* asked = std::getenv("NUMORIKA_ORACLE_LINES");
    const int lines = asked ? std::atoi(asked) : 500000 / kScale;
    for (int trial = 0; trial < lines; ++trial) {
        const LineCase c = RandomLine(rng);
        uint8_t fast[20], plain[20];
        std::memcpy(fast, c.cells, 20);
        std::memcpy(plain, c.cells, 20);
        solver::LineProcedure(fast, c.slots, c.reversed);
        reference::LineProcedure(plain, c.slots, c.reversed);
        if (std::memcmp(fast, plain, 20) == 0) {
            changed += std::memcmp(c.cells, plain, 20) != 0;
            continue;
        }
        FAIL() << "engine " << Text(fast) << ", oracle " << Text(plain) << "; trial " << trial << (c.reversed ? " reversed" : "") << ", slots "
               << Slots(c.slots) << ", cells " << Text(c.cells);
    }
    // Most lines gave the rules something to do.
    EXPECT_GT(changed, lines / 2);
}

// A random 20 x 20 picture's clues, or clues that fit no picture (random clue lines of any shape).
void RandomClues(Rng& rng, uint8_t picture[400], bool contradictory) {
    const double density = std::uniform_real_distribution<>(0.2, 0.8)(rng);
    for (int i = 0; i < 400; ++i) picture[i] = Chance(rng, density) ? Filled : Crossed;
    DeriveClues(picture, true);
    if (!contradictory) return;
    for (int line = 0; line < 40; ++line) {
        if (!Chance(rng, 0.3)) continue;
        uint8_t(&slots)[10] = line < 20 ? g.rowClues[line] : g.columnClues[line - 20];
        ShapedClues(rng, slots);
    }
}

void RandomBoard(Rng& rng, const uint8_t picture[400], uint8_t board[400]) {
    const int kind = Uniform(rng, 0, 3);
    const double known = std::uniform_real_distribution<>(0.0, 0.9)(rng);
    for (int i = 0; i < 400; ++i) {
        if (kind == 0) board[i] = Chance(rng, known) ? picture[i] : uint8_t{Blank};
        if (kind == 1) board[i] = static_cast<uint8_t>(Uniform(rng, 0, 2));
        if (kind == 2) board[i] = Chance(rng, 0.1) ? uint8_t{Blank} : picture[i];
        if (kind == 3) board[i] = Blank;
    }
    if (kind == 3)
        for (int pass = Uniform(rng, 0, 3); pass > 0; --pass) reference::LinePass(board, g.rowClues, g.columnClues);
    // Now and then a few bytes that are none of the three values.
    if (Chance(rng, 0.1))
        for (int n = Uniform(rng, 1, 6); n > 0; --n) board[Uniform(rng, 0, 399)] = static_cast<uint8_t>(Uniform(rng, 3, 255));
}

// Passes in a row, in every way the engine can run them: plain, with finished lines skipped, with the
// results of earlier passes kept, and as the game's Z key runs them.
TEST(EngineOracle, PassesGiveTheOraclesBoards) {
    Rng rng(160602);
    ResetGameState();
    g.scene = AnalyserSolve;
    for (int trial = 0; trial < 400 / kScale; ++trial) {
        uint8_t picture[400], plain[400];
        RandomClues(rng, picture, trial % 3 == 2);
        RandomBoard(rng, picture, plain);
        uint8_t every[400], skipping[400], kept[400];
        std::memcpy(every, plain, 400);
        std::memcpy(skipping, plain, 400);
        std::memcpy(kept, plain, 400);
        std::memcpy(g.board, plain, 400);
        solver::PassMemo memo;
        for (int pass = 0; pass < 5; ++pass) {
            reference::LinePass(plain, g.rowClues, g.columnClues);
            solver::LinePass(every, g.rowClues, g.columnClues, nullptr, false);
            solver::LinePass(skipping, g.rowClues, g.columnClues, nullptr, true);
            solver::LinePass(kept, g.rowClues, g.columnClues, &memo, true);
            LineSolver();
            ASSERT_EQ(std::memcmp(plain, every, 400), 0) << "trial " << trial << " pass " << pass;
            ASSERT_EQ(std::memcmp(plain, skipping, 400), 0) << "trial " << trial << " pass " << pass;
            ASSERT_EQ(std::memcmp(plain, kept, 400), 0) << "trial " << trial << " pass " << pass;
            ASSERT_EQ(std::memcmp(plain, g.board, 400), 0) << "trial " << trial << " pass " << pass;
        }
    }
}

TEST(EngineOracle, ProbesGiveTheOraclesVerdicts) {
    Rng rng(160603);
    ResetGameState();
    int crossed = 0;
    for (int trial = 0; trial < 120 / kScale; ++trial) {
        uint8_t picture[400], board[400];
        RandomClues(rng, picture, trial % 3 == 2);
        RandomBoard(rng, picture, board);
        for (int probe = 0; probe < 8; ++probe) {
            const int P = Uniform(rng, 0, 399);
            uint8_t fast[400], plain[400];
            std::memcpy(fast, board, 400);
            std::memcpy(plain, board, 400);
            const bool a = solver::ProbeCell(fast, g.rowClues, g.columnClues, P / 20, P % 20);
            const bool b = reference::ProbeCell(plain, g.rowClues, g.columnClues, P / 20, P % 20);
            ASSERT_EQ(a, b) << "trial " << trial << ", cell " << P;
            ASSERT_EQ(std::memcmp(fast, plain, 400), 0) << "trial " << trial << ", cell " << P;
            crossed += b;
        }
    }
    EXPECT_GT(crossed, 10);
}

// The consistency check as worded, over the oracle's boards.
void OracleCheck(const uint8_t board[400], int32_t checked[400], int& failed) {
    for (int c = 0; c < 400; ++c)
        if (checked[c] != 0 && checked[c] != board[c]) {
            failed = 1;
            break;
        }
    for (int c = 0; c < 400; ++c) checked[c] = board[c];
    for (int line = 0; line < 40; ++line) {
        const uint8_t* clues = line < 20 ? g.rowClues[line] : g.columnClues[line - 20];
        int T = 0, filled = 0, crossed = 0;
        for (int k = 0; k < 10; ++k) T += clues[k];
        for (int i = 0; i < 20; ++i) {
            const uint8_t v = line < 20 ? board[line * 20 + i] : board[i * 20 + line - 20];
            filled += v == Filled;
            crossed += v == Crossed;
        }
        if (T < filled || 20 - T < crossed) failed = 1;
    }
}

// Sequences of X and Z from a blank board, as the analyser's user presses them: the board, the probe
// cursor, the checked board and the error flag follow the oracle key after key.
TEST(EngineOracle, KeyPressesGiveTheOraclesBoardsAndErrors) {
    Rng rng(160604);
    int failedRuns = 0, cleanRuns = 0;
    for (int trial = 0; trial < 80 / kScale; ++trial) {
        ResetGameState();
        g.scene = AnalyserSolve;
        uint8_t picture[400];
        RandomClues(rng, picture, trial % 2 == 1);
        std::memset(g.board, Blank, sizeof g.board);
        uint8_t board[400] = {};
        int32_t checked[400] = {};
        int failed = 0, row = 0, column = 0;
        for (int press = 0; press < 40; ++press) {
            if (Chance(rng, 0.4)) {
                AnalyserKeyZ();
                reference::LinePass(board, g.rowClues, g.columnClues);
            } else {
                // Jump the cursor now and then, so that probes reach the whole board.
                if (Chance(rng, 0.3)) {
                    g.probeRow = static_cast<uint8_t>(Uniform(rng, 0, 19));
                    g.probeColumn = static_cast<uint8_t>(Uniform(rng, 0, 19));
                    row = g.probeRow, column = g.probeColumn;
                }
                AnalyserKeyX();
                if (++column == 20) column = 0, row = (row + 1) % 20;
                reference::ProbeCell(board, g.rowClues, g.columnClues, row, column);
            }
            OracleCheck(board, checked, failed);
            ASSERT_EQ(std::memcmp(board, g.board, 400), 0) << "trial " << trial << " press " << press;
            ASSERT_EQ(std::memcmp(checked, g.checkedBoard, sizeof checked), 0) << "trial " << trial;
            ASSERT_EQ(failed, g.analysisFailed) << "trial " << trial << " press " << press;
        }
        (failed ? failedRuns : cleanRuns)++;
    }
    // Both outcomes occurred.
    EXPECT_GT(failedRuns, 0);
    EXPECT_GT(cleanRuns, 0);
}

}  // namespace

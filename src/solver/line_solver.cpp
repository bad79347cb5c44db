// The line procedure (consume completed runs at both ends, then the 52 rules) and the four-direction pass.
#include "solver/line_solver.h"

#include <bit>
#include <cstring>

#include "shell/game_state.h"
#include "solver/line_rules.h"

namespace solver {

const LineRule kLineRules[52] = {
    Rule01, Rule02, Rule03, Rule04, Rule05, Rule06, Rule07, Rule08, Rule09, Rule10, Rule11, Rule12, Rule13,
    Rule14, Rule15, Rule16, Rule17, Rule18, Rule19, Rule20, Rule21, Rule22, Rule23, Rule24, Rule25, Rule26,
    Rule27, Rule28, Rule29, Rule30, Rule31, Rule32, Rule33, Rule34, Rule35, Rule36, Rule37, Rule38, Rule39,
    Rule40, Rule41, Rule42, Rule43, Rule44, Rule45, Rule46, Rule47, Rule48, Rule49, Rule50, Rule51, Rule52,
};

namespace {

// Moves the zero slots of the clues to the back, keeping the order of the numbers. (Ten sweeps that swap
// a 0 with its right neighbour pack ten slots completely; one stable compaction gives the same slots.)
void PackClues(uint8_t C[10]) {
    int to = 0;
    for (int j = 0; j < 10; ++j)
        if (C[j] != 0) C[to++] = C[j];
    while (to < 10) C[to++] = 0;
}

// Completed runs closed by a cross at the start of the line are the first clues: they are held as
// crosses (K) and their clues removed.
void ConsumeAtStart(WorkLine& w) {
    int c = 0;
    for (int s = 0; s <= 18; ++s) {
        if (w.IsBlank(s)) break;
        if (w.IsFilled(s) && w.IsCrossed(s + 1)) {
            const uint32_t run = WorkLine::Range(s - w.RunEndingAt(s) + 1, s);
            w.SetMask(run, Crossed);
            w.K |= run;
            if (c <= 9) w.C[c] = 0;
            ++c;
        }
    }
    PackClues(w.C);
}

// The same at the end of the line, against the last clues. Runs beyond the clues left are still held.
void ConsumeAtEnd(WorkLine& w) {
    int c = 0;
    for (int k = 9; k >= 0; --k)
        if (w.C[k] != 0) {
            c = k;
            break;
        }
    for (int s = 19; s >= 1; --s) {
        if (w.IsBlank(s)) break;
        if (w.IsFilled(s) && w.IsCrossed(s - 1)) {
            const uint32_t run = WorkLine::Range(s, s + w.RunFrom(s) - 1);
            w.SetMask(run, Crossed);
            w.K |= run;
            if (c >= 0) w.C[c] = 0;
            --c;
        }
    }
}

void ComputeMeasures(WorkLine& w) {
    w.F = std::countr_one(w.crossed);
    w.n = 0;
    w.MAX = 0;
    w.MIN = 0;
    for (int k = 0; k < 10; ++k) {
        const int c = w.C[k];
        if (c == 0) continue;
        ++w.n;
        if (c > w.MAX) w.MAX = c;
        if (w.MIN == 0 || c < w.MIN) w.MIN = c;
    }
}

// Board index of working cell i of line r in direction d.
int CellIndex(int d, int r, int i) {
    switch (d) {
        case 0: return r * 20 + i;
        case 1: return r * 20 + (19 - i);
        case 2: return i * 20 + r;
        default: return (19 - i) * 20 + r;
    }
}

}  // namespace

void LineProcedure(uint8_t cells[20], const uint8_t clues[10], bool reversed) {
    WorkLine w;
    w.Load(cells);
    for (int k = 0; k < 10; ++k) w.C[k] = clues[k];
    if (reversed) PackClues(w.C);
    ConsumeAtStart(w);
    ConsumeAtEnd(w);
    ComputeMeasures(w);
    for (LineRule rule : kLineRules) rule(w);
    w.SetMask(w.K, Filled);
    w.Store(cells);
}

bool FinishedAsClued(const uint8_t board[400], int first, int step, const uint8_t clues[10]) {
    int k = 0, run = 0;
    for (int i = 0; i <= 20; ++i) {
        const uint8_t v = i < 20 ? board[first + i * step] : static_cast<uint8_t>(Crossed);
        if (v == Blank) return false;
        if (v == Filled) {
            ++run;
            continue;
        }
        if (run == 0) continue;
        if (k == 10 || clues[k] != run) return false;
        ++k;
        run = 0;
    }
    for (; k < 10; ++k)
        if (clues[k] != 0) return false;
    return true;
}

void LinePass(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10],
              PassMemo* memo, bool skipFinished) {
    for (int d = 0; d < 4; ++d) {
        const bool reversed = d == 1 || d == 3;
        const uint8_t(*table)[10] = d < 2 ? rowClues : columnClues;
        for (int r = 0; r < 20; ++r) {
            // A finished line that reads as its clues is left as it is by the procedure.
            if (skipFinished && FinishedAsClued(board, d < 2 ? r * 20 : r, d < 2 ? 1 : 20, table[r])) continue;
            const int line = d * 20 + r;
            uint8_t cells[20], clues[10];
            for (int i = 0; i < 20; ++i) cells[i] = board[CellIndex(d, r, i)];
            if (memo && memo->known[line] && std::memcmp(memo->in[line], cells, 20) == 0) {
                std::memcpy(cells, memo->out[line], 20);
            } else {
                if (memo) std::memcpy(memo->in[line], cells, 20);
                for (int k = 0; k < 10; ++k) clues[k] = table[r][reversed ? 9 - k : k];
                LineProcedure(cells, clues, reversed);
                if (memo) {
                    std::memcpy(memo->out[line], cells, 20);
                    memo->known[line] = 1;
                }
            }
            for (int i = 0; i < 20; ++i) board[CellIndex(d, r, i)] = cells[i];
        }
    }
}

}  // namespace solver

void LineSolver() {
    if (g.scene != Play && g.scene != AnalyserSolve && g.scene != MakerEdit) return;
    // Lines read with the same cells as in an earlier pass over the same clues reuse that result.
    static solver::PassMemo memo;
    static uint8_t memoRows[20][10], memoColumns[20][10];
    if (std::memcmp(memoRows, g.rowClues, sizeof memoRows) != 0 ||
        std::memcmp(memoColumns, g.columnClues, sizeof memoColumns) != 0) {
        std::memcpy(memoRows, g.rowClues, sizeof memoRows);
        std::memcpy(memoColumns, g.columnClues, sizeof memoColumns);
        std::memset(memo.known, 0, sizeof memo.known);
    }
    solver::LinePass(g.board, g.rowClues, g.columnClues, &memo);
}

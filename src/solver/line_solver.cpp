// The line procedure (consume completed runs at both ends, then the 52 rules) and the four-direction pass.
#include "solver/line_solver.h"

#include <bit>
#include <cstring>

#include "shell/game_state.h"
#include "solver/line_rules.h"

namespace solver {


namespace {

// Moves the zero slots of the clues to the back, keeping the order of the numbers. (Ten sweeps that swap
// a 0 with its right neighbour pack ten slots completely; one stable compaction gives the same slots.)
void PackClues(uint8_t C[10]) {
    uint8_t packed[10] = {};
    int to = 0;
    for (int j = 0; j < 10; ++j) {  // a 0 is written where the next number goes, so it is overwritten
        packed[to] = C[j];
        to += C[j] != 0;
    }
    std::memcpy(C, packed, 10);
}
// Completed runs closed by a cross at the start of the line, before its first Blank cell, are the first
// clues: they are held as crosses (K) and their clues removed. Consuming a run changes none of the cells
// that tell where the next one ends, so the ends can be found at once.
void ConsumeAtStart(WorkLine& w) {
    const int firstBlank = w.blank ? std::countr_zero(w.blank) : 20;
    const uint32_t ends = w.filled & (w.crossed >> 1) & WorkLine::Range(0, std::min(firstBlank - 1, 18));
    int c = 0;
    for (uint32_t m = ends; m != 0; m &= m - 1, ++c) {
        const int s = std::countr_zero(m);
        w.K |= WorkLine::Range(s - w.RunEndingAt(s) + 1, s);
        if (c <= 9) w.C[c] = 0;
    }
    w.SetMask(w.K, Crossed);
    PackClues(w.C);
}

// The same at the end of the line, from the last clue backwards. Runs beyond the clues left are still held.
void ConsumeAtEnd(WorkLine& w) {
    int c = 0;  // the last non-zero slot, 0 if none
    for (int k = 0; k < 10; ++k) c = w.C[k] != 0 ? k : c;
    const int lastBlank = w.blank ? 31 - std::countl_zero(w.blank) : -1;
    const uint32_t starts = w.filled & (w.crossed << 1) & WorkLine::Range(std::max(lastBlank + 1, 1), 19);
    uint32_t held = 0;
    for (uint32_t m = starts; m != 0; --c) {
        const int s = 31 - std::countl_zero(m);
        m &= ~(1u << s);
        held |= WorkLine::Range(s, s + w.RunFrom(s) - 1);
        if (c >= 0) w.C[c] = 0;
    }
    w.SetMask(held, Crossed);
    w.K |= held;
}

// The 20-bit masks reversed (bit i to bit 19 - i), for the directions read from the end.
struct Reversal {
    uint16_t ten[1024];
    constexpr Reversal() : ten() {
        for (int v = 0; v < 1024; ++v) {
            int r = 0;
            for (int i = 0; i < 10; ++i)
                if (v >> i & 1) r |= 1 << (9 - i);
            ten[v] = static_cast<uint16_t>(r);
        }
    }
};
constexpr Reversal kReversal;
uint32_t Reverse20(uint32_t m) { return uint32_t{kReversal.ten[m & 1023]} << 10 | kReversal.ten[m >> 10 & 1023]; }

// The line procedure on a line whose cells are already in w, in working order; clues as in LineProcedure.
void RunProcedure(WorkLine& w, const uint8_t clues[10], bool reversed) {
    for (int k = 0; k < 10; ++k) w.C[k] = clues[k];
    if (reversed) PackClues(w.C);
    ConsumeAtStart(w);
    ConsumeAtEnd(w);
    w.Measure();
    ApplyRules01To28(w);
    ApplyRules29To52(w);
    w.SetMask(w.K, Filled);
}

// A line given as masks in board order has no Blank cell, no cell of another value, and its runs are the
// clue slots, left-aligned with 0 after the last.
bool FinishedMasks(uint32_t filled, uint32_t crossed, const uint8_t clues[10]) {
    if ((filled | crossed) != WorkLine::kLine) return false;
    int k = 0;
    for (uint32_t m = filled; m != 0; ++k) {
        const int start = std::countr_zero(m);
        const int length = std::countr_one(m >> start);
        if (k == 10 || clues[k] != length) return false;
        m &= ~(((1u << length) - 1) << start);
    }
    for (; k < 10; ++k)
        if (clues[k] != 0) return false;
    return true;
}

// The board's lines as masks: bit j of line r is cell j of row r (or of column r).
struct LineMasks {
    uint32_t filled[20], crossed[20], blank[20];
};

void RowsOf(const uint8_t board[400], LineMasks& rows) {
    for (int r = 0; r < 20; ++r) {
        uint32_t f = 0, x = 0, b = 0;
        for (int c = 0; c < 20; ++c) {
            const uint8_t v = board[r * 20 + c];
            f |= uint32_t{v == Filled} << c;
            x |= uint32_t{v == Crossed} << c;
            b |= uint32_t{v == Blank} << c;
        }
        rows.filled[r] = f, rows.crossed[r] = x, rows.blank[r] = b;
    }
}

void Transpose(const uint32_t in[20], uint32_t out[20]) {
    for (int j = 0; j < 20; ++j) out[j] = 0;
    for (int r = 0; r < 20; ++r)
        for (uint32_t m = in[r]; m != 0; m &= m - 1) out[std::countr_zero(m)] |= 1u << r;
}

// The four cells of a nibble of a mask as bytes 0 or 1, in cell order.
struct Spread {
    uint8_t nibble[16][4];
    constexpr Spread() : nibble() {
        for (int v = 0; v < 16; ++v)
            for (int i = 0; i < 4; ++i) nibble[v][i] = static_cast<uint8_t>(v >> i & 1);
    }
};
constexpr Spread kSpread;

// Writes the column masks back. Cells in no mask keep the value they had (the rules never wrote them);
// without such cells every cell is Filled, Crossed or Blank and rows are written four cells at a time.
void WriteColumns(const LineMasks& columns, bool odd, uint8_t board[400]) {
    uint32_t filled[20], crossed[20];
    Transpose(columns.filled, filled);
    Transpose(columns.crossed, crossed);
    if (!odd) {
        for (int r = 0; r < 20; ++r)
            for (int q = 0; q < 5; ++q) {
                // Bytes of 0 or 1 shifted by one stay within their byte: Filled 1, Crossed 2, Blank 0.
                uint32_t f, x;
                std::memcpy(&f, kSpread.nibble[filled[r] >> 4 * q & 15], 4);
                std::memcpy(&x, kSpread.nibble[crossed[r] >> 4 * q & 15], 4);
                const uint32_t cells = f | x << 1;
                std::memcpy(board + r * 20 + q * 4, &cells, 4);
            }
        return;
    }
    uint32_t blank[20];
    Transpose(columns.blank, blank);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            const uint32_t bit = 1u << c;
            uint8_t& v = board[r * 20 + c];
            if (filled[r] & bit) v = Filled;
            else if (crossed[r] & bit) v = Crossed;
            else if (blank[r] & bit) v = Blank;
        }
}

// One direction over the 20 lines held in lines (rows for directions 0 and 1, columns for 2 and 3).
void PassDirection(int d, LineMasks& lines, const uint8_t table[20][10], PassMemo* memo, bool skipFinished) {
    const bool reversed = d == 1 || d == 3;
    for (int r = 0; r < 20; ++r) {
        uint32_t& f = lines.filled[r];
        uint32_t& x = lines.crossed[r];
        uint32_t& b = lines.blank[r];
        // A finished line that reads as its clues is left as it is by the procedure.
        if (skipFinished && b == 0 && FinishedMasks(f, x, table[r])) continue;
        const int line = d * 20 + r;
        if (memo && memo->known[line] && memo->in[line][0] == f && memo->in[line][1] == x &&
            memo->in[line][2] == b) {
            f = memo->out[line][0], x = memo->out[line][1], b = memo->out[line][2];
            continue;
        }
        if (memo) memo->in[line][0] = f, memo->in[line][1] = x, memo->in[line][2] = b;
        WorkLine w;
        uint8_t clues[10];
        if (reversed) {
            w.filled = Reverse20(f), w.crossed = Reverse20(x), w.blank = Reverse20(b);
            for (int k = 0; k < 10; ++k) clues[k] = table[r][9 - k];
        } else {
            w.filled = f, w.crossed = x, w.blank = b;
            for (int k = 0; k < 10; ++k) clues[k] = table[r][k];
        }
        RunProcedure(w, clues, reversed);
        if (reversed) {
            f = Reverse20(w.filled), x = Reverse20(w.crossed), b = Reverse20(w.blank);
        } else {
            f = w.filled, x = w.crossed, b = w.blank;
        }
        if (memo) {
            memo->out[line][0] = f, memo->out[line][1] = x, memo->out[line][2] = b;
            memo->known[line] = 1;
        }
    }
}

}  // namespace

void LineProcedure(uint8_t cells[20], const uint8_t clues[10], bool reversed) {
    WorkLine w;
    w.Load(cells);
    RunProcedure(w, clues, reversed);
    w.Store(cells);
}

bool FinishedAsClued(const uint8_t board[400], int first, int step, const uint8_t clues[10]) {
    uint32_t filled = 0, crossed = 0;
    for (int i = 0; i < 20; ++i) {
        const uint8_t v = board[first + i * step];
        filled |= uint32_t{v == Filled} << i;
        crossed |= uint32_t{v == Crossed} << i;
    }
    return FinishedMasks(filled, crossed, clues);
}

void LinePass(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10],
              PassMemo* memo, bool skipFinished) {
    // Rows change only in directions 0 and 1 and columns only in 2 and 3, so the board is read as row
    // masks once, turned into column masks between the two halves, and written back at the end.
    LineMasks rows, columns;
    RowsOf(board, rows);
    uint32_t odd = 0;  // cells of no cell value anywhere on the board
    for (int r = 0; r < 20; ++r) odd |= WorkLine::kLine & ~(rows.filled[r] | rows.crossed[r] | rows.blank[r]);
    PassDirection(0, rows, rowClues, memo, skipFinished);
    PassDirection(1, rows, rowClues, memo, skipFinished);
    Transpose(rows.filled, columns.filled);
    Transpose(rows.crossed, columns.crossed);
    if (odd) {
        Transpose(rows.blank, columns.blank);
    } else {
        for (int c = 0; c < 20; ++c) columns.blank[c] = WorkLine::kLine & ~(columns.filled[c] | columns.crossed[c]);
    }
    PassDirection(2, columns, columnClues, memo, skipFinished);
    PassDirection(3, columns, columnClues, memo, skipFinished);
    WriteColumns(columns, odd != 0, board);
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

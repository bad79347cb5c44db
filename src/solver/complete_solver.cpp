// The complete solver: an exact line solver by dynamic programming, iterated over rows and columns,
// then probing and a backtracking search that counts solutions up to two.
#include "solver/complete_solver.h"

#include <bit>
#include <algorithm>
#include <cassert>

namespace solver {

namespace {

constexpr int kMaxLine = 20;
constexpr int kMaxRuns = 10;

// Cells a..b-1 as a bit mask; empty when b <= a.
constexpr uint32_t Span(int a, int b) { return b <= a ? 0u : ((b >= 32 ? ~0u : (1u << b) - 1u) & ~((1u << a) - 1u)); }

// Known cells of the whole puzzle, kept twice (by rows and by columns) so that every line is one mask pair.
struct Grid {
    uint32_t rowFilled[20];
    uint32_t rowEmpty[20];
    uint32_t colFilled[20];
    uint32_t colEmpty[20];
};

struct Puzzle {
    int width = 0, height = 0;
    uint8_t rowRuns[20][kMaxRuns];
    int rowCount[20];
    uint8_t colRuns[20][kMaxRuns];
    int colCount[20];
};

struct Stats {
    int sweeps = 0;
    int updates = 0;
};

// Runs line logic to its fixed point starting from the dirty rows and columns. Returns false on a
// contradiction. Sweeps alternate all dirty rows, then all dirty columns.
bool Propagate(const Puzzle& p, Grid& grid, uint32_t dirtyRows, uint32_t dirtyCols, Stats* stats) {
    while (dirtyRows | dirtyCols) {
        bool changed = false;
        while (dirtyRows) {
            const int r = std::countr_zero(dirtyRows);
            dirtyRows &= dirtyRows - 1;
            uint32_t f = grid.rowFilled[r], e = grid.rowEmpty[r];
            if (!SolveLine(p.rowRuns[r], p.rowCount[r], p.width, f, e)) return false;
            uint32_t newF = f & ~grid.rowFilled[r], newE = e & ~grid.rowEmpty[r];
            if (!(newF | newE)) continue;
            changed = true;
            if (stats) ++stats->updates;
            grid.rowFilled[r] = f;
            grid.rowEmpty[r] = e;
            dirtyCols |= newF | newE;
            for (; newF; newF &= newF - 1) grid.colFilled[std::countr_zero(newF)] |= 1u << r;
            for (; newE; newE &= newE - 1) grid.colEmpty[std::countr_zero(newE)] |= 1u << r;
        }
        while (dirtyCols) {
            const int c = std::countr_zero(dirtyCols);
            dirtyCols &= dirtyCols - 1;
            uint32_t f = grid.colFilled[c], e = grid.colEmpty[c];
            if (!SolveLine(p.colRuns[c], p.colCount[c], p.height, f, e)) return false;
            uint32_t newF = f & ~grid.colFilled[c], newE = e & ~grid.colEmpty[c];
            if (!(newF | newE)) continue;
            changed = true;
            if (stats) ++stats->updates;
            grid.colFilled[c] = f;
            grid.colEmpty[c] = e;
            dirtyRows |= newF | newE;
            for (; newF; newF &= newF - 1) grid.rowFilled[std::countr_zero(newF)] |= 1u << c;
            for (; newE; newE &= newE - 1) grid.rowEmpty[std::countr_zero(newE)] |= 1u << c;
        }
        if (stats && changed) ++stats->sweeps;
    }
    return true;
}

bool Solved(const Puzzle& p, const Grid& grid) {
    const uint32_t full = Span(0, p.width);
    for (int r = 0; r < p.height; ++r)
        if ((grid.rowFilled[r] | grid.rowEmpty[r]) != full) return false;
    return true;
}

void SetCell(Grid& grid, int r, int c, bool filled) {
    if (filled) {
        grid.rowFilled[r] |= 1u << c;
        grid.colFilled[c] |= 1u << r;
    } else {
        grid.rowEmpty[r] |= 1u << c;
        grid.colEmpty[c] |= 1u << r;
    }
}

void Store(const Puzzle& p, const Grid& grid, std::array<uint8_t, 400>& out) {
    out.fill(2);
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c)
            if (grid.rowFilled[r] >> c & 1) out[r * 20 + c] = 1;
}

int DecidedCells(const Puzzle& p, const Grid& grid) {
    int n = 0;
    for (int r = 0; r < p.height; ++r) n += std::popcount(grid.rowFilled[r] | grid.rowEmpty[r]);
    return n;
}

// Depth-first search that counts solutions up to two. Each node first probes every undecided cell both
// ways: a value that leads line logic into a contradiction decides the cell the other way, and the cell
// whose weaker value still decides the most cells becomes the branch.
struct Search {
    const Puzzle& p;
    CheckResult& result;
    int solutions = 0;

    // Probing can meet a solution that the branches meet again later, so solutions are compared.
    void Found(const Grid& grid) {
        std::array<uint8_t, 400> board;
        Store(p, grid, board);
        if (solutions == 1 && board == result.first) return;
        (solutions == 0 ? result.first : result.second) = board;
        ++solutions;
    }

    enum class Probed { Contradiction, Solved, Open };

    Probed Probe(Grid& grid, int& branchRow, int& branchCol) {
        for (;;) {
            bool progress = false;
            int bestScore = -1;
            for (int r = 0; r < p.height; ++r) {
                for (int c = 0; c < p.width; ++c) {
                    if ((grid.rowFilled[r] | grid.rowEmpty[r]) >> c & 1) continue;
                    Grid trial[2] = {grid, grid};
                    bool ok[2];
                    int decided[2] = {0, 0};
                    for (int v = 0; v < 2; ++v) {
                        SetCell(trial[v], r, c, v == 1);
                        ok[v] = Propagate(p, trial[v], 1u << r, 1u << c, nullptr);
                        if (!ok[v]) continue;
                        decided[v] = DecidedCells(p, trial[v]);
                        if (decided[v] == p.width * p.height) {
                            Found(trial[v]);
                            if (solutions >= 2) return Probed::Solved;
                        }
                    }
                    if (!ok[0] && !ok[1]) return Probed::Contradiction;
                    if (ok[0] != ok[1]) {
                        grid = trial[ok[1] ? 1 : 0];
                        progress = true;
                        if (Solved(p, grid)) return Probed::Solved;
                        continue;
                    }
                    const int score = std::min(decided[0], decided[1]);
                    if (score > bestScore) bestScore = score, branchRow = r, branchCol = c;
                }
            }
            if (!progress) return Probed::Open;
        }
    }

    // grid is at the line-logic fixed point; stops at the second solution.
    void Branch(Grid grid) {
        int r = -1, c = -1;
        const Probed probed = Solved(p, grid) ? Probed::Solved : Probe(grid, r, c);
        if (probed == Probed::Contradiction) return;
        if (probed == Probed::Solved) {
            if (solutions < 2) Found(grid);
            return;
        }
        for (int v = 1; v >= 0 && solutions < 2; --v) {
            ++result.searchNodes;
            Grid next = grid;
            SetCell(next, r, c, v == 1);
            if (Propagate(p, next, 1u << r, 1u << c, nullptr)) Branch(next);
        }
    }
};

}  // namespace

bool SolveLine(const uint8_t* runs, int count, int length, uint32_t& filled, uint32_t& empty) {
    assert(length >= 0 && length <= kMaxLine && count >= 0 && count <= kMaxRuns);
    const uint32_t full = Span(0, length);
    const uint32_t F = filled & full, E = empty & full;
    if (F & E) return false;
    if (count == 0) {
        if (F) return false;
        empty |= full;
        return true;
    }
    auto noFilled = [&](int a, int b) { return (F & Span(a, b)) == 0; };
    auto noEmpty = [&](int a, int b) { return (E & Span(a, b)) == 0; };
    auto isFilled = [&](int i) { return (F >> i & 1) != 0; };

    // fwd[j][i]: runs 0..j-1 fit in cells 0..i-1 with the cells between them empty.
    // bwd[j][i]: runs j..count-1 fit in cells i..length-1 likewise.
    bool fwd[kMaxRuns + 1][kMaxLine + 1];
    bool bwd[kMaxRuns + 1][kMaxLine + 2];
    for (int i = 0; i <= length; ++i) fwd[0][i] = noFilled(0, i);
    for (int j = 1; j <= count; ++j) {
        const int len = runs[j - 1];
        for (int i = 0; i <= length; ++i) {
            bool ok = i >= 1 && !isFilled(i - 1) && fwd[j][i - 1];
            const int s = i - len;
            if (!ok && s >= 0 && noEmpty(s, i))
                ok = j == 1 ? noFilled(0, s) : (s >= 1 && !isFilled(s - 1) && fwd[j - 1][s - 1]);
            fwd[j][i] = ok;
        }
    }
    if (!fwd[count][length]) return false;
    for (int i = length; i >= 0; --i) bwd[count][i] = noFilled(i, length);
    for (int j = count - 1; j >= 0; --j) {
        const int len = runs[j];
        for (int i = length; i >= 0; --i) {
            bool ok = i < length && !isFilled(i) && bwd[j][i + 1];
            const int e = i + len;
            if (!ok && e <= length && noEmpty(i, e))
                ok = j == count - 1 ? noFilled(e, length) : (e < length && !isFilled(e) && bwd[j + 1][e + 1]);
            bwd[j][i] = ok;
        }
    }

    uint32_t canFill = 0, canEmpty = 0;
    for (int j = 0; j < count; ++j) {
        const int len = runs[j];
        for (int s = 0; s + len <= length; ++s) {
            const int e = s + len;
            if (!noEmpty(s, e)) continue;
            const bool left = j == 0 ? noFilled(0, s) : (s >= 1 && !isFilled(s - 1) && fwd[j][s - 1]);
            if (!left) continue;
            const bool right = j == count - 1 ? noFilled(e, length) : (e < length && !isFilled(e) && bwd[j + 1][e + 1]);
            if (right) canFill |= Span(s, e);
        }
    }
    for (int i = 0; i < length; ++i) {
        if (isFilled(i)) continue;
        for (int j = 0; j <= count; ++j)
            if (fwd[j][i] && bwd[j][i + 1]) {
                canEmpty |= 1u << i;
                break;
            }
    }
    // Every cell lies in some agreeing placement, so it can be filled or empty (or both).
    assert(((canFill | canEmpty) & full) == full);
    filled = F | (full & ~canEmpty);
    empty = E | (full & ~canFill);
    return true;
}

namespace {

// Reads the clue tables: a line is its non-zero numbers in slot order.
void LoadPuzzle(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width, int height, Puzzle& p) {
    assert(width >= 1 && width <= 20 && height >= 1 && height <= 20);
    p.width = width;
    p.height = height;
    auto load = [](const uint8_t clue[10], uint8_t runs[kMaxRuns], int& count) {
        count = 0;
        for (int k = 0; k < 10; ++k)
            if (clue[k] != 0) runs[count++] = clue[k];
    };
    for (int r = 0; r < height; ++r) load(rowClues[r], p.rowRuns[r], p.rowCount[r]);
    for (int c = 0; c < width; ++c) load(columnClues[c], p.colRuns[c], p.colCount[c]);
}

}  // namespace

LineResult LineLogic(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width, int height) {
    Puzzle p;
    LoadPuzzle(rowClues, columnClues, width, height, p);
    Grid grid{};
    Stats stats;
    LineResult result;
    result.contradiction = !Propagate(p, grid, Span(0, height), Span(0, width), &stats);
    result.sweeps = stats.sweeps;
    result.updates = stats.updates;
    if (result.contradiction) return result;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const uint8_t v = (grid.rowFilled[r] >> c & 1) ? 1 : (grid.rowEmpty[r] >> c & 1) ? 2 : 0;
            result.board[r * 20 + c] = v;
            result.decided += v != 0;
        }
    result.solved = result.decided == width * height;
    return result;
}

CheckResult CheckPuzzle(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width, int height) {
    CheckResult result;
    Puzzle p;
    LoadPuzzle(rowClues, columnClues, width, height, p);

    Grid grid{};
    Stats stats;
    const bool consistent = Propagate(p, grid, Span(0, height), Span(0, width), &stats);
    result.lineSweeps = stats.sweeps;
    result.lineUpdates = stats.updates;
    if (!consistent) return result;
    if (Solved(p, grid)) {
        result.verdict = Verdict::Unique;
        result.lineSolvable = true;
        Store(p, grid, result.first);
        return result;
    }

    Search search{p, result};
    search.Branch(grid);
    result.verdict = search.solutions == 0 ? Verdict::None : search.solutions == 1 ? Verdict::Unique : Verdict::Multiple;
    return result;
}

}  // namespace solver

// The complete solver for puzzles of any size from 1 x 1 to 100 x 100: a bit-parallel exact line solver
// with a cache of line results, line logic to its fixed point, probing of every undecided cell both ways,
// and a depth-first search that counts solutions up to a limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace solver {

constexpr int kMaxSide = 100;

enum class Verdict { None, Unique, Multiple };

// The clues of a puzzle: one run list per row (top to bottom) and per column (left to right); an empty
// list is a line without picture cells.
struct Clues {
    int width = 0, height = 0;
    std::vector<std::vector<int>> rows, columns;
};

// "" when the clues can be solved at all (sizes 1..kMaxSide, as many lines as the size, every run 1 or
// more, at most half the line length plus one runs); otherwise what is wrong, naming the line.
std::string ValidateClues(const Clues& clues);

struct SolveOptions {
    long long maxSolutions = 2;  // stop counting here (at least 1)
    bool cache = true;           // keep line results keyed by the line's known cells
    bool probing = true;         // probe every undecided cell both ways before each branch
    int lineOrder = 0;           // 0 ascending, 1 descending: which dirty line is solved first (tests)
};

struct SolveResult {
    Verdict verdict = Verdict::None;
    bool lineSolvable = false;   // unique and reached by line logic alone
    long long count = 0;         // solutions found, exact when below maxSolutions
    // The first two solutions in the order the search meets them; width x height cells row-major, 1 for a
    // picture cell, 2 for an empty cell.
    std::vector<std::vector<uint8_t>> solutions;
    // Line logic from the blank board: rounds of (all dirty rows, then all dirty columns) that decided a
    // cell, line solves that decided one, and the board it reached (0 undecided, 1, 2).
    int lineSweeps = 0;
    int lineUpdates = 0;
    bool lineContradiction = false;
    std::vector<uint8_t> lineBoard;
    long long searchNodes = 0;   // branches tried after probing stalled
    long long probes = 0;        // cells probed (both values)
    long long lineSolves = 0;    // line solver calls, cache hits not included
    long long cacheHits = 0;
};

// Requires ValidateClues(clues) == "".
SolveResult SolveNonogram(const Clues& clues, const SolveOptions& options = {});

// The exact line solver on one line of up to kMaxSide cells. Cell i is bit i % 64 of word i / 64 of the
// masks. Adds to filled and empty every cell that is the same in all placements of the runs agreeing
// with the known cells; returns false (masks unchanged) when no placement agrees.
bool SolveLineBits(const int* runs, int count, int length, uint64_t filled[2], uint64_t empty[2]);

}  // namespace solver

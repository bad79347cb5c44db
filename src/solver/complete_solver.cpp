// The game's clue tables in and out of the solver of any size.
#include "solver/complete_solver.h"

#include <cassert>

namespace solver {

namespace {

// A line is the non-zero numbers of its slots, in slot order.
Clues FromTables(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width, int height) {
    assert(width >= 1 && width <= 20 && height >= 1 && height <= 20);
    Clues clues;
    clues.width = width;
    clues.height = height;
    auto load = [](const uint8_t slots[10]) {
        std::vector<int> runs;
        for (int k = 0; k < 10; ++k)
            if (slots[k] != 0) runs.push_back(slots[k]);
        return runs;
    };
    for (int r = 0; r < height; ++r) clues.rows.push_back(load(rowClues[r]));
    for (int c = 0; c < width; ++c) clues.columns.push_back(load(columnClues[c]));
    return clues;
}

// A run longer than its line (which the tables can hold) has no placement: such a line is unsolvable,
// which the solver of any size does not take as input.
bool Fits(const Clues& clues) { return ValidateClues(clues).empty(); }

// A width x height board into the 20 x 20 layout; cells outside the area are Crossed.
void Place(const std::vector<uint8_t>& board, int width, int height, std::array<uint8_t, 400>& out) {
    out.fill(2);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) out[r * 20 + c] = board[static_cast<size_t>(r * width + c)];
}

}  // namespace

LineResult LineLogic(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width, int height) {
    const Clues clues = FromTables(rowClues, columnClues, width, height);
    LineResult result;
    if (!Fits(clues)) {
        result.contradiction = true;
        return result;
    }
    SolveOptions options;
    options.maxSolutions = 0;
    const SolveResult solved = SolveNonogram(clues, options);
    result.contradiction = solved.lineContradiction;
    result.sweeps = solved.lineSweeps;
    result.updates = solved.lineUpdates;
    if (result.contradiction) return result;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const uint8_t v = solved.lineBoard[static_cast<size_t>(r * width + c)];
            result.board[r * 20 + c] = v;
            result.decided += v != 0;
        }
    result.solved = result.decided == width * height;
    return result;
}

CheckResult CheckPuzzle(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width, int height) {
    const Clues clues = FromTables(rowClues, columnClues, width, height);
    CheckResult result;
    if (!Fits(clues)) return result;
    const SolveResult solved = SolveNonogram(clues);
    result.verdict = solved.verdict;
    result.lineSolvable = solved.lineSolvable;
    result.lineSweeps = solved.lineSweeps;
    result.lineUpdates = solved.lineUpdates;
    result.searchNodes = static_cast<int>(solved.searchNodes);
    if (!solved.solutions.empty()) Place(solved.solutions[0], width, height, result.first);
    if (solved.solutions.size() > 1) Place(solved.solutions[1], width, height, result.second);
    return result;
}

bool SolveLine(const uint8_t* runs, int count, int length, uint32_t& filled, uint32_t& empty) {
    assert(length >= 0 && length <= 20 && count >= 0 && count <= 10);
    int wide[10];
    for (int k = 0; k < count; ++k) wide[k] = runs[k];
    uint64_t f[2] = {filled, 0}, e[2] = {empty, 0};
    if (!SolveLineBits(wide, count, length, f, e)) return false;
    filled = static_cast<uint32_t>(f[0]);
    empty = static_cast<uint32_t>(e[0]);
    return true;
}

}  // namespace solver

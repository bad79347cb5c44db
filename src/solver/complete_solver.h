// The complete solver on the game's 20 x 20 clue tables: whether clues have no, one or several
// solutions, and whether line logic alone reaches the solution. Used by the content tool and the tests;
// the work is done by the solver of any size (nonogram.h).
#pragma once

#include <array>
#include <cstdint>

#include "solver/nonogram.h"

namespace solver {

struct CheckResult {
    Verdict verdict = Verdict::None;
    bool lineSolvable = false;            // Unique and reached by line logic alone (no probing or search)
    int lineSweeps = 0;                   // full row-and-column sweeps the line logic needed (difficulty)
    std::array<uint8_t, 400> first{};     // a solution in Board encoding (1 Filled, 2 Crossed), row-major
    std::array<uint8_t, 400> second{};    // for Multiple: a different solution
    int lineUpdates = 0;                  // line solves of the first line-logic pass that decided a cell
    int searchNodes = 0;                  // branches tried by the search after line logic stalled
};

// Clue tables in the game's layout: line i holds its runs left-aligned, 0 after the last.
// Lines beyond width / height are ignored; cells outside the width x height area are Crossed.
CheckResult CheckPuzzle(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width = 20,
                        int height = 20);

// Line logic alone (the first stage of CheckPuzzle): the exact line solver iterated to its fixed point.
struct LineResult {
    bool contradiction = false;           // some line has no placement that agrees with the others
    bool solved = false;                  // every cell decided
    int decided = 0;                      // cells decided inside the width x height area
    int sweeps = 0;                       // as CheckResult::lineSweeps
    int updates = 0;                      // as CheckResult::lineUpdates
    std::array<uint8_t, 400> board{};     // Board encoding: 0 Blank (undecided), 1 Filled, 2 Crossed
};
LineResult LineLogic(const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int width = 20,
                     int height = 20);

// The exact line solver on one line of up to 20 cells. Bit i of filled / empty says cell i is known to be
// a picture cell / known to be empty. runs holds count run lengths (a count of 0 is a line without clue).
// Adds to filled and empty every cell that is the same in all placements of the runs that agree with the
// known cells; returns false (leaving the masks unchanged) when no placement agrees.
bool SolveLine(const uint8_t* runs, int count, int length, uint32_t& filled, uint32_t& empty);

}  // namespace solver

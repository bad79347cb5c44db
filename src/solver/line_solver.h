// The line-rule deduction engine: one pass of the 52 line rules over every row and column.
#pragma once

#include <cstdint>

// One pass over g.board with g.rowClues and g.columnClues, in the four directions (rows left to right,
// rows right to left, columns top to bottom, columns bottom to top). Does nothing unless g.scene is Play,
// AnalyserSolve or MakerEdit. Each line is written back before the next is read.
void LineSolver();

namespace solver {

// The cells each line of a pass was read with and left with, for passes in a row over the same clues.
// The line procedure depends on nothing but the cells, the clues and the direction, so a line read with
// the same cells as in the pass before is given the same result without running the rules again.
// Cells are held as masks in board order: Filled, Crossed, Blank (bit j is cell j of the row or column).
struct PassMemo {
    uint32_t in[80][3];
    uint32_t out[80][3];
    uint8_t known[80] = {};  // 1: in and out of that direction and line are filled in
};

// The same pass over a caller-owned board (400 cells, row-major) and clue tables, with no scene test.
// memo, when given, must only ever see passes over these same clue tables. skipFinished leaves out the
// lines without a Blank cell whose runs are exactly their left-aligned clues: the procedure leaves such
// a line unchanged (the tests prove it for every such line), so the board is the same either way.
void LinePass(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10],
              PassMemo* memo = nullptr, bool skipFinished = true);

// A line of the board (cells first, first + step, ...; 20 of them) holds only Filled and Crossed cells and
// its runs are the clue slots, left-aligned with 0 after the last.
bool FinishedAsClued(const uint8_t board[400], int first, int step, const uint8_t clues[10]);

// The line procedure on one line already in working order: cells[0] is the first cell of the direction,
// clues[k] working slot k. reversed: the line is read in direction 1 or 3, whose clue numbers stand at the
// back of the slots and are packed to the front first. cells is updated in place.
void LineProcedure(uint8_t cells[20], const uint8_t clues[10], bool reversed);

}  // namespace solver

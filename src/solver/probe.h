// The analyser's two keys: Z runs one line-rule pass, X probes the next cell; after either the
// consistency check compares the board with the last check and with the clue sums.
#pragma once

#include <cstdint>

// Trial fill of the cell at (g.probeRow, g.probeColumn) followed by ten passes; the cell is crossed when
// the passes changed a cell that was already marked. Every other cell keeps its value. Does nothing
// unless g.scene is Play, AnalyserSolve or MakerEdit.
void ProbeStep();

// Raises g.analysisFailed (never clears it) when a cell marked at the last check now holds the other
// mark, or a row or column holds more Filled cells than its clue sum or more Crossed cells than 20 minus
// it; then records the board in g.checkedBoard.
void ConsistencyCheck();

// Key-down of X and Z (virtual keys 88 and 90), in AnalyserSolve only; neither requests a sound.
void AnalyserKeyX();
void AnalyserKeyZ();

namespace solver {

// The probe on a caller-owned board: true when the cell at (row, column) was Blank and filling it made
// ten passes change an already marked cell, in which case the cell is now Crossed. The board is
// otherwise left as it was.
bool ProbeCell(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int row,
               int column);

}  // namespace solver

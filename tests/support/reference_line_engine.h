// The line procedure, the pass and the probe written cell by cell, as the rule catalogue words them: the
// oracle that the engine's results are compared with.
#pragma once

#include <cstdint>

namespace reference {

// The line procedure on one line in working order (see solver::LineProcedure).
void LineProcedure(uint8_t cells[20], const uint8_t clues[10], bool reversed);
// One plain pass: every line of the four directions, written back before the next is read.
void LinePass(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10]);
// The probe of one cell: ten plain passes on a copy; the cell is crossed when a marked cell changed.
bool ProbeCell(uint8_t board[400], const uint8_t rowClues[20][10], const uint8_t columnClues[20][10], int row,
               int column);

}  // namespace reference

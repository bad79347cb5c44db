// The grid encodings shared by play, the solver and the maker, and the clue derivation from a picture.
#pragma once

#include <cstdint>

// Overwrites g.rowClues and g.columnClues with the runs of the picture in grid (400 bytes, row-major).
// invert off: a cell is a picture cell when its byte is 0 (AnswerGrid encoding).
// invert on: Board encoding, a Filled cell (any odd value) is a picture cell.
void DeriveClues(const uint8_t grid[400], bool invert);

// The same derivation into caller-owned tables, for tools that work on many pictures at once.
void DeriveCluesInto(const uint8_t grid[400], bool invert, uint8_t rowClues[20][10], uint8_t columnClues[20][10]);

// The maker's entry from the main menu and the conversions its screens share.
#pragma once

#include <cstdint>

// Loads set 0, clears the play state, resets the tools and reads the ten slots; scene MakerEdit.
void EnterMaker();
// 0 <-> 1 on every cell: the maker's board (1 = Filled) against the file encoding (0 = picture cell).
void FlipParity(uint8_t grid[400]);
